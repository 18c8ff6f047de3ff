/*
 * Follows the fingers that are down by rebuilding a list at each Input update, carrying over where
 * a finger was and whether it began over the UI. When a first finger lands on the world, the
 * object under it is picked and the shared tracker remembers the selection. The gesture queries
 * read that same list, so they compare this update with the one before.
 */
#include "engine/input/gestures.h"

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

bool IsOverUi(Vector2 position) {
    // Without a UI probe no position counts as covered.
    UiProbe* probe = Provided<UiProbe>();
    return probe && probe->IsOverUi(position);
}

class FingerTracker {
public:
    FingerTracker() {
        Input::Updated().AddListener({this, &FingerTracker::Update});
        // A finger that is down already is followed from here on, but it has pressed on nothing.
        Follow();
    }

    std::vector<Finger> fingers;
    Ref<Pickable> selected;
    Ref<WheelPinch> wheel;

private:
    void Update() {
        // Read before Follow replaces the list. Only going from no finger to some can pick, so the
        // second finger of a pinch leaves the selection alone.
        const bool untouched = fingers.empty();
        Follow();
        if (untouched && !fingers.empty() && !fingers.front().startedOverUi) Pick(fingers.front());
    }

    void Follow() {
        const std::vector<Finger> before = std::exchange(fingers, {});
        const auto add = [&](int id, Vector2 position) {
            const auto known = std::ranges::find(before, id, &Finger::id);
            // A new finger's last position equals its present one, so joining causes no jump in
            // drag or pinch. The UI is asked about the start just once.
            fingers.push_back(known == before.end()
                                  ? Finger{id, position, position, IsOverUi(position)}
                                  : Finger{id, position, known->position, known->startedOverUi});
        };
        for (const Touch& touch : Input::Touches()) {
            // An ended touch stays in Input's list for one more frame but is no longer a finger.
            if (!touch.IsOver()) add(touch.id, touch.position);
        }
        if (Input::IsHeld(MouseButton::Left)) add(Finger::kMouse, Input::MousePosition());
    }

    void Pick(Finger finger) {
        WorldProbe* probe = Provided<WorldProbe>();
        const Ref<SceneObject> object = probe ? probe->ObjectAt(finger.position) : nullptr;
        const Ref<Pickable> picked = object ? object->GetComponentAbove<Pickable>() : nullptr;
        // Happens even when nothing was hit, which is how a press on empty ground deselects.
        if (selected) selected->Deselect();
        if (picked && picked->IsRunning()) Guarded([&] { picked->Select(finger); });
    }
};

Vector2 Center(std::span<const Finger> fingers, Vector2 Finger::*position) {
    Vector2 sum{0};
    for (const Finger& finger : fingers) sum += finger.*position;
    // An empty span gives zero instead of 0 / 0.
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

float Spread(std::span<const Finger> fingers, Vector2 Finger::*position) {
    const Vector2 center = Center(fingers, position);
    float sum = 0;
    // Two fingers 100 pixels apart give 50 + 50 = 100; a single finger gives 0.
    for (const Finger& finger : fingers) sum += glm::distance(finger.*position, center);
    return sum;
}

}  // namespace

std::string Finger::ToString() const {
    return fmt::format("Finger {} at ({:.0f}, {:.0f})", id, position.x, position.y);
}

void Pickable::Select(Finger finger) {
    Ref<Pickable>& current = Service<FingerTracker>().selected;
    if (current) current->Deselect();
    current = this;
    selected_ = true;
    // Raised last, so handlers already see this object as selected.
    onSelect(finger);
}

void Pickable::OnEnable() {
    // Asking for the service creates it, so it is listening to Input before the next press.
    Service<FingerTracker>();
}

void WheelPinch::OnEnable() {
    Service<FingerTracker>().wheel = this;
}

void WheelPinch::OnDisable() {
    Ref<WheelPinch>& wheel = Service<FingerTracker>().wheel;
    // The one enabled last is in use; disabling another must not clear it.
    if (wheel == this) wheel = nullptr;
}

std::vector<Finger> Gestures::Fingers(Ref<Pickable> required) {
    std::vector<Finger> fingers = Service<FingerTracker>().fingers;
    if (required && !required->IsSelected()) return {};
    std::erase_if(fingers,
                  [](const Finger& finger) { return finger.startedOverUi || IsOverUi(finger.position); });
    return fingers;
}

Vector2 Gestures::ScreenDelta(std::span<const Finger> fingers) {
    return Center(fingers, &Finger::position) - Center(fingers, &Finger::lastPosition);
}

float Gestures::PinchRatio(std::span<const Finger> fingers) {
    const float last = Spread(fingers, &Finger::lastPosition), now = Spread(fingers, &Finger::position);
    // Spreading from 100 to 125 gives 0.8. One finger has no spread and falls through to the
    // wheel.
    if (last > 0 && now > 0) return last / now;

    const Ref<WheelPinch> wheel = Service<FingerTracker>().wheel;
    if (!wheel || Input::Wheel().y == 0 || IsOverUi(Input::MousePosition())) return 1;
    // At 1.1, a notch away from the user (y = 1) gives about 0.91 and one towards the user 1.1.
    // Ratios under 1 are raised to 1, so they cannot reverse the direction.
    return std::pow(std::max(wheel->ratioPerNotch, 1.0f), -Input::Wheel().y);
}

}  // namespace tarn
