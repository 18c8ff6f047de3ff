#include "app/pack/key_material.h"

#include "core/assets/asset_info.h"
#include "engine/base/digest.h"
#include "script_host/cipher/primitives.h"
#include "script_host/cipher/shipped_files.h"
#include "startup/hot_update/version_list.h"

namespace tarn {

KeyMaterial::KeyMaterial(std::string_view phrase) {
    constexpr int kRecords = 8;
    constexpr std::int64_t kLeastOf16Digits = 1'000'000'000'000'000;

    std::vector<AssetInfo> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const std::string digest = Sha256(AsBytes(fmt::format("{}/{}", phrase, i)));
        records[i].name = fmt::format("video_{}.mp4", i);
        records[i].md5 = digest.substr(0, 32);
        records[i].size = kLeastOf16Digits + std::stoll(digest.substr(32, 13), nullptr, 16);
    }
    resource_ = FormatVideoList(records);
    MyTool::ParseKeyIv(resource_, key_, iv_);
}

Bytes KeyMaterial::EncipherStartupFile(std::string_view text) const {
    return MyDLL::Tool::Encrypt_AES(AsBytes(text), key_, iv_);
}

Bytes KeyMaterial::EncipherScript(Bytes assembly) const {
    MyDLL::Decrypt::DESEncrypt(assembly, key_, iv_);
    return assembly;
}

}  // namespace tarn
