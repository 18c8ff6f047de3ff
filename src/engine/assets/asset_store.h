#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace tarn {

// A set of files that become assets by key. A key is the file's path without its extension (see
// AssetImporters::KeyOf). While anybody holds an asset, loading its key gives that same one.
// Main thread only.
class AssetStore : public Object {
public:
    // `key` may end in "#name" for a sub-asset. What this store lacks is asked of its fallback. Null when
    // nobody has it; an error naming the file when it is broken.
    std::shared_ptr<Asset> Load(std::string_view key);

protected:
    struct File {
        std::string name;  // the path with its extension
        Bytes content;
    };

    virtual std::optional<File> Read(const std::string& key) = 0;
    virtual AssetStore* Fallback() { return nullptr; }
    virtual void OnImported(const std::shared_ptr<Asset>&) {}

private:
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> loaded_;
    std::set<std::string> importing_;
};

}  // namespace tarn
