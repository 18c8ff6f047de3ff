/*
 * Reads catalogues and package settings from JSON, writes them back under the same member names,
 * and holds the checks on what a catalogue may contain. Parse checks each entry by itself and then
 * the dependencies between them, so code that follows a parsed catalogue's dependencies with Find
 * gets no null.
 */
#include "engine/assets/packages/catalog.h"

#include <algorithm>

#include "engine/assets/asset_importers.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace tarn {
namespace {

// Sizes are added up, and their sum must not overflow.
constexpr std::int64_t kLargestPackage = 1LL << 40;

std::vector<std::string> ReadTexts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& text : array.AsArray()) texts.push_back(text.AsString());
    return texts;
}

PackageEntry ReadEntry(const Json& json) {
    PackageEntry entry;
    entry.name = json["name"].AsString();
    RequirePlainName(entry.name);
    entry.md5 = json["md5"].AsString();
    // The digest also names the package's file in the cache, so nothing but 32 hexadecimal digits
    // may pass.
    if (!IsMd5(entry.md5)) throw Error("\"{}\" is not an MD5 digest", entry.md5);
    entry.size = json["size"].AsLong();
    // With at most 2^40 bytes each, it would take 2^23 packages, over eight million, for a sum to
    // overflow 64 bits.
    if (entry.size < 0 || entry.size > kLargestPackage) throw Error("{} is not a package's size", entry.size);
    entry.shipped = json.BoolOr("shipped");
    entry.dependencies = ReadTexts(json["dependencies"]);
    entry.files = ReadTexts(json["files"]);
    return entry;
}

}  // namespace

Catalog Catalog::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    Catalog catalog;
    for (const Json& entry : json["packages"].AsArray()) {
        try {
            catalog.packages.push_back(ReadEntry(entry));
        } catch (const Error& error) {
            // The failing entry has not been added, so the count so far is its index: when the
            // third fails, the message says packages[2].
            throw Error("packages[{}]: {}", catalog.packages.size(), error.what());
        }
    }
    // A loop of its own, after all entries are in, because a package may depend on one listed
    // further down. Packages that depend on each other are accepted.
    for (const PackageEntry& package : catalog.packages) {
        for (const std::string& name : package.dependencies) {
            if (!catalog.Find(name)) throw Error("{} depends on {}, which is not listed", package.name, name);
        }
    }
    return catalog;
}

std::string Catalog::Format() const {
    const auto texts = [](const std::vector<std::string>& list) {
        return Json::Array(list.begin(), list.end());
    };
    Json::Array entries;
    for (const PackageEntry& package : packages) {
        entries.push_back(Json::Of({{"name", package.name},
                                    {"md5", package.md5},
                                    {"size", package.size},
                                    {"shipped", package.shipped},
                                    {"dependencies", texts(package.dependencies)},
                                    {"files", texts(package.files)}}));
    }
    return Json::Of({{"packages", std::move(entries)}}).Dump(2) + "\n";
}

// The pointer leads into the packages vector and is good only until that changes. When names
// repeat, the first entry is found.
const PackageEntry* Catalog::Find(std::string_view name) const {
    const auto found = std::ranges::find(packages, name, &PackageEntry::name);
    return found == packages.end() ? nullptr : &*found;
}

// Keys follow the order of packages and files, and one that several files share is repeated.
std::vector<std::string> Catalog::Keys() const {
    std::vector<std::string> keys;
    for (const PackageEntry& package : packages) {
        for (const std::string& file : package.files) keys.push_back(AssetImporters::KeyOf(file));
    }
    return keys;
}

PackageSettings PackageSettings::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    return {json.StringOr("remoteFolder"), json.StringOr("unpublishedFolder")};
}

std::string PackageSettings::Format() const {
    return Json::Of({{"remoteFolder", remoteFolder}, {"unpublishedFolder", unpublishedFolder}}).Dump(2) +
           "\n";
}

void RequirePlainName(const std::string& name) {
    const Files::Path path = Files::Inside("its folder", name);
    // The name passes only if Inside leaves it exactly as written. The second test refuses an
    // empty name and one that ends in a slash, such as "maps/".
    if (path.string() != "its folder/" + name || !path.has_filename()) {
        throw Error("The name \"{}\" is not a plain file name", name);
    }
}

// Capitals are refused, because digests are compared as plain text and "AB" would not equal "ab".
bool IsMd5(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace tarn
