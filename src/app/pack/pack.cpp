#include "app/pack/pack.h"

#include "app/pack/pack_plan.h"
#include "app/pack/package_builder.h"
#include "core/assets/asset_info.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "script_host/cipher/primitives.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/version_list.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    for (const std::string& file : ListFiles(from)) CopyFile(from / file, to / file);
}

std::vector<AssetInfo> ListVideos(const fs::path& folder) {
    std::vector<AssetInfo> videos;
    for (const std::string& file : ListFiles(folder)) {
        if (!file.ends_with(".mp4")) continue;
        // Clients know their videos by file name alone, and would fetch this one again at every start.
        if (Contains(file, "/")) throw Error("The video {} must not be in a sub-folder", file);
        videos.push_back(DescribeFile(folder, file));
    }
    return videos;
}

class Packer {
public:
    Packer(const PackOptions& options, const fs::path& out)
        : source_(options.source),
          app_(out / "app"),
          streaming_(app_ / "StreamingAssets"),
          content_(out / "content"),
          plan_(source_ / "config", options.server),
          keys_(plan_.keyPhrase) {}

    void Run() const {
        CopyFolder(source_ / "app", app_);
        WriteConfiguration();
        WritePackages();
        WriteVideos();
    }

private:
    void WriteConfiguration() const {
        Files::Save(app_ / "Resources" / (MyDLL::Tool::VideoPath() + ".txt"), keys_.Resource());
        Files::Save(streaming_ / "Config.dat", keys_.EncipherStartupFile(plan_.startupConfig));
        Files::Save(streaming_ / "BridgeInfo.dat", keys_.EncipherStartupFile(plan_.bridgeTable));
        Files::Save(content_ / plan_.configFolder / "Config.json", plan_.remoteConfig);
        Files::Save(content_ / plan_.configFolder / "Config_Url.json", plan_.links);
        if (!plan_.translation.empty())
            Files::Save(app_ / "Resources/Settings/Translation.json", plan_.translation);
    }

    void WritePackages() const {
        const fs::path published = content_ / plan_.packageFolder;
        const fs::path shipped = streaming_ / Catalog::kShippedPackages;
        Catalog catalog = BuildPackages(source_ / "packages", published, keys_);
        // A misspelt name would ship the package that it was meant to keep back.
        for (const std::string& name : plan_.serverOnly) {
            if (Files::Exists(published / name)) continue;
            throw Error("pack.json: \"serverOnly\" names {}, and there is no such package", name);
        }

        std::vector<AssetInfo> remoteList, shippedList;
        for (PackageEntry& package : catalog.packages) {
            remoteList.push_back(AssetInfo{package.name, package.md5, package.size});
            package.shipped = !plan_.serverOnly.contains(package.name);
            if (!package.shipped) continue;
            CopyFile(published / package.name, shipped / package.name);
            shippedList.push_back(remoteList.back());
        }
        Files::Save(published / kRemoteListFile, FormatVersionList(remoteList));
        Files::Save(shipped / kShippedListFile, FormatVersionList(shippedList));
        WriteCatalog(catalog.Format(), published);
    }

    void WriteCatalog(const std::string& catalog, const fs::path& published) const {
        const PackageSettings settings{plan_.packageFolderUrl,
                                       ("../content" / plan_.packageFolder / "").string()};
        Files::Save(streaming_ / Catalog::kShippedFolder / PackageSettings::kFile, settings.Format());
        Files::Save(streaming_ / Catalog::kShippedFolder / Catalog::kFile, catalog);
        Files::Save(published / Catalog::kFile, catalog);
        Files::Save(published / Catalog::kHashFile, Md5(AsBytes(catalog)));
    }

    // The server has every shipped video, and in config/videos/ those that are newer or its own.
    void WriteVideos() const {
        const fs::path published = content_ / plan_.videoFolder;
        const std::string shippedList = FormatVideoList(ListVideos(streaming_ / "Video"));
        Files::Save(streaming_ / "Config_Video.dat", keys_.EncipherStartupFile(shippedList));
        CopyFolder(streaming_ / "Video", published);
        CopyFolder(source_ / "config/videos", published);
        Files::Save(published / kRemoteVideoListFile, FormatVideoList(ListVideos(published)));
    }

    const fs::path source_, app_, streaming_, content_;
    const PackPlan plan_;
    const KeyMaterial keys_;
};

// The two folders are replaced whole, so they must not be anybody's own, least of all the source's.
void RequireReplaceable(const fs::path& out) {
    const bool isPack = Files::Exists(out / "app/StreamingAssets" / Catalog::kShippedFolder / Catalog::kFile);
    if (!isPack && (fs::exists(out / "app") || fs::exists(out / "content"))) {
        throw Error("{} has an app or content folder that is not an earlier pack", out.string());
    }
}

}  // namespace

void Pack(const PackOptions& options) {
    RequireReplaceable(options.out);
    const fs::path unfinished = options.out / ".unfinished-pack";
    fs::remove_all(unfinished);
    Packer(options, unfinished).Run();
    for (const char* folder : {"app", "content"}) {
        fs::remove_all(options.out / folder);
        fs::rename(unfinished / folder, options.out / folder);
    }
    fs::remove(unfinished);
}

}  // namespace tarn
