/*
 * Describes the finger struct and the two gesture components for reflection, with flags for how
 * members are exposed.
 */
#include "engine/input/gestures.h"
#include "engine/input/types.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeGestureTypes(TypeRegistry& types) {
    types.Describe<Finger>("Finger")
        .Field("id", &Finger::id, kBound)
        .Field("position", &Finger::position, kBound)
        .Field("lastPosition", &Finger::lastPosition, kBound);
    // Whether it is selected is exposed through the getter alone; described code can clear it with
    // Deselect but not assign it.
    types.Describe<Pickable, Component>("Pickable")
        .Field("onSelect", &Pickable::onSelect, kStored | kBound)
        .Property("isSelected", &Pickable::IsSelected, kBound)
        .Method("Deselect", &Pickable::Deselect, kBound);
    types.Describe<WheelPinch, Component>("WheelPinch").Field("ratioPerNotch", &WheelPinch::ratioPerNotch);
}

}  // namespace tarn
