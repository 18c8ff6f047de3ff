/*
 * Runs the network component against a server in the same process and checks what comes out on the
 * main thread: the events, the frames and the log. The tests talk to the connection through the
 * component or the event bus, and step the application until the result has come. In what they
 * hear, event 5 is a connection made, 6 a failed attempt or send, and 11 a connection that ended.
 * The server's handlers run beside the test, so a test hands them its data before it connects and
 * learns through an atomic flag when they are done.
 */
#include <atomic>
#include <thread>

#include <sys/resource.h>

#include "core/registry/network_component.h"
#include "engine/base/application.h"
#include "net/game_config.h"
#include "net/link/link.h"
#include "network_test.h"
#include "support/noise.h"
#include "support/trusted_server.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same behaviour over TCP and, on the web platform, over a secure WebSocket.
class ConnectionThreads : public NetworkTest, public testing::WithParamInterface<Platform> {
protected:
    ConnectionThreads() {
        // Set before the start, so that whatever the start brings up already sees the platform
        // under test.
        App().platform = GetParam();
        StartWithoutScript();
    }
    // The connection's thread reads the environment, which `trusted` changes as it goes.
    ~ConnectionThreads() override {
        // The exit test destroys GameMain itself, and then there is no component left to ask. The
        // body of this destructor runs before `trusted` and `server` are destroyed, so the
        // connection is closed while both still stand.
        if (GameMain::Instance()) Network().Close();
    }

    static bool IsWeb() { return GetParam() == Platform::Web; }
    static INetworkComponent& Network() { return RequireTFWComponent<INetworkComponent>(); }
    static void Send(std::string_view bytes) {
        EventBus().Broadcast(TFW::ON_Network_Request_Send_Buffer, ToBytes(bytes));
    }

    void Connect() {
        Network().Connect("127.0.0.1", server.Port());
        // Takes the connected event out of the list, so that a test's own expectations begin after
        // it. A failed ASSERT here leaves only this helper, not the test.
        ASSERT_THAT(Heard(1), ElementsAre("event 5"));
    }

    // Has the server keep what it reads, until the client leaves.
    void Collect() {
        server.HandleStream([this](Peer& peer) {
            // An empty read means the end of the stream. The flag is set after the last append, so
            // a test that has seen it true may read `collected`, which has no lock of its own.
            for (std::string bytes; !(bytes = peer.Read()).empty();) collected += bytes;
            clientLeft = true;
        });
    }

    // The order of these members matters. `trusted` needs a finished `server`, and the two values
    // that a handler writes come first, so they outlive the server that runs it.
    std::string collected;
    std::atomic<bool> clientLeft = false;
    LocalServer server;
    TrustedServer trusted{server};
};

INSTANTIATE_TEST_SUITE_P(, ConnectionThreads, testing::Values(Platform::Android, Platform::Web),
                         [](const auto& info) { return info.param == Platform::Web ? "WebSocket" : "Tcp"; });

TEST_P(ConnectionThreads, BuffersArriveWholeAndInOrder) {
    std::string sendEvents;
    // These two events mark the start and the end of a send. They are registered before the
    // connection exists, so that none is missed.
    EventBus().RegisterEvent(9, Action([&] { sendEvents += '<'; }));
    EventBus().RegisterEvent(10, Action([&] { sendEvents += '>'; }));
    Connect();
    EXPECT_TRUE(Network().Connected());

    const std::string large = Noise(5 << 20);  // far more than one write takes
    Send(Frame(1001, "Ada"));
    Send(Frame(7, large));
    Send(Frame(9, ""));
    const auto heard = Heard(3);
    // Compared outside a matcher, which on a failure would print more than 5 MiB of noise.
    EXPECT_TRUE(
        (heard == std::vector<std::string>{"tcp 1002 Welcome aboard, Ada!", "tcp 8 " + large, "tcp 10 "}));
    // Over TCP all three sends begin before the first one ends, while over a WebSocket each ends
    // before the next begins. The ends may come after the last answer, hence the wait.
    EXPECT_TRUE(StepUntil([&] { return sendEvents == (IsWeb() ? "<><><>" : "<<<>>>"); })) << sendEvents;
}

