#include "battle_test/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeBattleTestTypes(TypeRegistry&) {}

}  // namespace tarn
