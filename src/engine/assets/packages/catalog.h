#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct PackageEntry {
    std::string name;  // of its file, such as "script.dat"
    std::string md5;
    std::int64_t size = 0;
    bool shipped = false;                   // inside the application, as opposed to on the server only
    std::vector<std::string> dependencies;  // the packages whose keys its files mention
    std::vector<std::string> files;
};

// The packages of one release. It names no address, so the same file serves on any server.
struct Catalog {
    // Below the streaming assets: the folder of the shipped catalogue and settings, and that of the packages.
    static constexpr char kShippedFolder[] = "aa";
    static constexpr char kShippedPackages[] = "AssetBundles";
    static constexpr char kFile[] = "catalog.json";
    // Beside the remote catalogue, and holding its MD5.
    static constexpr char kHashFile[] = "catalog.hash";

    std::vector<PackageEntry> packages;

    // An error names the package at fault.
    static Catalog Parse(std::string_view text);
    std::string Format() const;

    const PackageEntry* Find(std::string_view name) const;
    std::vector<std::string> Keys() const;
};

// Where an application finds what it does not ship.
struct PackageSettings {
    static constexpr char kFile[] = "settings.json";

    std::string remoteFolder;       // an address, with its closing slash; empty when there is no server
    std::string unpublishedFolder;  // the same files where they were packed, relative to the application

    static PackageSettings Parse(std::string_view text);
    std::string Format() const;
};

bool IsMd5(std::string_view text);
// A listed name is appended to folders and addresses as it stands, so this throws unless it is a plain path
// downwards, such as "maps/north.dat".
void RequirePlainName(const std::string& name);

}  // namespace tarn