TEST_P(ConnectionThreads, ConnectsOverIpv6) {
    std::optional<LocalServer> six;
    try {
        // The constructor throws where the machine cannot offer the address, and the test is then
        // skipped rather than failed.
        six.emplace(ServerOptions{.ipv6 = true});
    } catch (const std::exception&) {
        GTEST_SKIP() << "This machine has no ::1";
    }
    const TrustedServer trustedSix(*six);
    Network().Connect("::1", six->Port());
    EXPECT_THAT(Heard(1), ElementsAre("event 5"));
}

TEST_P(ConnectionThreads, ACloseOrResetByTheServerFollowsItsLastFrame) {
    for (const bool reset : {false, true}) {
        server.HandleStream([reset](Peer& peer) {
            peer.Read();
            // The second frame has 8 bytes of header and 9 of text. Only 10 of these 17 are
            // written, so it must never be heard.
            peer.Write(Frame(1, "whole") + Frame(2, "cut short").substr(0, 10));
            peer.Read();
            if (reset) peer.Reset();
        });
        Connect();
        Send(Frame(1, ""));
        EXPECT_THAT(Heard(1), ElementsAre("tcp 1 whole"));
        // Lets the server go on to its close or reset only after the whole frame was heard. A
        // reset sent right behind the data could discard it before the client has read it.
        Send(Frame(1, ""));
        EXPECT_THAT(Heard(1), ElementsAre("event 11"));
        EXPECT_FALSE(Network().Connected());
        EXPECT_EQ(log.Has(IsWeb() ? "tcp 连接失败=" : "socket exception"), reset);
    }
}

TEST_P(ConnectionThreads, ARefusedAttemptAndASendWithoutConnectionAreReported) {
    // The temporary server is gone at the end of this line, which leaves a port on which nothing
    // listens.
    const int closedPort = LocalServer().Port();
    Network().Connect("127.0.0.1", closedPort);
    if (IsWeb()) {
        ASSERT_TRUE(StepUntil([&] { return log.Has("tcp 连接失败="); }));
    } else {
        EXPECT_THAT(Heard(1), ElementsAre("event 6"));
    }
    // On both platforms a send without a connection gives event 6. The refused attempt itself
    // gives that event only over TCP, and over a WebSocket just the line in the log.
    Send(Frame(1, ""));
    EXPECT_THAT(Heard(1), ElementsAre("event 6"));
    EXPECT_TRUE(log.Has("Send msg 连接断开"));
}

TEST_P(ConnectionThreads, AnExceptionOnItsThreadEndsOnlyTheLink) {
    struct OutOfMemory final : LinkListener {
        void OnOpen() override { throw std::bad_alloc(); }
        void OnData(Bytes) override {}
        void OnWritten() override {}
        void OnUnknownHost(const std::string&) override {}
        void OnRefused(const std::string&) override {}
        void OnClosedByPeer() override {}
        void OnBroken(const std::string&) override {}
        // Counted in an atomic, because the link calls its listener on a thread of its own.
        void OnFault(const std::string&) override { ++faults; }
        std::atomic<int> faults = 0;
    } listener;
    const auto link = IsWeb() ? OpenWebSocketLink("127.0.0.1", server.Port(), listener)
                              : OpenTcpLink("127.0.0.1", server.Port(), listener);
    EXPECT_TRUE(StepUntil([&] { return listener.faults == 1; }));
    // Checked without a wait, so the link has to be shut by the time OnFault is called.
    EXPECT_FALSE(link->IsOpen());
}

