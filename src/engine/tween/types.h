/*
 * Declares the single call that registers the tween types, without pulling in the registry's
 * header.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeTweenTypes(TypeRegistry& types);

}  // namespace tarn
