/*
 * Sends one large packet through the event bus in 4 KiB reads and times its delivery against
 * appending the same reads to a byte vector. MeasuringInbox receives the body and notes its size.
 */
#include <benchmark/benchmark.h>

#include "comparison.h"
#include "core/codec/packet_frame.h"
#include "engine/base/services.h"
#include "net/network_members.h"
#include "support/framework.h"

namespace tarn {
namespace {

constexpr size_t kFrameSize = 64 << 20, kReadSize = 4 << 10;

struct MeasuringInbox final : NetworkInbox {
    void OnEvent(int) override {}
    void OnNetworkReceive(int, Value body) override { bodySize = body.GetIf<Bytes>()->size(); }
    void OnHttpReceive(int, Value) override {}

    size_t bodySize = 0;
};

const Comparison kFramingLarge("framing-large", 3, [] {
    const auto inbox = std::make_shared<MeasuringInbox>();
    Provide<ScriptHostSupplier>(nullptr);
    Provide<NetworkSupplier>(std::make_shared<NetworkMembers>(inbox));
    StartRegistry();

    const PacketFrame frame{1, Bytes(kFrameSize - PacketFrame::kHeaderSize, 7)};
    const Bytes stream = frame.Encode();
    std::vector<Value> reads;
    // Steps by whole reads and stops only on the exact end, so the stream's length must be a
    // multiple of 4 KiB. Leaving room for the header in the body's size serves that.
    for (auto at = stream.begin(); at != stream.end(); at += kReadSize)
        reads.push_back(Bytes(at, at + kReadSize));

    const auto ours = [&] {
        for (const Value& read : reads) EventBus().Broadcast(TFW::ON_Network_Response_Buffer, read);
        // Resets the size as it reads it, so a round cannot pass on the delivery of the one
        // before.
        if (std::exchange(inbox->bodySize, 0) != frame.body.size())
            throw Error("The frame was not delivered");
    };
    const auto reference = [&] {
        // Nothing is reserved, so the reference pays for its vector's growth too.
        Bytes joined;
        for (const Value& read : reads) {
            const Bytes& bytes = *read.GetIf<Bytes>();
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        }
        benchmark::DoNotOptimize(joined.data());
    };
    return TimeRatio(ours, reference, 7);
});

}  // namespace
}  // namespace tarn