TEST_P(ConnectionThreads, AnUnknownHostRaisesNothing) {
    Network().Connect("", server.Port());
    ASSERT_TRUE(StepUntil([&] { return log.Has("Could not resolve host"); }));
    // One more step, in which an event that trails the log line would show up.
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_P(ConnectionThreads, CloseRaisesNothingAndLosesNothingAlreadySent) {
    Collect();
    Connect();
    Network().SendMsg(ToBytes(Frame(1, "one")));
    Network().SendMsg(ToBytes(Frame(2, "two")));
    // Follows the two sends without a step between them, so Close itself has to see to it that
    // what is queued still goes out.
    Network().Close();
    EXPECT_FALSE(Network().Connected());
    ASSERT_TRUE(StepUntil([&] { return clientLeft.load(); }));
    EXPECT_EQ(collected, Frame(1, "one") + Frame(2, "two"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_P(ConnectionThreads, AReplacedAttemptRaisesNothingMore) {
    for (int attempt = 0; attempt < 20; ++attempt) Network().Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(StepUntil([] { return Network().Connected(); }));
    Send(Frame(1, "ping"));
    ASSERT_TRUE(StepUntil([&] { return !inbox->heard.empty() && inbox->heard.back() == "tcp 2 ping"; }));
    // How many attempts got as far as event 5 depends on timing, so any number of them is fine. A
    // 6 or 11 from an attempt that was given up would fail here.
    EXPECT_THAT(Heard(), testing::Each(testing::AnyOf("event 5", "tcp 2 ping")));
}

TEST_P(ConnectionThreads, AnImpossibleLengthClosesTheConnection) {
    FrameLimit::Current() = 64 << 10;
    // Below the header's size; above the limit, in a frame that never ends; above the limit, all of it sent.
    for (const std::string& bytes :
         {std::string(8, '\0'), "\x7F\xFF\xFF\xFF\0\0\0\1" + std::string(1 << 20, 'x'),
          Frame(3, std::string(64 << 10, 'x'))}) {
        clientLeft = false;
        server.HandleStream([&](Peer& peer) {
            peer.Read();
            peer.Write(bytes);
            // The server does not close by itself, so the flag shows that the client left. The
            // wait for it below also keeps `bytes` alive while this handler uses it.
            peer.WaitForEnd();
            clientLeft = true;
        });
        Connect();
        // The connection keeps the limit with which it opened, in its reader and in the framing alike.
        FrameLimit::Current() = 1 << 20;
        Send(Frame(1, ""));
        EXPECT_THAT(Heard(1), ElementsAre("event 11"));
        EXPECT_TRUE(StepUntil([&] { return clientLeft.load(); }));
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre(testing::HasSubstr("announces a total length")));
        // Back to the small limit before the next pass connects, since a connection takes the
        // limit as it opens.
        FrameLimit::Current() = 64 << 10;
    }
}

TEST_P(ConnectionThreads, ExitWaitsNeitherForAPeerThatNeverReadsNorForALookUp) {
    server.HandleStream([](Peer& peer) { peer.WaitForEnd(); });
    Connect();
    // With 32 MiB and a peer that never reads, the buffers between them fill up and the write
    // cannot finish. The exit has to give it up.
    Send(Frame(1, std::string(32 << 20, 'x')));
    Step(2);
    EventBus().Broadcast(TFW::Application_Exit);
    EXPECT_FALSE(Network().Connected());

    Network().Connect("localhost", server.Port());
    // Comes while the look-up for the host may still be running. The test passes by reaching its
    // end without hanging.
    DestroyAtOnce(GameMain::Instance()->Owner());
    Step();
}

long PeakMebibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, so the shift makes it MiB. A peak never falls, so a difference
    // between two calls shows only growth beyond the earlier one.
    return usage.ru_maxrss >> 10;
}

// Also while the main thread is busy, and what the connection's thread reads waits for it.
TEST_P(ConnectionThreads, AFrameAnnouncedAt2GiBTakesNoMemoryForWhatFollows) {
    server.HandleStream([this](Peer& peer) {
        peer.Read();
        const std::string piece(64 << 10, 'x');
        bool open = peer.Write("\x7F\xFF\xFF\xFF\0\0\0\1");
        // Offers up to 512 MiB in 8,192 pieces, and stops early once a write fails because the
        // client has gone.
        for (int count = 0; open && count < (512 << 20) / std::ssize(piece); ++count)
            open = peer.Write(piece);
        clientLeft = true;
    });
    for (const int busy : {0, 1500}) {
        SCOPED_TRACE(fmt::format("busy for {} ms", busy));
        clientLeft = false;
        // Its one use is compiled out under the address sanitizer, hence the attribute.
        [[maybe_unused]] const long before = PeakMebibytes();
        Connect();
        Send(Frame(1, ""));
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(busy));
        EXPECT_THAT(Heard(1), ElementsAre("event 11"));
        EXPECT_TRUE(StepUntil([&] { return clientLeft.load(); }));
#ifndef __SANITIZE_ADDRESS__
        // The address sanitizer keeps freed blocks in a quarantine of hundreds of MiB, which hides ours.
        EXPECT_LT(PeakMebibytes() - before, 64);
#endif
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre(testing::HasSubstr("above the limit")));
    }
}

