/*
 * Registers the tween enums, classes and static functions with a TypeRegistry, so that scripts can
 * reach them by name. DescribeTweenTypes is the way in: it runs DescribeEnums, then describes
 * Tween, TweenSequence and the static group "Tweens". Names are strings written beside the C++
 * pointers, so renaming a C++ method leaves its registered name as it was. ScriptTo turns the
 * Tweens::To template into plain functions that can be registered.
 */
#include "engine/tween/types.h"

#include "engine/reflect/describe.h"
#include "engine/scene/layout_rect.h"
#include "engine/tween/tweens.h"

namespace tarn {
namespace {

// The script's closures keep what they need alive, so its value tweens have no target.
template <class T>
Tween& ScriptTo(Delegate<T()> getter, ActionOf<T> setter, T to, float duration) {
    // Both delegates came in by value, so moving them hands on this function's own copies.
    return Tweens::To<T>(nullptr, std::move(getter), std::move(setter), to, duration);
}

// `using enum` lets the table name Ease's values bare, while LoopStyle's stay qualified. The rows
// are written by hand, so a new enumerator is not registered until it gets a row here.
void DescribeEnums(TypeRegistry& types) {
    using enum Ease;
    // clang-format off
    types.DescribeEnum<Ease>("Ease", {
        {"Linear", Linear},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce}});
    // clang-format on
    types.DescribeEnum<LoopStyle>(
        "LoopStyle", {{"Restart", LoopStyle::Restart}, {"BackAndForth", LoopStyle::BackAndForth}});
}

}  // namespace

void DescribeTweenTypes(TypeRegistry& types) {
    DescribeEnums(types);

    types.Describe<Tween>("Tween")
        .Method("WithEase", &Tween::WithEase, kBound)
        .Method("WithDelay", &Tween::WithDelay, kBound)
        .Method("WithLoops", &Tween::WithLoops, kBound)
        .Method("InUnscaledTime", &Tween::InUnscaledTime, kBound)
        .Method("EachStep", &Tween::EachStep, kBound)
        .Method("WhenDone", &Tween::WhenDone, kBound)
        .Method("WhenEnded", &Tween::WhenEnded, kBound)
        .Property("isRunning", &Tween::IsRunning, kBound)
        .Method("Stop", &Tween::Stop, kBound)
        .Method("Finish", &Tween::Finish, kBound);

    // Lists only the methods taken from TweenSequence itself; Tween, given as the second type, has
    // been described just above.
    types.Describe<TweenSequence, Tween>("TweenSequence")
        .Method("Then", &TweenSequence::Then, kBound)
        .Method("Alongside", &TweenSequence::Alongside, kBound)
        .Method("ThenWait", &TweenSequence::ThenWait, kBound)
        .Method("ThenCall", &TweenSequence::ThenCall, kBound);

    // A registered name needs one concrete function, so ScriptTo appears once for each value type:
    // "ToFloat" is ScriptTo<float>. The lambdas give Sequence and StopAll one fixed signature
    // each.
    types.DescribeStatic("Tweens")
        .StaticMethod("ToFloat", &ScriptTo<float>, kBound)
        .StaticMethod("ToVector2", &ScriptTo<Vector2>, kBound)
        .StaticMethod("ToVector3", &ScriptTo<Vector3>, kBound)
        .StaticMethod("ToColor", &ScriptTo<Color>, kBound)
        .StaticMethod(
            "Sequence", []() -> TweenSequence& { return Tweens::Sequence(); }, kBound)
        .StaticMethod(
            "StopAll", [](Component& target) { Tweens::StopAll(target); }, kBound)
        .StaticMethod("Move", &Tweens::Move, kBound)
        .StaticMethod("MoveLocal", &Tweens::MoveLocal, kBound)
        .StaticMethod("MoveAnchored", &Tweens::MoveAnchored, kBound)
        .StaticMethod("Scale", &Tweens::Scale, kBound)
        .StaticMethod("LookAt", &Tweens::LookAt, kBound)
        .StaticMethod("Jump", &Tweens::Jump, kBound);
}

}  // namespace tarn
