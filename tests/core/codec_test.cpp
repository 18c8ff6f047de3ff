/*
 * Checks the integer codec at given offsets and the packet framing. Frames are encoded into one
 * stream, and a FrameSplitter takes pieces of it through Append and hands frames back through Next
 * until no whole one is left. PendingSize tells what the splitter still holds, which must be zero
 * after complete input, a bad length or Clear.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/codec/packet_frame.h"
#include "core/codec/utils.h"
#include "support/log_capture.h"

namespace tarn {
namespace {

using namespace testing;

TEST(Codec, IntegersAreBigEndianAndOnlyDecode32ForgivesABadOffset) {
    Bytes bytes(8);
    std::int16_t narrow = 0;
    std::int64_t wide = 0;
    Utils::Encode68(bytes, 0, -2);
    Utils::Decode64(bytes, 0, wide);
    Utils::Encode16(bytes, 6, 0x1234);
    // Bytes 5 to 7 now hold FF 12 34, so a read at 5 straddles both writes and gives 0xFF12.
    Utils::Decode16(bytes, 5, narrow);
    EXPECT_EQ(wide, -2);
    EXPECT_EQ(narrow, std::int16_t(0xFF12));
    EXPECT_THROW(Utils::Encode32(bytes, 5, 0), Error);
    EXPECT_THROW(Utils::Decode16(bytes, -1, narrow), Error);

    const LogCapture log;
    int value = 9;
    // Four bytes from 6 would end at 10 in a buffer of 8. The call logs that, leaves value alone
    // and still returns 4.
    EXPECT_EQ(Utils::Decode32(bytes, 6, value), 4);
    EXPECT_EQ(value, 9);
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(MatchesRegex("Decode32=.*=8/6=13330")));
}

TEST(Frames, AStreamCutAnywhereGivesTheSameFrames) {
    const std::vector<PacketFrame> frames = {{512, {1, 2, 3}}, {-1, {}}, {7, Bytes(20, 9)}};
    // The length counts the header too: 4 + 4 + 3 = 11. The id 512 becomes 0, 0, 2, 0.
    EXPECT_THAT(frames[0].Encode(), ElementsAre(0, 0, 0, 11, 0, 0, 2, 0, 1, 2, 3));
    Bytes stream;
    for (const PacketFrame& frame : frames) std::ranges::copy(frame.Encode(), std::back_inserter(stream));

    for (size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameSplitter splitter;
        std::vector<PacketFrame> received;
        for (size_t at = 0; at < stream.size(); at += chunk) {
            splitter.Append(ByteView(stream).subspan(at, std::min(chunk, stream.size() - at)));
            while (auto frame = splitter.Next()) received.push_back(*frame);
        }
        EXPECT_EQ(received, frames) << chunk;
        EXPECT_EQ(splitter.PendingSize(), 0u);
    }
}

TEST(Frames, ALengthBelowTheHeaderDropsWhatIsPending) {
    // The header takes 8 bytes, so 7 is one too few, and four bytes of 255 read as -1.
    for (const Bytes& bytes : {Bytes{0, 0, 0, 7, 1}, Bytes{255, 255, 255, 255}}) {
        FrameSplitter splitter;
        splitter.Append(bytes);
        EXPECT_THROW(splitter.Next(), FrameError);
        EXPECT_EQ(splitter.PendingSize(), 0u);
    }
}

long ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * getpagesize() >> 20;
}

TEST(Frames, ClearingGivesTheMemoryBack) {
    FrameSplitter splitter;
    // The limit must admit the declared 200 MiB. With 128 MiB of body the frame stays incomplete
    // and therefore pending.
    splitter.SetLimit(256 << 20);
    [[maybe_unused]] const long before = ResidentMiB();
    Bytes start(8 + (128 << 20), 'x');
    Utils::Encode32(start, 0, 200 << 20);
    splitter.Append(start);
    // Frees the test's own copy, which would otherwise count in the resident size.
    Bytes().swap(start);
    EXPECT_EQ(splitter.PendingSize(), size_t{8 + (128 << 20)});
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed blocks in a quarantine, which hides ours.
    EXPECT_GT(ResidentMiB() - before, 100);
#endif
    splitter.Clear();
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(ResidentMiB() - before, 16);
#endif
    EXPECT_EQ(splitter.PendingSize(), 0u);
}

}  // namespace
}  // namespace tarn