// A server that sends far faster than the main thread takes: each frame of the dispatcher takes no more than
// what was read since the last two frames began, a frame's share and one read each, and the rest waits at
// the server's end.
TEST_P(ConnectionThreads, AFloodIsReadOnlyAsFastAsTheMainThreadTakesIt) {
    FrameLimit::Current() = 64 << 10;
    constexpr int kFrameSize = 1 << 10, kFrames = 24 << 10;
    // The header's 8 bytes count towards the frame, so each is exactly 1 KiB and the flood comes
    // to 24 MiB.
    const std::string frame = Frame(7, std::string(kFrameSize - 8, 'x'));
    server.HandleStream([&](Peer& peer) {
        peer.Read();
        std::string flood;
        for (int count = 0; count < kFrames; ++count) flood += frame;
        peer.Write(flood + Frame(8, "last"));
        peer.WaitForEnd();
    });
    Connect();
    Send(Frame(1, ""));
    // Two shares of a frame and two reads, counted in frames of 1 KiB, and one more for a frame
    // whose beginning had come before.
    const auto mostInAFrame = 2 * (Backlog::MostInAFrameFor(64 << 10) + kLongestPiece) / kFrameSize + 1;
    size_t heard = 0, steps = 0;
    while (inbox->heard.empty() || inbox->heard.back() != "tcp 8 last") {
        // Ends a run in which the last frame never comes, after 10,000 steps of at least 20 ms
        // each.
        ASSERT_LT(++steps, 10'000u);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a slow frame, in which the wire fills
        inbox->heard.clear();
        Step();
        EXPECT_LE(inbox->heard.size(), mostInAFrame);
        heard += inbox->heard.size();
    }
    // The flood and the frame that closes it: 24,577 in all, with nothing lost or doubled. The
    // server keeps the connection open, so no event 11 is counted among them.
    EXPECT_EQ(heard, size_t{kFrames} + 1);
    EXPECT_GT(steps, size_t{kFrames} / mostInAFrame);
}

// The frames in a message are held to the limit each, however long the message.
TEST_P(ConnectionThreads, AMessageMayHoldFramesUpToTheLimitEach) {
    FrameLimit::Current() = 1 << 20;
    // With its header each frame is exactly as long as the limit, which is still allowed, and the
    // two go out in one write of 2 MiB.
    const std::string first = std::string((1 << 20) - 8, 'a'), second = std::string((1 << 20) - 8, 'b');
    server.HandleStream([&](Peer& peer) {
        peer.Read();
        peer.Write(Frame(1, first) + Frame(2, second));
        peer.WaitForEnd();
    });
    Connect();
    Send(Frame(1, ""));
    EXPECT_THAT(Heard(2), ElementsAre("tcp 1 " + first, "tcp 2 " + second));
    EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());
}

// A fixture of its own, so that the tests below run for the web platform only.
class WebSocketThreads : public ConnectionThreads {};
INSTANTIATE_TEST_SUITE_P(, WebSocketThreads, testing::Values(Platform::Web));

TEST_P(WebSocketThreads, RefusesAnUnknownCertificateAndAnotherHostsName) {
    const LocalServer untrusted;
    for (const auto& [host, port] :
         {std::pair("127.0.0.1", untrusted.Port()), std::pair("127.1", server.Port())}) {
        Network().Connect(host, port);
        ASSERT_TRUE(StepUntil([&] { return log.Has("tcp 连接失败="); }));
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre(testing::HasSubstr("certificate verify failed")));
    }
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace tarn
