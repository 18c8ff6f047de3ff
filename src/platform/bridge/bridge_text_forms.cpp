#include <pugixml.hpp>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "platform/bridge/bridge_files.h"
#include "platform/bridge/bridge_properties.h"

namespace tarn::SDK {
namespace {

std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node.children()) text += InnerText(child);
    return text;
}

}  // namespace

std::shared_ptr<BridgeInfo> Utility::ReadInfo_TXT(ByteView text, std::string_view versionKey) {
    const std::vector<std::string> lines = SplitLines(AsText(text));
    for (size_t line = 1; line < lines.size(); ++line) {
        std::vector<std::string> columns = Split(lines[line], "\t");
        if (columns[0] != versionKey) continue;
        if (columns.size() <= kBridgeProperties.size()) {
            throw Error("The bridge row \"{}\" has {} columns instead of {}", versionKey, columns.size(),
                        kBridgeProperties.size() + 1);
        }
        if (columns.back().ends_with('\r')) columns.back().pop_back();

        auto info = std::make_shared<BridgeInfo>();
        for (size_t i = 0; i < kBridgeProperties.size(); ++i)
            *info.*kBridgeProperties[i].member = columns[i + 1];
        return info;
    }
    return nullptr;
}

std::shared_ptr<BridgeInfo> Utility::GetBridgeInfo(const std::string& path) {
    return GetBridgeInfoWithContent(AsText(Files::ReadBytes(path)));
}

std::shared_ptr<BridgeInfo> Utility::GetBridgeInfoWithContent(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        throw Error("The bridge XML is malformed at byte {}: {}", parsed.offset, parsed.description());
    const pugi::xml_node top = document.child("BridgeInfo");
    if (!top) return nullptr;

    auto info = std::make_shared<BridgeInfo>();
    for (const auto& [name, member] : kBridgeProperties) *info.*member = InnerText(top.child(name));
    return info;
}

std::string VersionInfo::VersionXmlPath() {
    return App().dataPath + "/Config/";
}

std::string VersionInfo::VersionDatPath() {
    return App().StreamingAssetsPath() + "/Config/";
}

}  // namespace tarn::SDK
