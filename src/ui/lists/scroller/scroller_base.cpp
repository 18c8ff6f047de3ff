/*
 * Scrolls a strip of places by one number, position_, which is a share of the whole strip: with 5
 * entries, 0.4 puts place 2 at the aligned spot. Jumps, drags and the snap animation set it and
 * call Redraw, which works out where a place lies and how large it is, and has the derived class
 * show or hide it. Restart has to come first, since it sets the count and the cached sizes that
 * the others read.
 */
#include "ui/lists/scroller/scroller_base.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn::LinearScroller {
namespace {

// Far more places than any screen shows, and few enough to walk through.
constexpr int kMaxLoopPadding = 100'000;
// Stopped by name, as a callback of its first step comes before there is a handle.
constexpr std::string_view kSnapTask = "AnimateTo";

// The remainder keeps the sign, so -1 of 5 gives -1, and adding the count makes it 4.
int Wrapped(int index, int count) {
    return (index % count + count) % count;
}

// From -1 at the left or bottom to 1 at the right or top.
Vector2 Side(TextAlignment alignment) {
    return (ShareFromTopLeft(alignment) * 2.0f - 1.0f) * Vector2(1, -1);
}

}  // namespace

int ScrollerBase::CurrentIndex() const {
    if (itemCount_ == 0) return 0;
    const float lead = _dragVelocity * Time::UnscaledDelta() * _scrollIntertia;
    // With 5 entries a position of 0.95 gives 4.75, rounded to 5: a loop wraps it to 0, otherwise
    // it is held at 4.
    const int nearest = RoundToInt(lead + position_ * static_cast<float>(itemCount_));
    return Reversed(_loop ? Wrapped(nearest, itemCount_) : Clamp(nearest, 0, itemCount_ - 1));
}

void ScrollerBase::JumpTo(int index) {
    index = Reversed(index);
    StopScroll();
    position_ = PositionOfIndex(index);
    Redraw();
    if (IsAlive()) _onValueChanged(index);
    if (IsAlive()) onScrollEnd();
}

void ScrollerBase::ScrollTo(int index) {
    if (!Owner().IsActive()) return JumpTo(index);
    index = Reversed(index);
    StopScroll();
    StartTask(AnimateTo(PositionOfIndex(index), _scrollAnimationSpeed, _loop), kSnapTask);
    if (IsAlive()) _onValueChanged(index);
}

void ScrollerBase::Redraw() {
    // A callback that redraws raises the counter, which ends this outdated loop.
    const unsigned draw = ++drawCount_;
    if (itemCount_ == 0) return;
    if (_loop) position_ = Repeat(position_, 1);

    const int padding = _loop ? _loopPadding : 0;
    for (int place = -padding; place < itemCount_ + padding && draw == drawCount_ && IsAlive(); ++place) {
        const Vector2 position = GetPosition(place);
        // The curve's input is 1 at the aligned spot and 0 at _zoomArea: 50 away with an area of
        // 200 gives 0.75.
        const float scale = _zoomCurve.Evaluate(1 - glm::distance(_itemOffset, position) / _zoomArea);
        if (IsVisible(position, scale)) {
            const Vector2 growth = _prefabSize * (scale - 1);
            ShowPlace(place, Reversed(Wrapped(place, itemCount_)), scale, position + growth * _zoomOffset);
        } else {
            HidePlace(place);
        }
    }
}

void ScrollerBase::HardRedraw(bool destroyPool) {
    RefreshCachedValues();
    ReturnAllAssetsToPool(destroyPool);
    Redraw();
}

void ScrollerBase::CheckSettings() {
    ClampSettings();
    if (initialized_) HardRedraw(false);
}

void ScrollerBase::OnBeginDrag(PointerData& data) {
    if (data.button != MouseButton::Left || !IsRunning() || !_viewport) return;
    StopScroll();
    _dragCursorStart = ScreenToLocal(*_viewport, data.position, data.pressCamera).value_or(Vector2(0));
    _dragContentStart = position_;
    _previousPosition = position_ * virtualSize_;
    dragging_ = true;
}

void ScrollerBase::OnDrag(PointerData& data) {
    if (data.button != MouseButton::Left || !IsRunning() || !dragging_ || itemCount_ == 0) return;
    const std::optional<Vector2> cursor = ScreenToLocal(*_viewport, data.position, data.pressCamera);
    if (!cursor) return;

    // The speed is taken before Redraw wraps the position, or crossing the loop's seam would be a fling.
    const float travelled = _dragContentStart * virtualSize_ + (_dragCursorStart - *cursor)[Axis()];
    // With 5 entries 100 apart, a start at 0.4 and a first move of 50 towards the negative side
    // give 250, a speed of 50 and position 0.5.
    _dragVelocity = travelled - std::exchange(_previousPosition, travelled);
    position_ = travelled / virtualSize_;
    Redraw();
}

