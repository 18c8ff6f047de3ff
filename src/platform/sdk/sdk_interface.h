#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/object.h"

namespace tarn::SDK {

// The platform's SDK, spoken to with a key and a text. Answers that come later arrive at SDKCallback.
// Main thread only.
class SDKInterface : public Object {
public:
    // Chosen at the first call and kept, so that call must come after the configuration has been read.
    static SDKInterface& Instance();
    // For a build whose platform has a variant of its own; call it before the first Instance().
    static void Install(std::shared_ptr<SDKInterface> variant);

    virtual void SDKCall(const std::string& key, const std::string& data) = 0;
    // Empty text for a key that has no answer; none when the platform could not be asked.
    virtual std::optional<std::string> SDKCallWithRet(const std::string& key, const std::string& data) = 0;
    // The key of this build's row in the bridge table.
    virtual std::string Version() = 0;
    virtual std::string GetAPPVersion();
};

}  // namespace tarn::SDK
