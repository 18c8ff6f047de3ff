/*
 * Plays the steps in order: Advance tries the current one between frames and moves on once it is
 * met. Log lines arrive through Hear, which counts them in unclaimed_, and the "until" steps use
 * those counts up; mutex_ guards them. Both clocks restart with every step that is met, so waits
 * and patience are measured per step. Finish then judges whatever the run left over.
 */
#include "app/player/input_playback.h"

#include "app/player/frame_capture.h"
#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/input/input.h"
#include "engine/input/made_up_input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {
namespace {

// A step is given up once it has waited this long, both in game time and in real time.
constexpr double kPatienceSeconds = 60;
// How long a click waits for a target that keeps moving.
constexpr double kSettleSeconds = 1;

Vector2 CenterOf(const SceneObject& object) {
    if (const Ref<LayoutRect> rect = object.GetComponent<LayoutRect>()) return ScreenCenterOf(*rect);
    return WorldToScreen(object.GetTransform().Position(), Camera::Main());
}

}  // namespace

InputPlayback::InputPlayback(std::vector<InputStep> steps)
    : steps_(std::move(steps)), realStart_(Time::Real()) {
    // The listener is a member and already hears lines when this body runs, hence the lock. Hear
    // counts just the texts entered here, so a line logged before its step's turn still counts.
    const std::lock_guard lock(mutex_);
    for (const InputStep& step : steps_) {
        if (step.kind == InputStep::Kind::Until) unclaimed_[step.argument] = 0;
    }
}

void InputPlayback::Advance() {
    // One call can get through several steps, but a step that leaves events pending holds back the
    // next until they have been taken.
    while (!Input::HasPendingEvents()) {
        if (next_ == steps_.size()) return App().Quit();
        const InputStep& step = steps_[next_];
        if (!Try(step)) {
            // The smaller of the two clocks counts. At a fixed 10 frames a second with pauses of 1
            // ms, 60 s of game time may pass in under a second, and a file still loading needs the
            // real time too. A "wait" is exempt, as it may rightly ask for more than a minute.
            const double waited = std::min(Time::UnscaledNow() - gameStart_, Time::Real() - realStart_);
            if (step.kind != InputStep::Kind::Wait && waited >= kPatienceSeconds) App().Quit();
            return;
        }
        // Steps after a "quit" are never played.
        next_ = step.kind == InputStep::Kind::Quit ? steps_.size() : next_ + 1;
        gameStart_ = Time::UnscaledNow();
        realStart_ = Time::Real();
        lastCenter_.reset();
    }
}

bool InputPlayback::Try(const InputStep& step) {
    using enum InputStep::Kind;
    // Frame lengths add up with rounding errors: ten times 0.1 gives 0.9999999999999999, and
    // without the margin "wait 1" would last a frame longer.
    if (step.kind == Wait) return Time::UnscaledNow() - gameStart_ >= step.numbers[0] - 1e-6;
    if (step.kind == Until) return HasLogged(step.argument);
    if (step.kind == Click) return TryClick(step.argument, MouseButton::Left);
    if (step.kind == RightClick) return TryClick(step.argument, MouseButton::Right);

    if (step.kind == Key) MadeUpInput::Press(step.chord);
    if (step.kind == Type) Input::Post(TextTyped{step.argument});
    if (step.kind == Drag)
        MadeUpInput::Drag({step.numbers[0], step.numbers[1]}, {step.numbers[2], step.numbers[3]});
    if (step.kind == Pinch) MadeUpInput::Pinch({step.numbers[0], step.numbers[1]}, step.numbers[2]);
    if (step.kind == Wheel) MadeUpInput::Wheel(static_cast<int>(step.numbers[0]));
    // Take is asked again on later frames until the picture has been dealt with, so this step can
    // wait, unlike the input steps above.
    if (step.kind == Screenshot) return Service<FrameCapture>().Take(step.argument);
    return true;
}

// A panel that is still sliding in would be gone from under the pointer by the time of the release.
bool InputPlayback::TryClick(const std::string& path, MouseButton button) {
    const Ref<SceneObject> target = SceneObject::Find(path);
    // A scene object goes before a debug button that the same text would find.
    const std::optional<Vector2> found = target ? CenterOf(*target) : DebugGui::FindButton(path);
    if (!found) return false;
    const Vector2 center = *found;
    const std::optional<Vector2> before = std::exchange(lastCenter_, center);
    // The settling time runs from the first sight of the target, not from the start of the step.
    if (!before) gameStart_ = Time::UnscaledNow();
    // The first look never clicks, as there is no earlier centre to compare with. After that, an
    // unchanged centre is clicked at once, and a moving one when kSettleSeconds have passed.
    if (before != center && Time::UnscaledNow() - gameStart_ < kSettleSeconds) return false;
    MadeUpInput::Click(center, button);
    return true;
}

bool InputPlayback::HasLogged(const std::string& text) {
    const std::lock_guard lock(mutex_);
    size_t& lines = unclaimed_[text];
    if (lines == 0) return false;
    // A step takes one line, so two steps that await the same text need two lines.
    --lines;
    return true;
}

void InputPlayback::Hear(const LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    // A line adds one to every awaited text it holds, however often the text occurs in it.
    for (auto& [text, lines] : unclaimed_) lines += Contains(entry.message, text);
}

void InputPlayback::Finish() {
    // A game that quits by itself has no need of the waits that are left.
    for (; next_ < steps_.size() && steps_[next_].kind != InputStep::Kind::Quit; ++next_) {
        const InputStep& step = steps_[next_];
        if (step.kind == InputStep::Kind::Wait) continue;
        // The awaited line may have been logged after the last Advance, so the counts are looked
        // at once more.
        if (step.kind == InputStep::Kind::Until && HasLogged(step.argument)) continue;
        Log::Error("The step on line {} of the input file was never met: {}", step.lineNumber, step.line);
        return App().Quit(1);
    }
}

}  // namespace tarn
