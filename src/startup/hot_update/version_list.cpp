/*
 * Reads and writes asset lists in two forms, one JSON record a line and one JSON array. Both
 * readers pass each entry through ReadRecord into a FirstOfEachName, whose Finish hands over the
 * list and warns of repeats. The first bad record ends the read: its error is caught where the
 * position is known, given that position by Place and thrown again.
 */
#include "startup/hot_update/version_list.h"

#include <map>

#include <fmt/ranges.h>

#include "core/assets/asset_info.h"
#include "engine/assets/packages/catalog.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// The reader's own position counts within the piece that it was given.
constexpr std::string_view kPieceLine = " at line 1, column ";

bool IsMd5(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// A size that is missing would read as 0 and fail the compare at every start, so every member is required.
// Upper-case digits, as some tools write them, are taken as the lower-case ones that the files' MD5s are.
AssetInfo ReadRecord(const Json& record) {
    AssetInfo info{.name = record.StringOr("name"), .md5 = record.StringOr("md5")};
    // Checked first, since the messages below quote the name.
    RequirePlainName(info.name);
    if (info.md5.empty()) throw Error("{} lacks an MD5", info.name);
    if (!IsMd5(info.md5))
        throw Error("{} has the MD5 \"{}\", which is not 32 hexadecimal digits", info.name, info.md5);
    info.md5 = ToLower(info.md5);
    const Json* size = record.Find("size");
    if (!size || size->IsNull()) throw Error("{} lacks a size", info.name);
    try {
        info.size = size->AsLong();
    } catch (const Error&) {
        // A value that AsLong refuses is made negative, so that it ends in the same error as a
        // negative number. The message quotes the JSON value itself, not this -1.
        info.size = -1;
    }
    if (info.size < 0) throw Error("{} has the size {}, which no file can have", info.name, size->Dump());
    return info;
}

// "res_versions_remote, line 7, column 12: ...", without the file when there is no name.
std::string Place(std::string_view file, std::string_view unit, size_t number, std::string_view what) {
    std::string place = file.empty() ? "" : std::string(file) + ", ";
    place += fmt::format("{} {}", unit, number);
    std::string message(what);
    if (const size_t at = message.find(kPieceLine); at != message.npos) {
        const size_t digits = at + kPieceLine.size();
        // When the digits end the message, this is npos, and substr and erase both stop at the end
        // of the string.
        const size_t end = message.find_first_not_of("0123456789", digits);
        place += ", column " + message.substr(digits, end - digits);
        message.erase(at, end - at);
    }
    return place + ": " + message;
}

// Keeps the first record of each name, and remembers where each name stands.
class FirstOfEachName {
public:
    void Take(AssetInfo info, size_t place) {
        std::vector<size_t>& places = places_[info.name];
        // Repeats are recorded too, so that the warning can give all the places, but only the
        // first record enters the list.
        places.push_back(place);
        if (places.size() == 1) list_.push_back(std::move(info));
    }

    // One warning names each name that stands more than once.
    std::vector<AssetInfo> Finish(std::string_view file, std::string_view unit) {
        std::vector<std::string> repeated;
        // The map goes by name, so the warning is sorted by name, while the list itself keeps the
        // file's order.
        for (const auto& [name, places] : places_) {
            if (places.size() > 1)
                repeated.push_back(fmt::format("{} ({}s {})", name, unit, fmt::join(places, ", ")));
        }
        if (!repeated.empty()) {
            Log::Warning("{} lists {} more than once, and the first {} of each counts: {}",
                         file.empty() ? "A list" : file, repeated.size() == 1 ? "a name" : "names", unit,
                         fmt::join(repeated, "; "));
        }
        // Empties the collector, so Finish is called once, after the last Take. A member is not
        // moved by a plain return, which would copy the list.
        return std::move(list_);
    }

private:
    std::vector<AssetInfo> list_;
    std::map<std::string, std::vector<size_t>> places_;
};

}  // namespace

std::vector<AssetInfo> ParseVersionList(std::string_view text, std::string_view file) {
    FirstOfEachName list;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so the number in an error is the line's
        // number in the file.
        if (IsBlank(lines[i])) continue;
        try {
            list.Take(ReadRecord(Json::Parse(lines[i])), i + 1);
        } catch (const Error& error) {
            throw Error("{}", Place(file, "line", i + 1, error.what()));
        }
    }
    return list.Finish(file, "line");
}

std::string FormatVersionList(std::span<const AssetInfo> list) {
    std::string text;
    // The last record ends with a line feed as well, and an empty list gives an empty text.
    for (const AssetInfo& info : list) text += info.ToJson().Dump() + "\n";
    return text;
}

std::vector<AssetInfo> ParseVideoList(std::string_view text, std::string_view file) {
    const std::string prefix = file.empty() ? "" : std::string(file) + ": ";
    Json records;
    try {
        records = Json::Parse(text);
        // Called for its check alone: a text that is valid JSON but no array fails here, under the
        // file's name, and not in the loop.
        records.AsArray();
    } catch (const Error& error) {
        // The whole text was parsed in one piece, so the reader's own line and column hold and are
        // left in the message.
        throw Error("{}{}", prefix, error.what());
    }
    FirstOfEachName list;
    for (size_t i = 0; i < records.AsArray().size(); ++i) {
        try {
            list.Take(ReadRecord(records.AsArray()[i]), i + 1);
        } catch (const Error& error) {
            throw Error("{}", Place(file, "record", i + 1, error.what()));
        }
    }
    return list.Finish(file, "record");
}

std::string FormatVideoList(std::span<const AssetInfo> list) {
    Json::Array records;
    for (const AssetInfo& info : list) records.push_back(info.ToJson());
    return Json(std::move(records)).Dump();
}

}  // namespace tarn
