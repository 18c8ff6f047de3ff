#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/asset_info.h"
#include "engine/base/bytes.h"
#include "engine/scene/component.h"
#include "startup/launch/config_info.h"

namespace tarn {

namespace DownLoad {
class DownLoadComponent;
}
namespace SDK {
class BridgeInfo;
}

// One named root of the world.
struct GO_TF final : Object {
    Ref<SceneObject> go;
    Ref<Transform> tf;
};

// Outlives every scene load. It holds the world's named roots and the download agents, and reads the
// start-up files. A shipped file that cannot be read ends start-up (see FailStartup) without a callback.
class GameRoot final : public Component {
public:
    using ConfigInfo = tarn::ConfigInfo;

    // Empty before it has woken.
    static Ref<GameRoot> Instance() { return m; }
    // Off until the configuration has been read.
    static bool IsSDK() { return m && m->configInfo && m->configInfo->isSDK; }
    // On until the configuration says otherwise. Any thread.
    static bool EnableLog() { return enableLog_; }

    Ref<DownLoad::DownLoadComponent> DownLoadComponent() const { return _downLoadComponent; }

    void GetConfig(ActionOf<std::shared_ptr<ConfigInfo>> callback);
    // Fetches the two links. The callback runs exactly once, whatever happens.
    void GetUrlConfig(Action callback);
    // Reads this build's bridge row, and then the shipped video list.
    void GetVersion(ActionOf<std::shared_ptr<SDK::BridgeInfo>> callback);
    void GetConfig_Video(Action callback);

    Ref<SceneObject> mGO;
    Ref<Transform> mTF;
    std::map<std::string, std::shared_ptr<GO_TF>> map;
    std::shared_ptr<ConfigInfo> configInfo;  // null until it has been read
    std::vector<AssetInfo> videoInfoList_streaming;
    std::string url_yinsi;  // the privacy policy
    std::string url_xieyi;  // the user agreement

protected:
    void OnWake() override;
    void OnDestroy() override { enableLog_ = true; }

private:
    // `parse` gets the deciphered content, and `then` runs unless that throws.
    void ReadShipped(const std::string& name, ActionOf<const Bytes&> parse, Action then);
    void TakeLinks(const std::string& text);

    static inline Ref<GameRoot> m;
    static inline std::atomic<bool> enableLog_ = true;
    Ref<DownLoad::DownLoadComponent> _downLoadComponent;
};

}  // namespace tarn
