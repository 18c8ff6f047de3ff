/*
 * Builds a pool of agents under this component and gives each request to the first free one. The
 * agents' events lead to OnComplete or OnError, which call the requester and reset the agent for
 * its next request. When no agent is free, the request is refused at once.
 */
#include "startup/download/download_component.h"

#include "core/log/logger.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace tarn::DownLoad {
namespace {

constexpr int kMostAgents = 1000;

// The agent is freed also when the requester's callback throws.
void OnComplete(DownAgentHelper& agent, const WebRequestAgentHelperCompleteEventArgs& answer) {
    Guarded([&] { agent.CompleteAction(answer.GetWebResponseBytes()); });
    agent.Reset();
}

void OnError(DownAgentHelper& agent, const WebRequestAgentHelperErrorEventArgs& error) {
    Logger::Log(LogColor::red, " 下载失败: " + error.ErrorMessage + " ");
    // Copied first, because Reset clears the agent's callbacks. Unlike in OnComplete, the agent is
    // free before the callback runs, so a retry made from it can use the same agent, even in a
    // pool of one.
    const auto onFailure = agent.FailureAction;
    agent.Reset();
    onFailure(error.ErrorMessage);
}

}  // namespace

void DownLoadComponent::OnWake() {
    // A count of 0 or less makes no agents.
    for (int index = 0; index < _downLoadHelperCount; ++index) AddDownLoadAgentHelper(index);
}

void DownLoadComponent::AddDownLoadAgentHelper(int index) {
    // Checked before the array grows: 1000 agents pass, 1001 throw.
    if (_downLoadHelperCount > kMostAgents)
        throw Error("There cannot be {} download agents", _downLoadHelperCount);
    // Sized for the whole pool on each call. With a count of 3, the first call makes three slots
    // and fills one, and the later calls keep what is there.
    downLoadHelperArray.resize(std::max(_downLoadHelperCount, 0));
    auto& slot = At(downLoadHelperArray, index, "downLoadHelperArray");

    auto& agent = SceneObject::Create(fmt::format("agent-{}", index)).AddComponent<DownAgentHelper>();
    slot = agent;
    agent.GetTransform().SetParent(GetTransform());
    agent.WebRequestAgentHelperComplete.AddListener(
        [&agent](const auto& answer) { OnComplete(agent, answer); });
    agent.WebRequestAgentHelperError.AddListener([&agent](const auto& error) { OnError(agent, error); });
}

Ref<DownAgentHelper> DownLoadComponent::GetFreeHelper() const {
    for (const auto& agent : downLoadHelperArray) {
        // A slot is null until its agent has been made.
        if (agent && agent->IsFree()) return agent;
    }
    return nullptr;
}

void DownLoadComponent::RequestUrl(const std::string& url, ActionOf<Value> successCallback) {
    RequestUrl(url, std::move(successCallback), nullptr);
}

void DownLoadComponent::RequestUrl(const std::string& url, ActionOf<Value> successCallback,
                                   ActionOf<std::string> onFailure) {
    const auto agent = GetFreeHelper();
    if (!agent) {
        Logger::Log(LogColor::red, " 没有可用的下载器 ");
        return onFailure("No download agent is free");
    }
    agent->CompleteAction = std::move(successCallback);
    agent->FailureAction = std::move(onFailure);
    agent->RequestGet(url);
}

}  // namespace tarn::DownLoad
