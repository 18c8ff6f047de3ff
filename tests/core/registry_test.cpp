/*
 * Tests the registry and the small services around it: the event bus, the main thread dispatcher,
 * the logger and the sequential state machine. Tests that need the registry go through CoreTest,
 * where Outside notes the forwarded events; the bus and the state machine are tested alone. Most
 * outcomes are collected in a trace string or a list, because the order of calls is what matters.
 */
#include <thread>

#include "core/events/main_thread_component.h"
#include "core/log/logger.h"
#include "core/log/logger_compoent.h"
#include "core/pools/pool_component.h"
#include "core/registry/csv2binary_editor.h"
#include "core/registry/network_component.h"
#include "core/state_machine/sequential_fsm_control.h"
#include "core/ui/ui_system.h"
#include "core_test.h"
#include "engine/base/application.h"

namespace tarn {
namespace {

using namespace testing;
using RegistryTest = CoreTest;

TEST_F(RegistryTest, NothingIsForwardedBeforeTheStartButQuittingStillQuits) {
    // The component exists and is stepped, but GameMain::Instance stays empty until the registry
    // has started.
    const auto& host = Spawn<GameMain>();
    Step();
    GetWorld().NotifyPause(true);
    GetWorld().NotifyQuit();
    EXPECT_FALSE(GameMain::Instance() || host.GetTFWSystem<IUISystem>());
    EXPECT_THAT(outside->Take(), IsEmpty());
    EXPECT_EQ(App().exitStatus, 0);
}

TEST_F(RegistryTest, ServicesAreFoundOnlyByTheirKeysAndEventsReachTheScript) {
    AddCoreRoots();
    // With this component in the scene OnInit receives true. A start without it passes false.
    Spawn<CSV2BinaryEditor>();
    Step();
    GameMain& main = *GameMain::Instance();
    EXPECT_TRUE(main.GetTFWSystem<IUISystem>() && main.GetTFWComponent<ILoggerCompoent>());
    // A service is found by the interface it was registered under, so asking for the concrete
    // class gives nothing.
    EXPECT_FALSE(main.GetTFWSystem<UISystem>() || main.GetTFWComponent<LoggerCompoent>() ||
                 main.GetTFWComponent<IPoolComponent>());

    GetWorld().NotifyPause(true);
    GetWorld().NotifyFocus(false);
    GetWorld().NotifyQuit();
    EXPECT_THAT(outside->Take(), ElementsAre("init true", "pause true", "focus false", "quit"));
    // The single Step above makes one update and one late update.
    EXPECT_EQ(std::pair(outside->updates, outside->lateUpdates), std::pair(1, 1));

    bool exited = false;
    EventBus().RegisterEvent(TFW::Application_Exit, [&] { exited = true; });
    DestroyAtOnce(main.Owner());
    EXPECT_TRUE(exited);
}

TEST(EventBusTest, ABroadcastCallsTheHandlersOfItsArityAsTheyWereWhenItBegan) {
    TFW::EventSystem bus;
    std::string calls;
    const Action twice = [&] { calls += "t"; };
    // Changes the list while it is being walked. The running broadcast must neither skip the
    // second "t" nor reach the handlers added here.
    const Action once = [&] {
        calls += "o";
        bus.UnRegisterEvent(5, once);
        bus.UnRegisterEvent(5, twice);
        bus.RegisterEvent(5, [&] { throw Error("late"); });
        bus.RegisterEvent(5, twice);
    };
    for (const Action& handler : {twice, once, twice}) bus.RegisterEvent(5, handler);
    bus.RegisterEvent(5, [&](const Value& obj) { calls += obj.ToString(); });

    // Calls t, o and t as registered. Afterwards the list holds one old "t", the throwing handler
    // and a new "t", since each unregistering takes away one entry.
    bus.Broadcast(5);
    bus.Broadcast(5, 7);
    // No handler takes two arguments, so this adds nothing.
    bus.Broadcast(5, 1, 2);
    EXPECT_EQ(calls, "tot7");
    // The remaining "t" runs, then the exception leaves the broadcast before the last handler, so
    // one letter is added.
    EXPECT_THROW(bus.Broadcast(5), Error);
    EXPECT_EQ(calls, "tot7t");
    bus.Init();
    bus.Broadcast(5);
    EXPECT_EQ(calls, "tot7t");
}

// A connection that claims to be connected and collects what is sent, so that actions and sends
// leave their order in one string.
struct Connection final : Object, INetworkComponent {
    bool Connected() const override { return true; }
    void Close() override {}
    void Connect(const std::string&, int) override {}
    void Send(const Bytes&) override {}
    void SendMsg(Bytes buffer) override { sent += AsText(buffer); }

