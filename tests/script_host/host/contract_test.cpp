#include "core/assets/asset_loader_component.h"
#include "core/registry/game_main.h"
#include "engine/assets/asset.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/reflect/type_registry.h"
#include "script_host/interpreter/script_method.h"
#include "script_host/interpreter/script_type.h"
#include "script_host/script_init.h"
#include "support/engine_test.h"
#include "support/framework.h"
#include "support/game_script.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each method logs what it is given; the frame methods do so once.
constexpr std::string_view kEchoingMain = R"cs(
    bool updated, lateUpdated;
    public Main() => Log.Info("new");
    void OnUpdate(float delta) { if (!updated) Log.Info($"update {delta:F2}"); updated = true; }
    void OnLateUpdate(float delta) { if (!lateUpdated) Log.Info("late"); lateUpdated = true; }
    void OnDestroy() => Log.Info("destroy");
    void OnApplicationPause(bool pause) => Log.Info($"pause {pause}");
    void OnApplicationFocus(bool focus) => Log.Info($"focus {focus}");
    void OnApplicationQuit() => Log.Info("quit");
    void OnEvent(int id) => Log.Info($"event {id}");
    void OnEvent(int id, object o) => Log.Info($"event {id} with {o}");
    void OnNetworkReceive(int id, object body) => Log.Info($"net {id} {BitConverter.ToString((byte[])body)}");
    void OnHttpPostReveive(int id, object body) => Log.Info($"http {id} {body}");
    void OnUIEvent(int id, int instance) => Log.Info($"ui {id} {instance}");
    string OnGetStrInCfg(string decoy) => "wrong";
    string OnGetStrInCfg(int id) => id == 0 ? null : (100 / (id - 1)).ToString();
    string[,] GetEmojiConfig() => new[,] { { "a", "b" } };
    void OnChangeCanvasScaler() => Log.Info("scaler");
    void SdkCallback(string key, string data) => Log.Info($"sdk {key} {data}");
    void MainGameStart_CSV() => Log.Info("csv");
    void MainGameStart() {
        var types = GameMain.Instance.GetTFWComponent<ScriptMain>().hitfixType;
        Log.Info($"start {types.Contains(typeof(Main))} {types.Contains(typeof(SceneObject))}");
    })cs";

class ContractTest : public EngineTest {
protected:
    std::vector<std::string> Heard() { return log.Take(LogType::Log); }

    static void ExpectIdle(ScriptMain& host) {
        host.OnEvent(5, {});
        host.OnNetworkReceive(1, Bytes{1});
        host.OnApplicationQuit();
        host.GetEvent().MainGameStart(false);
        EXPECT_EQ(host.OnGetStrInCfg(-100), "-100");
        EXPECT_EQ(host.OnGetEmojiConfig(), std::nullopt);
    }
};

TEST_F(ContractTest, TheScriptStartsInStepsAndEveryForwardReachesIt) {
    ScriptMain& host = StartScriptHost(EncipheredEntryType(kEchoingMain));
    ExpectIdle(host);
    ASSERT_TRUE(StepUntil([&] { return host.hitfixType != nullptr; }));
    EXPECT_GE(Time::Now(), 0.3 + kFrame);
    ExpectIdle(host);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("new", "late"));
    Run(0.15);
    EXPECT_THAT(Heard(), ElementsAre("update 0.02"));
    Run(0.1);
    EXPECT_THAT(Heard(), ElementsAre("start True True"));

    GetWorld().NotifyPause(true);
    GetWorld().NotifyFocus(false);
    host.OnEvent(5, {});
    host.OnEvent(6, 1.5f);
    host.OnNetworkReceive(7, Bytes{1, 255});
    host.OnHttpReceive(-100, "reply");
    host.OnUIEvent(1, 42);
    host.OnChangeCanvasScaler();
    host.GetEvent().SdkCallback("KEY", "data");
    GetWorld().NotifyQuit();
    host.OnDestroy();
    EXPECT_THAT(Heard(),
                ElementsAre("pause True", "focus False", "event 5", "event 6 with 1.5", "net 7 01-FF",
                            "http -100 reply", "ui 1 42", "scaler", "sdk KEY data", "quit", "destroy"));

    EXPECT_THAT([&] { host.OnGetStrInCfg(1); }, ThrowsMessage<ScriptError>(HasSubstr("DivideByZero")));
    EXPECT_EQ(host.OnGetStrInCfg(5), "25");
    EXPECT_EQ(host.OnGetStrInCfg(0), std::nullopt);
    EXPECT_EQ(host.OnGetEmojiConfig(), (StringTable{1, 2, {"a", "b"}}));
}

