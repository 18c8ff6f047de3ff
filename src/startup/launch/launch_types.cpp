#include "startup/launch/launch_types.h"

#include "engine/reflect/describe.h"
#include "platform/bridge/bridge_info.h"
#include "startup/download/download_component.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/check_version.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch.h"

namespace tarn {

void DescribeLaunchTypes(TypeRegistry& types) {
    using Server = Launch::EditorServerType;
    types.DescribeEnum<Server>("Launch.EditorServerType",
                               {{"Test", Server::Test}, {"Pre", Server::Pre}, {"Check", Server::Check}});
    types.Describe<Launch, Component>("Launch")
        .StaticProperty("Instance", &Launch::Instance, kBound)
        .Field("ServerType", &Launch::ServerType, kStored | kBound)
        .Field("showFps", &Launch::showFps)
        .Field("showBug", &Launch::showBug)
        .Field("enableLog", &Launch::enableLog)
        .Field("enableWX", &Launch::enableWX);

    types.Describe<GO_TF, Object>("GO_TF").Field("go", &GO_TF::go, kBound).Field("tf", &GO_TF::tf, kBound);
    types.Describe<GameRoot, Component>("GameRoot")
        .StaticProperty("Instance", &GameRoot::Instance, kBound)
        .Property("DownLoadComponent", &GameRoot::DownLoadComponent, kBound)
        .Field("map", &GameRoot::map, kBound)
        .Field("mTF", &GameRoot::mTF, kBound)
        .Field("url_xieyi", &GameRoot::url_xieyi, kBound)
        .Field("url_yinsi", &GameRoot::url_yinsi, kBound);

    types.Describe<CheckVersion, Component>("CheckVersion")
        .StaticProperty("Instance", &CheckVersion::Instance, kBound)
        .Field("isExist", &CheckVersion::isExist, kBound);

    types.Describe<ResHotUpdate, Component>("ResHotUpdate")
        .StaticProperty("Instance", &ResHotUpdate::Instance, kBound)
        .Method("IsNeedUpdate", &ResHotUpdate::IsNeedUpdate, kBound)
        .Method("GetResPath", &ResHotUpdate::GetResPath, kBound)
        .Field("bridgeInfo", &ResHotUpdate::bridgeInfo, kBound)
        .Field("ConfigUrl", &ResHotUpdate::ConfigUrl, kBound)
        .Field("isTest", &ResHotUpdate::isTest, kBound)
        .Field("isOnline", &ResHotUpdate::isOnline, kBound)
        .Field("url_file", &ResHotUpdate::url_file, kBound)
        .Field("cacheDeleteDay", &ResHotUpdate::cacheDeleteDay);
    types.Describe<LoginHelper, Component>("LoginHelper");
}

}  // namespace tarn
