#include <random>

#include "engine/base/date_time.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "platform/bridge/bridge_files.h"
#include "platform/bridge/bridge_properties.h"

namespace tarn::SDK::Utility {
namespace {

constexpr size_t kCodeSize = 4;
constexpr size_t kLongestField = 255;

ByteView Take(ByteView& reader, size_t count) {
    if (reader.size() < count) throw Error("Unable to read beyond the end of the data.");
    return std::exchange(reader, reader.subspan(count)).first(count);
}

Bytes Encode(const BridgeInfo& info, ByteView code) {
    Bytes file = GetBytes(HeadStr);
    file.insert(file.end(), code.begin(), code.end());
    for (const auto& [name, member] : kBridgeProperties) {
        const Bytes field = GetXorBytes(AsBytes(info.*member), code);
        if (field.size() > kLongestField) throw Error("{} is longer than {} bytes", name, kLongestField);
        file.push_back(static_cast<std::uint8_t>(field.size()));
        file.insert(file.end(), field.begin(), field.end());
    }
    return file;
}

}  // namespace

void WriteInfo(const std::string& inputPath, const std::string& outputPath) {
    std::array<std::uint8_t, kCodeSize> code;
    GetRandomBytes(code);
    const auto info = GetBridgeInfo(inputPath);
    if (!info) throw Error(" 读取数据失败 ");
    if (std::filesystem::exists(outputPath)) Files::ThrowError(outputPath, EEXIST);
    Files::Save(outputPath, Encode(*info, code));
}

std::shared_ptr<BridgeInfo> ReadInfo(ByteView bytes) {
    try {
        if (AsText(Take(bytes, HeadStr.size())) != HeadStr)
            throw Error("bridge info file header is invalid.");
        const ByteView code = Take(bytes, kCodeSize);
        auto info = std::make_shared<BridgeInfo>();
        for (const BridgeProperty& property : kBridgeProperties) {
            *info.*property.member = GetEncryptedString(bytes, code).value_or("");
        }
        return info;
    } catch (const Error& error) {
        throw Error(" read info file exception : {} ", error.what());
    }
}

void GetRandomBytes(std::span<std::uint8_t> buffer) {
    static std::mt19937 random(static_cast<std::uint32_t>(DateTime::Now().ticks));
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(random());
}

Bytes GetBytes(std::string_view text) {
    return ToBytes(text);
}

std::string GetString(std::optional<ByteView> bytes, int start, int length) {
    if (!bytes) throw Error(" value is invalid  ");
    if (start < 0 || length < 0 || length > std::ssize(*bytes) - start) {
        throw Error("{} bytes from {} lie outside {} bytes", length, start, bytes->size());
    }
    return std::string(AsText(bytes->subspan(start, length)));
}

Bytes GetXorBytes(ByteView bytes, ByteView code, int length) {
    Bytes copy(bytes.begin(), bytes.end());
    GetSelfXorBytes(copy, code.empty() ? std::nullopt : std::optional(code), length);
    return copy;
}

void GetSelfXorBytes(std::span<std::uint8_t> bytes, std::optional<ByteView> code, int length) {
    if (bytes.empty()) return;
    if (!code) throw Error("Code is invalid.");
    if (code->empty()) throw Error("Code length is invalid.");
    if (length >= 0 && length < std::ssize(bytes)) bytes = bytes.first(length);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= (*code)[i % code->size()];
}

std::optional<std::string> GetEncryptedString(ByteView& reader, ByteView code) {
    const int length = Take(reader, 1)[0];
    if (length == 0) return std::nullopt;
    return GetString(GetXorBytes(Take(reader, length), code), 0, length);
}

}  // namespace tarn::SDK::Utility
