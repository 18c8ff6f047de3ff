/*
 * Declares the one call that registers the toggle components by name.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeToggleControlTypes(TypeRegistry& types);

}  // namespace tarn
