/*
 * Registers the UI event classes, the move directions and the dispatcher's static functions with a
 * TypeRegistry, under the names given as strings. AxisData and PointerData name EventData as their
 * base, which is where `used` is described.
 */
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/ui_dispatcher.h"
#include "engine/ui/toolkit_types.h"

namespace tarn {

void DescribeUiEventTypes(TypeRegistry& types) {
    types.Describe<EventData>("EventData").Field("used", &EventData::used, kBound);

    // Names and values are paired by hand, so a new direction needs an entry here as well.
    types.DescribeEnum<MoveDirection>("MoveDirection", {{"Left", MoveDirection::Left},
                                                        {"Up", MoveDirection::Up},
                                                        {"Right", MoveDirection::Right},
                                                        {"Down", MoveDirection::Down},
                                                        {"None", MoveDirection::None}});
    types.Describe<AxisData, EventData>("AxisData")
        .Field("direction", &AxisData::direction, kBound)
        .Field("vector", &AxisData::vector, kBound);

    // pressTarget, dragTarget, canClick and waitsForThreshold are not described, so whoever goes
    // by this description does not find them.
    types.Describe<PointerData, EventData>("PointerData")
        .Field("pointerId", &PointerData::pointerId, kBound)
        .Field("button", &PointerData::button, kBound)
        .Field("position", &PointerData::position, kBound)
        .Field("delta", &PointerData::delta, kBound)
        .Field("pressPosition", &PointerData::pressPosition, kBound)
        .Field("scrollDelta", &PointerData::scrollDelta, kBound)
        .Field("hit", &PointerData::hit, kBound)
        .Field("pressHit", &PointerData::pressHit, kBound)
        .Field("camera", &PointerData::camera, kBound)
        .Field("pressCamera", &PointerData::pressCamera, kBound)
        .Field("clickCount", &PointerData::clickCount, kBound)
        .Field("dragging", &PointerData::dragging, kBound);

    // The lambdas call UiEvents() at each use, so registering does not itself fetch the
    // dispatcher. `selected` is given a getter alone; changes go through Select, which tells the
    // old and new objects.
    types.DescribeStatic("UiEvents")
        .StaticProperty(
            "selected", [] { return UiEvents().Selected(); }, kBound)
        .StaticMethod(
            "Select", [](Ref<SceneObject> object) { UiEvents().Select(object); }, kBound)
        .StaticMethod(
            "IsPointerOverUi", [] { return UiEvents().IsPointerOverUi(); }, kBound);
}

}  // namespace tarn
