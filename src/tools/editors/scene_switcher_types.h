/*
 * Declares the function that registers the scene switcher's component types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeSceneSwitcherTypes(TypeRegistry& types);

}  // namespace tarn
