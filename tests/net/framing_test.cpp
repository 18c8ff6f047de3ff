/*
 * Puts bytes on the event bus as a connection would, with no socket involved, and checks which
 * frames and events the handlers hear. Between two broadcasts the framing keeps the bytes of an
 * unfinished frame, so the tests cut, interrupt and spoil the stream at chosen places. FrameGate,
 * which does the counting on the connection's thread, is also tried on its own. In a frame the
 * first four bytes give the total length, highest byte first and header included, so 8 is the
 * least it can be.
 */
#include "core/codec/frame_gate.h"
#include "net/framing/network_system.h"
#include "net/game_config.h"
#include "network_test.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class FramingTest : public NetworkTest {
protected:
    // No connection is opened, so the stream is held to the default limit unless a test says
    // otherwise.
    FramingTest() { StartWithoutScript(); }

    static void Receive(std::string_view bytes) {
        EventBus().Broadcast(TFW::ON_Network_Response_Buffer, ToBytes(bytes));
    }
};

TEST_F(FramingTest, AStreamCutAnywhereGivesTheSameFrames) {
    const std::string stream = Frame(1, "first") + Frame(-2, "") + Frame(3, "third");
    // The stream has 13 + 8 + 13 = 34 bytes, which gives 630 pairs of cuts, with empty pieces
    // among them. The same framing takes them all, so a byte left over from one round would spoil
    // the next.
    for (size_t a = 0; a <= stream.size(); ++a) {
        for (size_t b = a; b <= stream.size(); ++b) {
            Receive(stream.substr(0, a));
            Receive(stream.substr(a, b - a));
            Receive(stream.substr(b));
            ASSERT_THAT(Heard(), ElementsAre("tcp 1 first", "tcp -2 ", "tcp 3 third")) << a << " " << b;
        }
    }
}

// The connection's thread passes on whole frames however they are cut, and nothing after a length that
// no frame may have: neither one below the header's size nor one above the limit.
TEST_F(FramingTest, TheConnectionsThreadPassesWholeFramesAndStopsAtAnImpossibleLength) {
    const std::string frames = Frame(1, "first") + Frame(-2, "");
    // With the limit of 28 set below, these are one less than the header, a value that is negative
    // when read as signed, and 29, one too many.
    for (const std::string& wrong : {"\0\0\0\x07"s, "\xFF\xFF\xFF\xF0"s, "\0\0\0\x1D"s}) {
        const std::string stream = frames + wrong + "\0\0\0\1 and what follows it";
        for (size_t a = 0; a <= stream.size(); ++a) {
            for (size_t b = a; b <= stream.size(); ++b) {
                FrameGate gate;
                gate.Reset(28);
                size_t passed = 0;
                for (const std::string_view piece :
                     {std::string_view(stream).substr(0, a), std::string_view(stream).substr(a, b - a),
                      std::string_view(stream).substr(b)}) {
                    const size_t admitted = gate.Admit(AsBytes(piece));
                    // The gate may take less than it was offered only when it has shut.
                    ASSERT_TRUE(admitted == piece.size() || gate.IsShut()) << a << " " << b;
                    passed += admitted;
                }
                // The wrong length itself is let through: 13 and 8 bytes of frames and its own 4
                // make 25, wherever the cuts fall.
                ASSERT_EQ(passed, frames.size() + wrong.size()) << a << " " << b;
            }
        }
    }
    FrameGate gate;
    gate.Reset(28);
    // 20 bytes of text and 8 of header reach the limit exactly. Two such frames in one piece pass,
    // because the limit holds for each frame and not for the sum.
    const std::string longest = Frame(3, std::string(20, 'x'));
    EXPECT_EQ(gate.Admit(AsBytes(longest + longest)), 2 * longest.size());
    EXPECT_FALSE(gate.IsShut());
}