    std::string sent;
};

TEST_F(RegistryTest, TheDispatcherRunsActionsBeforeSendsAndKeepsTheRestAfterAFailure) {
    auto& dispatcher = Get<MainThreadComponent>();
    const auto connection = std::make_shared<Connection>();
    GameMain::Instance()->RegisterComponent<INetworkComponent>(connection);

    // Queued first, yet it must go out last, because the actions of a step come before its sends.
    dispatcher.SendMsgQueue->Enqueue(ToBytes("S"));
    dispatcher.quere->Enqueue([] { throw Error("first"); });
    dispatcher.quere->Enqueue({});
    // The inner action is queued while the queue is being emptied and still runs in the same step,
    // ahead of the send.
    dispatcher.quere->Enqueue([&] { dispatcher.quere->Enqueue([&] { connection->sent += "a"; }); });
    Step();
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre("first"));
    EXPECT_EQ(connection->sent, "");
    // The failure ended the first step. This one skips the empty action, runs the nested one for
    // "a" and then sends "S".
    Step();
    EXPECT_EQ(connection->sent, "aS");
}

using CoreThreads = CoreTest;

TEST_F(CoreThreads, ProducersKeepTheirOrderAndTheirLinesWhole) {
    constexpr int kThreads = 4, kEach = 500;
    const auto queue = Get<MainThreadComponent>().quere;
    Logger::SetLogMode(LogMode::PrintOnGUI);
    std::vector<int> next(kThreads);
    {
        // The threads are joined at the end of this block. A producer logs after it queues, so its
        // last line may still be outstanding when all actions have run, and counting earlier could
        // miss it.
        std::vector<std::jthread> producers;
        for (int t = 0; t < kThreads; ++t) {
            producers.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i) {
                    // The actions run while the test thread steps, so next needs no lock. The
                    // index t is copied because the loop goes on changing it.
                    queue->Enqueue([&, t, i] { EXPECT_EQ(next[t]++, i); });
                    Logger::Log("from", t);
                }
            });
        }
        EXPECT_TRUE(StepUntil([&] { return next == std::vector(kThreads, kEach); }));
    }
    EXPECT_THAT(log.Lines(), AllOf(SizeIs(kThreads * kEach),
                                   Each(MatchesRegex("<color=#ffffffff>Logger -> from, [0-3]</color>"))));
}

using LoggerTest = CoreTest;

TEST_F(LoggerTest, LinesAreComposedAndWrappedAlikeWithAndWithoutTheSink) {
    for (const bool started : {false, true}) {
        if (started) StartRegistry();
        // A null is written as ",null" without a space, even as the first argument; other values
        // after the first are joined by a comma and a space.
        Logger::Log("a", nullptr, 1.5f, true);
        Logger::Log();
        Logger::LogError(LogColor::red, nullptr);
        Logger::LogWarning(LogColor::lime, size_t{3});
        EXPECT_THAT(log.Take(LogType::Log),
                    ElementsAre("<color=#ffffffff>Logger -> a,null, 1.5, True</color>",
                                "<color=#ffffffff>Logger -> </color>"));
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre("<color=#ff0000ff>Logger -> ,null</color>"));
        EXPECT_THAT(log.Take(LogType::Warning), ElementsAre("<color=#00ff00ff>Logger -> 3</color>"));
    }
}

TEST_F(LoggerTest, ModesKeepTheLatestLinesAndTheSwitchSilencesEverything) {
    const auto& sink = dynamic_cast<LoggerCompoent&>(Get<ILoggerCompoent>());
    Logger::SetLogMode(LogMode::None);
    // In this mode nothing reaches the engine's log, but the sink still keeps the lines. With
    // "last" that makes 42 lines, of which 41 stay, so the oldest is 2.
    for (int i = 1; i <= 41; ++i) Logger::Log(i);
    Logger::SetLogMode(LogMode::PrintOnGUI);
    Logger::LogError("last");
    EXPECT_THAT(sink.Lines(), SizeIs(41));
    EXPECT_EQ(sink.Lines().front(), "<color=#ffffffff>Logger -> 2</color>");

    struct Off final : LogSwitch {
        bool EnableLog() const override { return false; }
    };
    Provide<LogSwitch>(std::make_shared<Off>());
    Logger::LogWarning("w");
    Logger::LogFormat("f", {});
    Logger::Timer(1);
    // The lines written in mode None and the three calls after the switch went off are all absent.
    EXPECT_THAT(log.Lines(), ElementsAre("Logger -> last"));
}

TEST(StateMachine, EntersAtMostOneStatePerTick) {
    struct State final : SequentialFSM::IState {
        State(std::string& trace, int ticks) : trace(trace), ticks(ticks) {}
        void OnEnter() override { trace += "<"; }
        void OnExit() override { trace += ">"; }
        // Returns true, which ends the state, on the tick that brings the counter to zero.
        bool OnExecute(float) override { return trace += "x", --ticks == 0; }
        std::string& trace;
        int ticks;
    };
    std::string trace;
    SequentialFSM::SequentialFSMControl machine;
    machine.EnState(std::make_shared<State>(trace, 1));
    machine.EnState(nullptr);
    machine.EnState(std::make_shared<State>(trace, 2));
    // Tick 1 enters, runs and leaves the first state, tick 2 is spent on the null one, ticks 3 and
    // 4 belong to the last, and tick 5 finds nothing: "<x>|", "|", "<x|", "x>|", "|".
    for (int tick = 0; tick < 5; ++tick, trace += "|") machine.Update(0.1f);
    EXPECT_EQ(trace, "<x>||<x|x>||");
}

}  // namespace
}  // namespace tarn
