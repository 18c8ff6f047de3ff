#include "script_host/cipher/shipped_files.h"

#include "engine/assets/asset.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "script_host/cipher/primitives.h"

namespace tarn::MyTool {

void GetKeyIv(std::string& key, std::string& iv) {
    ParseKeyIv(BuiltinResources::Require<TextAsset>(MyDLL::Tool::VideoPath())->Text(), key, iv);
}

void ParseKeyIv(std::string_view videoConfig, std::string& key, std::string& iv) {
    constexpr int kKeyRecord = 4;
    const Json records = Json::Parse(videoConfig);
    const Json& record = At(records.AsArray(), kKeyRecord, MyDLL::Tool::VideoPath());
    key = record.StringOr("md5");
    iv = std::to_string(record.LongOr("size"));
}

Bytes Decrypt(ByteView data) {
    std::string key, iv;
    GetKeyIv(key, iv);
    return MyDLL::Tool::Decrypt_AES(data, key, iv);
}

void ToDecrypt(Bytes& targetData) {
    std::string key, iv;
    GetKeyIv(key, iv);
    MyDLL::Decrypt::DESDecrypt(targetData, key, iv);
}

Bytes Encrypt(ByteView data) {
    return MyDLL::Tool::Encrypt_AES(data);
}

}  // namespace tarn::MyTool
