#pragma once

#include <atomic>
#include <list>
#include <string>

#include "engine/scene/component.h"
#include "tools/diagnostics/log_relay.h"

namespace tarn {

// Posts every error and exception that is logged, on any thread, to the bridge server. Nothing is counted,
// merged or tried again.
class BugReporter final : public Component {
public:
    static Ref<BugReporter> Instance() { return _instance; }

    // Both switch reporting on when `isNeed` is "1", and off otherwise. This one takes the bridge row's
    // server address.
    void StartReport_Server(const std::string& isNeed, const std::string& url);
    // This one only sets the robot client up: its hook has no address, and so sends nothing.
    void StartReport(const std::string& isNeed, const std::string& url, const std::string& keyWord);
    // Each call adds a hook, but only on Android, iPhone and Windows.
    void StartLogMsg(const std::string& url);

    std::atomic<bool> isNeedReport = true;

private:
    void OnWake() override { _instance = this; }
    void OnDestroy() override { hooks_.clear(); }

    static inline Ref<BugReporter> _instance;
    std::list<LogRelay> hooks_;
};

}  // namespace tarn
