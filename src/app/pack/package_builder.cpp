#include "app/pack/package_builder.h"

#include <map>
#include <set>

#include "engine/assets/asset_importers.h"
#include "engine/assets/packages/package_index.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "startup/hot_update/local_files.h"

namespace tarn {
namespace {

constexpr std::string_view kScriptKey = "ProjectSet.dll";

// Any text of an asset file may be a key. One that only looks like a key costs a needless dependency.
void CollectTexts(const Json& json, std::set<std::string>& texts) {
    if (json.IsString()) {
        texts.emplace(MainKey(json.AsString()));
    } else if (json.IsArray()) {
        for (const Json& element : json.AsArray()) CollectTexts(element, texts);
    } else if (json.IsObject()) {
        for (const auto& member : json.AsMembers()) CollectTexts(member.second, texts);
    }
}

// Writes one package, and gathers the texts that its JSON files mention.
PackageEntry BuildPackage(const Files::Path& folder, const Files::Path& target, const KeyMaterial& keys,
                          std::set<std::string>& mentioned) {
    PackageEntry package;
    package.name = folder.filename().string() + ".dat";
    package.files = ListFiles(folder);

    std::map<std::string, Bytes> entries;
    for (const std::string& file : package.files) {
        Bytes content = Files::ReadBytes(folder / file);
        try {
            if (file.ends_with(".json")) CollectTexts(Json::Parse(AsText(content)), mentioned);
        } catch (const Error& error) {
            throw Error("{}: {}", (folder / file).string(), error.what());
        }
        if (AssetImporters::KeyOf(file) == kScriptKey) content = keys.EncipherScript(std::move(content));
        entries[file] = std::move(content);
    }

    const Files::Path archive = target / package.name;
    WriteZip(archive, entries);
    package.md5 = Md5OfFile(archive);
    package.size = static_cast<std::int64_t>(std::filesystem::file_size(archive));
    return package;
}

std::map<std::string, std::string> PackageOfEachKey(const Catalog& catalog) {
    std::map<std::string, std::string> owners;
    for (const PackageEntry& package : catalog.packages) {
        for (const std::string& file : package.files) {
            const auto [owner, isNew] = owners.emplace(AssetImporters::KeyOf(file), package.name);
            if (!isNew) {
                throw Error("The key \"{}\" is taken twice: in {} and {}", owner->first, owner->second,
                            package.name);
            }
        }
    }
    return owners;
}

}  // namespace

Catalog BuildPackages(const Files::Path& source, const Files::Path& target, const KeyMaterial& keys) {
    std::set<std::string> folders;
    for (const std::string& file : ListFiles(source)) {
        const size_t slash = file.find('/');
        if (slash == file.npos) throw Error("{} is in no package's folder", (source / file).string());
        folders.insert(file.substr(0, slash));
    }

    Catalog catalog;
    std::map<std::string, std::set<std::string>> mentioned;
    for (const std::string& folder : folders) {
        catalog.packages.push_back(BuildPackage(source / folder, target, keys, mentioned[folder + ".dat"]));
    }

    const auto owners = PackageOfEachKey(catalog);
    for (PackageEntry& package : catalog.packages) {
        std::set<std::string> dependencies;
        for (const std::string& text : mentioned[package.name]) {
            if (const auto owner = owners.find(text); owner != owners.end())
                dependencies.insert(owner->second);
        }
        dependencies.erase(package.name);
        package.dependencies.assign(dependencies.begin(), dependencies.end());
    }
    return catalog;
}

}  // namespace tarn
