#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "startup/download/down_agent_helper.h"

namespace tarn::DownLoad {

// A small pool of agents, each of which fetches one address into memory. There is no queue.
class DownLoadComponent : public Component {
public:
    // An agent stays busy while its callback runs, so a request made from a callback needs a second one.
    int _downLoadHelperCount = 1;
    int _timeOut = 30;  // a setting of scenes only: requests have no time-out

    // The callback gets the body as bytes, also that of an HTTP error. When no agent is free or the transfer
    // fails, that is logged and the callback is never called.
    void RequestUrl(const std::string& url, ActionOf<Value> successCallback);
    // The same, telling `onFailure` why when the callback will not be called.
    void RequestUrl(const std::string& url, ActionOf<Value> successCallback, ActionOf<std::string> onFailure);

    Ref<DownAgentHelper> GetFreeHelper() const;
    void AddDownLoadAgentHelper(int index);

protected:
    void OnWake() override;

private:
    std::vector<Ref<DownAgentHelper>> downLoadHelperArray;
};

}  // namespace tarn::DownLoad
