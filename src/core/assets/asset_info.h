#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class Json;

// One entry of a version list.
struct AssetInfo {
    std::string name;
    std::string md5;  // 32 lower-case hexadecimal digits
    std::int64_t size = 0;

    // An absent member keeps its default; one of another type throws.
    static AssetInfo FromJson(const Json& json);
    static std::vector<AssetInfo> ParseArray(std::string_view text);
    Json ToJson() const;

    bool operator==(const AssetInfo&) const = default;
};

}  // namespace tarn
