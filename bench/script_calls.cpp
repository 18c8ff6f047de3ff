/*
 * Measures what the script host adds to calls between C++ and Mono: its update call against a bare
 * mono_runtime_invoke, and a bound property's getter against an internal call that returns a
 * constant. Both repeat the call 1,000 times within one piece of work.
 */
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include "comparison.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "support/game_script.h"
#include "support/test_script.h"

namespace tarn {
namespace {

// Enough for the timing loop's own cost to vanish.
constexpr int kCalls = 1000;

const Comparison kScriptTick("script-tick", 1.2, [] {
    ScriptMain& host = StartScriptHost(EncipheredEntryType(R"(
        float total;
        public void OnUpdate(float delta) { total += delta; }
        public void OnLateUpdate(float delta) {}
        public void MainGameStart() {})"));
    for (int frame = 0; frame < 60; ++frame) Service<FrameLoop>().Step(1.0 / 60);

    MonoObject* main = Required(host.GetEvent().EntryObject(), "The entry object").Managed();
    MonoMethod* method = mono_class_get_method_from_name(mono_object_get_class(main), "OnUpdate", 1);
    const auto bare = [&] {
        float delta = 1.0f / 60;
        // Mono takes a value type argument as a pointer to the value.
        void* arguments[] = {&delta};
        MonoObject* exception = nullptr;
        for (int i = 0; i < kCalls; ++i) mono_runtime_invoke(method, main, arguments, &exception);
    };
    const auto ours = [&] {
        // Calls the host directly, so the frame loop's own cost stays out of the ratio.
        for (int i = 0; i < kCalls; ++i) host.OnUpdate();
    };
    RequireNoAllocation(ours);
    return TimeRatio(ours, bare);
});

int BareGetter() {
    return 0;
}

const Comparison kBoundCall("bound-call", 2.5, [] {
    TestScript script(R"(
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
        static extern int BareGetter();
        static int sum;
        static void Bare(SceneObject target, int calls) { for (int i = 0; i < calls; i++) sum += BareGetter(); }
        static void Bound(SceneObject target, int calls) { for (int i = 0; i < calls; i++) sum += target.layer; })");
    // Must come before the first run of Bare, as Mono looks the function up by this class and
    // method name.
    mono_add_internal_call("Test::BareGetter", reinterpret_cast<const void*>(&BareGetter));

    // The count goes into the script, which loops there, so the cost of entering through Invoke is
    // spread over 1,000 calls.
    const std::array<Value, 2> arguments{&SceneObject::Create("Target"), kCalls};
    const ScriptType type = script.domain.GetType("Test");
    const ScriptMethod bound = type.FindMethod("Bound", 2), bare = type.FindMethod("Bare", 2);
    return TimeRatio([&] { bound.Invoke(nullptr, arguments); }, [&] { bare.Invoke(nullptr, arguments); });
});

}  // namespace
}  // namespace tarn
