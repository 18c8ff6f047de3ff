/*
 * Runs ping probes by stepping the engine and collects the milliseconds each reports, where -1
 * means no answer. The reachability is fixed on the device, so the outcome doesn't hang on the
 * network of the machine.
 */
#include "net/ping_probe.h"

#include <netinet/in.h>
#include <unistd.h>

#include "engine/host/device.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;

class PingProbeThreads : public EngineTest {
protected:
    PingProbeThreads() { Device().fixedReachability = Reachability::LocalNetwork; }

    void Probe(const std::string& host) {
        PingProbe::CreatePing(host, [this](int milliseconds) { results.push_back(milliseconds); });
    }

    std::vector<int> results;
};

bool MayPing() {
    // A socket that can't be opened is -1, and closing that fails too, so a close that returns 0
    // proves the type is allowed and leaves nothing open.
    return std::ranges::any_of(std::array{SOCK_DGRAM, SOCK_RAW},
                               [](int type) { return close(socket(AF_INET, type, IPPROTO_ICMP)) == 0; });
}

TEST_F(PingProbeThreads, LoopbackAnswers) {
    if (!MayPing()) GTEST_SKIP() << "This process may open no ICMP socket";
    PingProbe::SetTimeout(1'000'000);
    Probe("127.0.0.1");
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(testing::Ge(0)));
}

TEST_F(PingProbeThreads, TimesOutAtItsLastPollAndForgetsTheSetting) {
    PingProbe::SetTimeout(5);
    PingProbe::SetTimeout(-3);
    Probe("not a host");  // refused by the resolver without a query
    StepBy(0);
    // These 51 steps add up to 5.61 and bring nothing; the next reaches 5.72 and reports -1. So -3
    // did not replace the 5, and afterwards the timeout reads 2 again.
    for (int poll = 1; poll < 52; ++poll) StepBy(0.11);
    EXPECT_TRUE(results.empty());
    StepBy(0.11);
    EXPECT_THAT(results, ElementsAre(-1));
    EXPECT_EQ(PingProbe::Timeout(), 2);
}

TEST_F(PingProbeThreads, OneProbeAtATimeAndNoneWithoutAHost) {
    Device().fixedReachability = Reachability::None;
    Probe("");
    Step();
    Probe("127.0.0.1");
    // Dropped, as the probe before it is still pending: the two give one result. The empty host
    // above gave none and did not block them.
    Probe("127.0.0.1");
    Step();
    EXPECT_THAT(results, ElementsAre(-1));
    Probe("127.0.0.1");
    Step();
    EXPECT_EQ(results.size(), 2u);
}

}  // namespace
}  // namespace tarn