TEST_F(FramingTest, EveryConnectionChangeDropsThePendingBytes) {
    for (const int event : {5, 6, 11}) {
        // Announces 134,217,727 bytes, one less than the default limit of 128 MiB, so the framing
        // waits for more. If these bytes were kept, the next frame would be swallowed as part of
        // this one.
        Receive("\x07\xFF\xFF\xFF and never the rest");
        EventBus().Broadcast(event);
        Receive(Frame(1, "next"));
        EXPECT_THAT(Heard(), ElementsAre(fmt::format("event {}", event), "tcp 1 next"));
    }
}

TEST_F(FramingTest, WhatLiesBehindAThrowingHandlerFollowsLater) {
    const std::string last = Frame(3, "tail");
    // The exception reaches the caller of the broadcast, yet the second frame and the 5 bytes of
    // the third must be kept. The next step delivers the one, and the missing 7 bytes complete the
    // other.
    EXPECT_THROW(Receive(Frame(1, "throw") + Frame(2, "behind") + last.substr(0, 5)), Error);
    EXPECT_THAT(Heard(), ElementsAre("tcp 1 throw"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("tcp 2 behind"));
    Receive(last.substr(5));
    EXPECT_THAT(Heard(), ElementsAre("tcp 3 tail"));

    // Also when the close was already on its way.
    EXPECT_THROW(Receive(Frame(4, "throw") + Frame(5, "throw") + Frame(6, "last words")), Error);
    EventBus().Broadcast(TFW::ON_Network_Close);
    Step();
    // The close was broadcast before the step, but is heard only after the frames that came ahead
    // of it.
    EXPECT_THAT(Heard(), ElementsAre("tcp 4 throw", "tcp 5 throw", "tcp 6 last words", "event 11"));
    // The first exception went to the caller of Receive. The second was thrown during the step,
    // which logs it and goes on to the next frame.
    EXPECT_EQ(log.Take(LogType::Exception).size(), 1u);
}

TEST_F(FramingTest, AnImpossibleLengthEndsTheStreamWithOneClose) {
    // Below the header's size, negative, and one above the default limit of 128 MiB.
    for (const std::string& length : {"\0\0\0\7"s, "\x80\0\0\0"s, "\x08\0\0\x01"s}) {
        Receive(Frame(1, "good") + length + Frame(2, "lost"));
        Receive(Frame(3, "was on its way"));
        EventBus().Broadcast(TFW::ON_Network_Close);
        EventBus().Broadcast(TFW::ON_Network_Connected);
        // The framing raises the close itself at the bad length, so the one broadcast afterwards
        // is not heard again. Event 5 starts a new stream, and the next pass relies on that.
        EXPECT_THAT(Heard(), ElementsAre("tcp 1 good", "event 11", "event 5"));
        EXPECT_EQ(log.Take(LogType::Error).size(), 1u);
    }
}

TEST_F(FramingTest, APostTakesTheLimitThatHoldsAsItBeginsAndTheStreamThatOfItsConnection) {
    FrameLimit::Current() = 20;
    // The stream's connection was opened with the default.
    Receive(Frame(1, std::string(13, 'a')));
    // 12 bytes of text make a frame of 20, just within the limit. The stream's frame above has 21
    // and passes only because its connection holds the older limit.
    EventBus().Broadcast(TFW::Http_Post_Reveive, ToBytes(Frame(2, std::string(12, 'b'))));
    EXPECT_THAT(Heard(), ElementsAre("tcp 1 aaaaaaaaaaaaa", "http 2 bbbbbbbbbbbb"));
    EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());

    // Refused as soon as the length is in, before the rest of the frame has come.
    EventBus().Broadcast(TFW::Http_Post_Reveive, ToBytes(Frame(4, std::string(13, 'd')).substr(0, 4)));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(log.Take(LogType::Error),
                ElementsAre("A frame announces a total length of 21, above the limit of 20"));
}

TEST_F(FramingTest, OnlyBytesCanBeSent) {
    EXPECT_THROW(EventBus().Broadcast(TFW::ON_Network_Request_Send_Buffer, "text"), Error);
    EXPECT_THROW(EventBus().Broadcast(TFW::ON_Network_Request_Send_Buffer, Value()), Error);
    Step();
    // Bytes sent without a connection would give event 6, so the silence shows that these values
    // were turned away before that.
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace tarn
