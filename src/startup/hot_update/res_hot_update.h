#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "startup/hot_update/res_paths.h"

namespace tarn {

namespace SDK {
class BridgeInfo;
}

// Brings the local packages and videos up to date and starts the game. It then stays, disabled, and answers
// questions about resource paths.
class ResHotUpdate final : public Component {
public:
    static constexpr bool IsWebGL = false;

    // Empty before it has woken.
    static Ref<ResHotUpdate> Instance() { return _instance; }
    static std::string PersistentDataPath();
    // The address of the streaming assets on this platform, without a closing slash.
    static std::string LocalStreamingAssetsPath();

    void StartHotUpdate();

    // From the resource path table: false and empty for a name that it lacks, and before the game starts.
    bool IsNeedUpdate(const std::string& name) const;
    std::string GetResPath(const std::string& name) const;

    // The launch copies these four from the configuration.
    bool hotMode = true;
    bool isOnline = false;
    bool isTest = false;
    std::string ConfigUrl;

    std::string url_file;
    std::shared_ptr<SDK::BridgeInfo> bridgeInfo;  // null until the run starts
    ResPathTable resPathDic;

protected:
    void OnWake() override;

private:
    static inline Ref<ResHotUpdate> _instance;
};

}  // namespace tarn
