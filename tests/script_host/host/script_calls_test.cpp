#include "script_host/interpreter/script_calls.h"

#include <thread>

#include "engine/base/time.h"
#include "support/engine_test.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Not a suite for the thread sanitizer, although another thread takes part: the sanitizer holds back the
// signals by which the runtime suspends a thread, and the stop waits for good.
using ScriptCallTest = EngineTest;

// Waits on another thread until the script runs `method`, and gives the call.
std::optional<ScriptCalls::Running> AwaitCall(const std::string& method) {
    // Other calls come first, such as the look-up of the method.
    for (const double end = Time::Real() + 20; Time::Real() < end; std::this_thread::sleep_for(1ms)) {
        const auto call = ScriptCalls::Current();
        if (call && call->method == method) return call;
    }
    return std::nullopt;
}

TEST_F(ScriptCallTest, AnotherThreadSeesTheOutermostCallAndStopsItsLoopAgainAndAgain) {
    TestScript script(R"(
        static long turns;
        static void Spin() { for (;;) turns++; }
        // The listener is a call of its own, inside the outer one, and is not told apart.
        static void ThroughNative() {
            var button = new SceneObject("B").AddComponent<Button>();
            button.onClick.AddListener(() => Spin());
            button.onClick.Invoke();
        }
        static int Quick() => 7;)");
    std::uint64_t last = 0;
    for (const std::string method : {"Test.Spin", "Test.ThroughNative", "Test.Spin"}) {
        SCOPED_TRACE(method);
        std::optional<ScriptCalls::Running> seen;
        {
            const std::jthread watcher([&] {
                seen = AwaitCall(method);
                // Without it the test would never end.
                const auto running = seen ? seen : ScriptCalls::Current();
                EXPECT_TRUE(running && ScriptCalls::Stop(running->serial));
            });
            EXPECT_THAT([&] { script.Call(method.substr(5)); },
                        ThrowsMessage<ScriptError>(HasSubstr("Thread was being aborted")));
        }
        ASSERT_TRUE(seen);
        EXPECT_GT(seen->serial, last);
        last = seen->serial;
        EXPECT_FALSE(ScriptCalls::Current());
        EXPECT_FALSE(ScriptCalls::Stop(seen->serial));
        EXPECT_EQ(script.Call("Quick"), Value(7));
    }
}

}  // namespace
}  // namespace tarn
