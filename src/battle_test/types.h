/*
 * Declares the call that describes the battle test's types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeBattleTestTypes(TypeRegistry& types);

}  // namespace tarn
