/*
 * Runs a probe as a component on a scene object made for it, with its host, callback and time-out
 * in one shared state. CreatePing fills that state, OnStart starts the wait or reports -1, Report
 * destroys the object and calls back, and OnDestroy clears the state for the next probe.
 */
#include "net/ping_probe.h"

#include "engine/base/services.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/web/ping.h"

namespace tarn {
namespace {

struct ProbeState {
    std::string _ip;
    ActionOf<int> _callback;
    Ref<PingProbe> _pingProbe;
    int _timeout = 2;
};

ProbeState& State() {
    return Service<ProbeState>();
}

}  // namespace

void PingProbe::CreatePing(const std::string& ip, ActionOf<int> callback) {
    if (!callback || ip.empty() || State()._pingProbe) return;
    State()._ip = ip;
    State()._callback = std::move(callback);
    SceneObject& object = SceneObject::Create("PingProbe");
    object.KeepAcrossLoads();
    State()._pingProbe = object.AddComponent<PingProbe>();
}

int PingProbe::Timeout() {
    return State()._timeout;
}

void PingProbe::SetTimeout(int seconds) {
    if (seconds > 0) State()._timeout = seconds;
}

void PingProbe::OnStart() {
    if (Device().NetworkReachability() == Reachability::None) return Report(-1);
    StartTask(Probe());
}

Task PingProbe::Probe() {
    const Ping ping(State()._ip);
    // Counts waits of a tenth of a second: a time-out of 2 gives 20, and the loop gives up when
    // addTime is 21, after 22 waits or about 2.2 seconds. The 64 bits keep a large time-out from
    // overflowing.
    const std::int64_t requestCount = std::int64_t{Timeout()} * 10;
    for (std::int64_t addTime = 0; !ping.IsDone(); ++addTime) {
        co_await Seconds(0.1);
        if (addTime > requestCount) break;
    }
    Report(ping.Milliseconds());
}

void PingProbe::Report(int milliseconds) {
    if (!State()._callback) return;
    // First, so that a callback that throws does not leave a probe that blocks every later one.
    Destroy(Owner());
    State()._callback(milliseconds);
}

void PingProbe::OnDestroy() {
    State() = {};
}

}  // namespace tarn
