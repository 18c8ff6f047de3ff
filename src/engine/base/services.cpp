#include "engine/base/services.h"

#include <vector>

namespace tarn {
namespace {

std::vector<void (*)()> cleanUps;

}  // namespace

void detail::AtEndOfRun(void (*cleanUp)()) {
    cleanUps.push_back(cleanUp);
}

void EndServices() {
    // A service that ends may bring back one that has ended; that one then ends again.
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace tarn
