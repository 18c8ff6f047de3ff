#pragma once

namespace tarn::TFW {

// The bus's ids that the shell uses, with their arguments. The script may use any other number too.
enum EventID : int {
    AssetBundleLoaded,  // name, package
    AssetLoaded,        // name, object
    UnloadAssetBundle,  // name
    UnloadAsset,        // name
    UnloadSpriteAtlas,  // array of names
    ON_Network_Connected,
    ON_Network_NotConnected,
    ON_Network_Response_Buffer,      // received bytes
    ON_Network_Request_Send_Buffer,  // one encoded frame
    ON_Network_Request_Send_Begin,
    ON_Network_Request_Send_End,
    ON_Network_Close,
    Close_Network,
    Http_Post_Reveive,  // reply bytes
    Http_Post_Send,
    Application_Exit,
    PLAY_SOURCE,
};

}  // namespace tarn::TFW
