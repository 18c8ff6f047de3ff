/*
 * Runs one web request at a time and polls it in OnFrame, raising the error or the complete event
 * when it is done. OnFrame keeps the request afterwards, so a listener has to call Reset to free
 * the agent and stop the event from repeating.
 */
#include "startup/download/down_agent_helper.h"

#include "engine/web/web_request.h"

namespace tarn::DownLoad {

void DownAgentHelper::RequestGet(const std::string& webRequestUri,
                                 const std::optional<FormFields>& userData) {
    m_WebRequest = userData ? WebRequest::PostForm(webRequestUri, *userData) : WebRequest::Get(webRequestUri);
    m_WebRequest->Send();
}

void DownAgentHelper::Reset() {
    // The member is emptied before Abort, so the agent already counts as free while the request
    // ends.
    if (const auto request = std::exchange(m_WebRequest, nullptr)) request->Abort();
    CompleteAction = nullptr;
    FailureAction = nullptr;
}

void DownAgentHelper::Dispose(bool disposing) {
    if (std::exchange(m_Disposed, true)) return;
    if (disposing) m_WebRequest = nullptr;
    CompleteAction = nullptr;
    FailureAction = nullptr;
}

void DownAgentHelper::OnFrame() {
    if (!m_WebRequest || !m_WebRequest->IsDone()) return;
    if (m_WebRequest->IsNetworkError()) {
        WebRequestAgentHelperError({m_WebRequest->ErrorText()});
    } else {
        WebRequestAgentHelperComplete({m_WebRequest->Body()});
    }
}

}  // namespace tarn::DownLoad
