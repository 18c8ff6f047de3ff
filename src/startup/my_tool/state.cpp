#include "startup/my_tool/state.h"

#include "engine/base/services.h"
#include "platform/bridge/bridge_info.h"
#include "startup/hot_update/res_hot_update.h"

namespace tarn::MyTool {
namespace {

const SDK::BridgeInfo* BridgeRow() {
    const Ref<ResHotUpdate> hotUpdate = ResHotUpdate::Instance();
    return hotUpdate ? hotUpdate->bridgeInfo.get() : nullptr;
}

}  // namespace

Fields& State() {
    return Service<Fields>();
}

std::string url_online() {
    return BridgeRow() ? BridgeRow()->ServerUrl : "";
}

std::string plat() {
    return BridgeRow() ? BridgeRow()->Plat : "self";
}

std::string VersionInfo_Res() {
    return State().version_res;
}

}  // namespace tarn::MyTool