TEST_F(ContractTest, LongFramesStillCreateTheEntryObjectBeforeTheCsvStart) {
    StartScriptHost(EncipheredEntryType(kEchoingMain), true);
    ASSERT_TRUE(StepUntil([&] {
        StepBy(0.3);
        return log.Has("csv");
    }));
    EXPECT_EQ(log.Lines(LogType::Log).front(), "new");
    EXPECT_FALSE(log.Has("start"));
}

TEST_F(ContractTest, AMissingMethodIsReportedOnceAndAMistypedOneAtEachCall) {
    ScriptMain& host = StartScriptHost(EncipheredEntryType(R"(
        void OnUpdate(float delta) {}
        void MainGameStart() => Log.Info("start");
        string[] GetEmojiConfig() => new[] { "flat" };)"));
    ASSERT_TRUE(StepUntil([&] { return log.Has("start"); }));
    Run(1);
    EXPECT_THAT(log.Take(LogType::Exception),
                ElementsAre(HasSubstr("no method OnLateUpdate with 1 parameters")));
    EXPECT_THAT([&] { host.OnEvent(1, 2); },
                ThrowsMessage<Error>(HasSubstr("no method OnEvent with 2 parameters")));
    EXPECT_NO_THROW(host.OnEvent(1, 2));
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT([&] { host.OnGetEmojiConfig(); }, ThrowsMessage<Error>(HasSubstr("Invalid cast")));
    }
}

// A number goes as it stands to a parameter of its own type, and converted to one of another.
TEST_F(ContractTest, ForwardedNumbersReachParametersOfOtherTypes) {
    ScriptMain& host = StartScriptHost(EncipheredEntryType(R"(
        bool updated;
        void OnUpdate(double delta) { if (!updated) Log.Info($"update {delta:F2}"); updated = true; }
        void OnLateUpdate(float delta) {}
        void OnApplicationPause(bool pause) => Log.Info($"pause {pause}");
        void OnUIEvent(long id, int instance) => Log.Info($"ui {id} {instance}");
        void MainGameStart() => Log.Info("start");)"));
    ASSERT_TRUE(StepUntil([&] { return log.Has("start"); }));
    host.OnApplicationPause(true);
    host.OnUIEvent(3, -4);
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("update 0.02", "start", "pause True", "ui 3 -4"));
    EXPECT_TRUE(log.Lines(LogType::Exception).empty());
}

// What the frame calls check once: a prepared call exists only for parameters of the numbers' very kinds.
TEST_F(ContractTest, APreparedCallTakesOnlyNumbersOfItsParametersKinds) {
    TestScript script(R"(
        static double sum;
        static void Add(float a, int b) => sum += a * b;
        static void Wide(double a) {}
        static void Fail(float a) => throw new InvalidOperationException($"fail {a}");
        static double Sum() => sum;)");
    const ScriptType type = script.domain.GetType("Test");
    constexpr TypeKind kFloatInt[] = {TypeKind::Float, TypeKind::Int}, kFloat[] = {TypeKind::Float};

    const PreparedCall add(type.FindMethod("Add", 2), nullptr, kFloatInt);
    ASSERT_TRUE(add);
    add.Notify(std::array<ScriptNumber, 2>{1.5f, 4});
    add.Notify(std::array<ScriptNumber, 2>{0.25f, -8});
    EXPECT_EQ(script.Call("Sum"), Value(4.0));
    EXPECT_THROW(add.Notify(std::array<ScriptNumber, 1>{1.5f}), Error);

    EXPECT_FALSE(PreparedCall(type.FindMethod("Add", 2), nullptr, kFloat));
    EXPECT_FALSE(PreparedCall(type.FindMethod("Wide", 1), nullptr, kFloat));
    EXPECT_FALSE(PreparedCall(type.FindMethod("Missing", 1), nullptr, kFloat));
    EXPECT_THAT(
        [&] {
            PreparedCall(type.FindMethod("Fail", 1), nullptr, kFloat).Notify(std::array{ScriptNumber(2.5f)});
        },
        ThrowsMessage<ScriptError>(HasSubstr("fail 2.5")));
}

