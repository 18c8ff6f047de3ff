#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarn {

// Pings one host once. At most one probe is live at a time.
class PingProbe final : public Component {
public:
    // The callback gets the round trip in milliseconds, or -1 without a network or an answer in time. Nothing
    // happens without a host or a callback, or while another probe is live.
    static void CreatePing(const std::string& ip, ActionOf<int> callback);

    // In seconds of scaled time. It goes back to 2 when a probe ends; 0 and less are ignored.
    static int Timeout();
    static void SetTimeout(int seconds);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Task Probe();
    void Report(int milliseconds);
};

}  // namespace tarn