void ScrollerBase::OnEndDrag(PointerData& data) {
    if (data.button != MouseButton::Left) return;
    dragging_ = false;
    // The speed is cleared only afterwards, as CurrentIndex uses it to carry on past the nearest
    // entry. Both calls reverse the index, which cancels out.
    ScrollTo(CurrentIndex());
    _dragVelocity = 0;
}

// The minimums keep the divisions by _zoomArea and _spacing away from zero and let AnimateTo reach
// its end.
void ScrollerBase::ClampSettings() {
    if (!_viewport) _viewport = GetComponent<LayoutRect>();
    _scrollIntertia = std::max(0.0f, _scrollIntertia);
    _scrollAnimationSpeed = std::max(0.1f, _scrollAnimationSpeed);
    _zoomArea = std::max(1.0f, _zoomArea);
    _spacing = std::max(1.0f, _spacing);
}

void ScrollerBase::Restart(int itemCount) {
    itemCount_ = itemCount;
    initialized_ = true;
    RefreshCachedValues();
    // position_ is kept as a share, so 0.4 was entry 2 of 5 and becomes entry 4 of 10.
    JumpTo(CurrentIndex());
}

int ScrollerBase::Reversed(int index) const {
    // This is its own inverse: with 5 entries, 1 becomes 3 and 3 becomes 1.
    return _reverse ? TruncateToInt(itemCount_ - 1.0 - index) : index;
}

float ScrollerBase::PositionOfIndex(int index) const {
    return itemCount_ == 0 ? 0 : static_cast<float>(index % itemCount_) / static_cast<float>(itemCount_);
}

void ScrollerBase::RefreshCachedValues() {
    virtualSize_ = _spacing * static_cast<float>(itemCount_);
    _prefabSize = _prefab ? _prefab->Size() : Vector2(0);
    _viewportSize = _viewport ? _viewport->Size() : Vector2(0);
    _itemOffset = GetAlignmentOffset();
    _zoomOffset = GetZoomOffset();
    // Half of the view plus an item, counted in places: (500 + 100) / 100 * 0.5 adds 3 at either
    // end.
    _loopPadding =
        Clamp(CeilToInt((_viewportSize + _prefabSize)[Axis()] / _spacing * 0.5f), 0, kMaxLoopPadding);
}

Vector2 ScrollerBase::GetPosition(int place) const {
    Vector2 position = _itemOffset;
    position[Axis()] += _spacing * static_cast<float>(place) - virtualSize_ * position_;
    return position;
}

bool ScrollerBase::IsVisible(Vector2 position, float scale) const {
    // Positions are measured from the view's centre, so an item counts as long as it touches an
    // edge.
    return glm::all(glm::lessThanEqual(glm::abs(position), (_prefabSize * scale + _viewportSize) * 0.5f));
}

Vector2 ScrollerBase::GetAlignmentOffset() const {
    const Vector2 side = Side(_alignment);
    const Vector2 inset(side.x < 0 ? _padding.left : _padding.right,
                        side.y < 0 ? _padding.bottom : _padding.top);
    // A view of 500, an item of 100 and a left padding of 10 give -190; a centred side is 0 and
    // ignores the padding.
    return side * ((_viewportSize - _prefabSize) * 0.5f - inset);
}

// A zoomed item grows away from the edge that it is aligned with.
Vector2 ScrollerBase::GetZoomOffset() const {
    Vector2 offset = Side(_alignment) * -0.5f;
    offset[Axis()] = 0;
    return offset;
}

void ScrollerBase::StopScroll() {
    StopTasks(kSnapTask);
}

Task ScrollerBase::AnimateTo(float target, float speed, bool allowLoopAround) {
    const float start = position_;
    // Takes the shorter way round: from 0.9 to 0.1 it aims at 1.1, which fmod below turns back
    // into 0.1.
    if (allowLoopAround && std::abs(start - target) > 0.5f) target += start > target ? 1 : -1;

    float progress = 0;
    do {
        progress += Time::UnscaledDelta() * speed;
        position_ = Interpolate(start, target, _scrollAnimationCurve.Evaluate(progress));
        Redraw();
        co_await NextFrame();
    } while (progress < 1);

    position_ = std::fmod(target, 1.0f);
    Redraw();
    if (IsAlive()) onScrollEnd();
}

}  // namespace tarn::LinearScroller
