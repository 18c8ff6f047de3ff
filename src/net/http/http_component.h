#pragma once

#include <string>

#include "core/registry/markers.h"
#include "engine/base/bytes.h"
#include "engine/base/delegate.h"
#include "engine/web/url.h"

namespace tarn {

// The registry's key for posts to the game server. `url` is appended to GameConfig's HttpUrl.
class IHttpComponent : public Object, public TFW::IComponent {
public:
    // The reply is a run of frames, which reach the script one by one. A failure is only logged.
    virtual void Post(const std::string& /*url*/, const Bytes& /*buffer*/) {}
    // The reply's text goes to the callback and then to the script, also after a failure.
    virtual void Post(const std::string& /*url*/, const FormFields& /*pairs*/,
                      ActionOf<std::string> /*callback*/) {}
};

}  // namespace tarn