TEST_F(ContractTest, ATimerTaskStopsWhenRemovedWithAnEqualDelegate) {
    StartScriptHost(EncipheredEntryType(R"(
        int ticks;
        ITimerComponent Timers => GameMain.Instance.GetTFWComponent<ITimerComponent>();
        void OnUpdate(float delta) {}
        void OnLateUpdate(float delta) {}
        void MainGameStart() => Timers.AddTask(new TimerAction(0.1f, Tick, 0));
        void Tick() { Logger.Log("tick", ++ticks, LogColor.red, null); if (ticks == 3) Timers.RemoveTask(Tick); })"));
    ASSERT_TRUE(StepUntil([&] { return log.Has("Logger -> tick, 3, red,null"); }));
    Run(2);
    EXPECT_FALSE(log.Has("tick, 4"));
}

TEST_F(ContractTest, TheLoadChainAlsoEndsWhenTheLoaderCallsBackAtOnce) {
    struct EagerLoader final : AssetLoaderComponent {
        void LoadAssetAsync(const std::string&, Loaded action, bool) override {
            action(std::make_shared<TextAsset>(EncipheredEntryType("")));
        }
    };
    StartRegistry().RegisterComponent<ILoadAsssetComponent>(std::make_shared<EagerLoader>());
    ScriptInit init;
    int completions = 0;
    init.Init(std::make_shared<ScriptDomain>(), [&] { ++completions; });
    Run(0.3);
    EXPECT_EQ(completions, 0);
    Run(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(ContractTest, ProxiesOfAnotherBuildAreRefused) {
    const_cast<MethodInfo*>(Types().Get("GameMain").FindMethod("Quit", 0))->flags &= ~kBound;
    EXPECT_THAT([] { ScriptDomain().RegisterBindings(); },
                ThrowsMessage<Error>(HasSubstr("GameMain.Quit differs")));
}

struct BadScript {
    const char* name;
    Bytes (*asset)();
    const char* error;
};

Bytes Plain() {
    return CompileScript("class Other {}").assembly;
}

const BadScript kBadScripts[] = {
    {"Missing", [] { return Bytes(); }, "\"ProjectSet.dll\" is missing"},
    {"NotEnciphered", [] { return EncipherScript({}), ToBytes("seven b"); }, "cannot be deciphered"},
    {"NotAnAssembly", [] { return EncipherScript(ToBytes("hello")); },
     "\"ProjectSet.dll\" cannot be loaded: These 5 bytes are not an assembly"},
    {"Truncated",
     [] {
         Bytes bytes = Plain();
         bytes.resize(bytes.size() / 2);
         return EncipherScript(bytes);
     },
     "\"ProjectSet.dll\" cannot be loaded: The assembly is truncated"},
    {"NoEntryType", [] { return EncipherScript(Plain()); }, "no type HotFix_Project.Main"},
};

class BadScriptTest : public ContractTest, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, StopsStartupAndLeavesTheForwardsIdle) {
    // Start-up stops with the reason, and no exception is left to the frame loop.
    const auto failures = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines(LogType::Error)) {
            if (line.starts_with("The game cannot start")) lines.push_back(line);
        }
        return lines;
    };
    ScriptMain& host = StartScriptHost(GetParam().asset());
    ASSERT_TRUE(StepUntil([&] { return !failures().empty(); }));
    Run(1);
    EXPECT_THAT(failures(), ElementsAre(HasSubstr(GetParam().error)));
    EXPECT_EQ(App().exitStatus, 1);
    ExpectIdle(host);
}

INSTANTIATE_TEST_SUITE_P(All, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarn
