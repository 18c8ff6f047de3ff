#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "platform/bridge/bridge_info.h"

// The three file forms of bridge information: the table that start-up reads, and single records as XML and
// as lightly scrambled bytes. Failures throw.
namespace tarn::SDK::Utility {

inline constexpr std::string_view HeadStr = "Vyx";

// The first row of the deciphered table that has this key; null when none has.
std::shared_ptr<BridgeInfo> ReadInfo_TXT(ByteView text, std::string_view versionKey);

// Null when the document's top element is not "BridgeInfo".
std::shared_ptr<BridgeInfo> GetBridgeInfo(const std::string& path);
std::shared_ptr<BridgeInfo> GetBridgeInfoWithContent(std::string_view xml);

// Makes the byte form of an XML file. The output must not exist, and a failure leaves none behind.
void WriteInfo(const std::string& inputPath, const std::string& outputPath);
std::shared_ptr<BridgeInfo> ReadInfo(ByteView bytes);

// The pieces of the byte form.
void GetRandomBytes(std::span<std::uint8_t> buffer);
Bytes GetBytes(std::string_view text);
std::string GetString(std::optional<ByteView> bytes, int start, int length);
// XORs the first `length` bytes with the repeated code: all of them when that is negative or too large.
Bytes GetXorBytes(ByteView bytes, ByteView code, int length = -1);
void GetSelfXorBytes(std::span<std::uint8_t> bytes, std::optional<ByteView> code, int length = -1);
// Takes one field off the front of `reader`; none for a field of length 0.
std::optional<std::string> GetEncryptedString(ByteView& reader, ByteView code);

}  // namespace tarn::SDK::Utility

// The default folders of the XML and byte forms.
namespace tarn::SDK::VersionInfo {

std::string VersionXmlPath();
std::string VersionDatPath();

}  // namespace tarn::SDK::VersionInfo
