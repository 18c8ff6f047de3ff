#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/event.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/web/url.h"

namespace tarn {
class WebRequest;
}

namespace tarn::DownLoad {

struct WebRequestAgentHelperCompleteEventArgs {
    Bytes m_WebResponseBytes;

    const Bytes& GetWebResponseBytes() const { return m_WebResponseBytes; }
};

struct WebRequestAgentHelperErrorEventArgs {
    std::string ErrorMessage;
};

// One agent of the pool. It raises one of its events in every frame from its request's end until Reset.
class DownAgentHelper : public Component {
public:
    // An answer with an error status completes like any other; only a failed transfer is an error.
    Event<const WebRequestAgentHelperCompleteEventArgs&> WebRequestAgentHelperComplete;
    Event<const WebRequestAgentHelperErrorEventArgs&> WebRequestAgentHelperError;
    // The requester's callbacks.
    ActionOf<Value> CompleteAction;
    ActionOf<std::string> FailureAction;

    bool IsFree() const { return !m_WebRequest; }
    // A GET, or a POST of `userData` when there is one.
    void RequestGet(const std::string& webRequestUri, const std::optional<FormFields>& userData = {});
    // Aborts the request and forgets the callbacks.
    void Reset();
    // Once only: lets go of the request without aborting it, and forgets the callbacks.
    virtual void Dispose() { Dispose(true); }
    void Dispose(bool disposing);

private:
    void OnFrame() override;

    std::shared_ptr<WebRequest> m_WebRequest;
    bool m_Disposed = false;
};

}  // namespace tarn::DownLoad
