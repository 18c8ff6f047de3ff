#pragma once

#include <string>

#include "engine/base/object.h"

namespace tarn::SDK {

// Where one build's bridge, order and payment services are, and the names that it reports. The script edits
// it in place, so a shared pointer owns it. A property without a value is an empty text.
class BridgeInfo final : public Object {
public:
    std::string ServerUrl;  // holds "account.do", which callers replace with the service that they post to
    std::string OrderUrl;
    std::string PayNotifyUrl;
    std::string Plat;
    std::string ServerPlat;
    std::string LVersion;
    std::string GameId;
    std::string GameKey;
    std::string Encrypt;

    // Every property by name. The text ends up in logs, so the game key is masked.
    std::string ToString() const override;
};

}  // namespace tarn::SDK
