#include "app/wiring/wiring.h"

namespace tarn {

void WireFolders() {}

}  // namespace tarn
