/*
 * Declares the function that registers the UI behaviour types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeBehaviourTypes(TypeRegistry& types);

}  // namespace tarn
