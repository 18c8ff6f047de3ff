#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tarn {

// What a source's config/ folder says, checked, with "{server}" filled in.
struct PackPlan {
    // `server` replaces that of pack.json unless it is empty.
    PackPlan(const std::filesystem::path& folder, const std::string& server);

    std::string keyPhrase;
    std::set<std::string> serverOnly;  // names of package files that the application does not ship

    // The texts to encipher, and those to publish.
    std::string startupConfig, bridgeTable;
    std::string remoteConfig, links;
    // The built-in translation settings, with "{host}" filled in too; empty when the source has none.
    std::string translation;

    // Relative to the content server's root.
    std::filesystem::path configFolder, packageFolder, videoFolder;
    std::string packageFolderUrl;
};

}  // namespace tarn
