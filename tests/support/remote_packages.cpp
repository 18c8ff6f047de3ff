/*
 * Puts a release of two one-file packages on a local server and ships a catalogue and settings
 * that lead to it. Publishing again rewrites the server's files only, so the shipped catalogue
 * then lags behind.
 */
#include "support/remote_packages.h"

#include "engine/assets/zip_archive.h"
#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"

namespace tarn {

RemotePackages::RemotePackages(const TempFolder& runFolder)
    : content(runFolder / "content/"),
      shipped(App().StreamingAssetsPath() + "/aa/"),
      server({.contentRoot = runFolder / "content"}) {
    // Server and application start with the same catalogue.
    Files::Save(shipped + Catalog::kFile, Publish("first"));
    Files::Save(shipped + PackageSettings::kFile, PackageSettings{server.Url(), "../content/"}.Format());
}

std::string RemotePackages::Publish(std::string_view tip) {
    const auto pack = [&](std::string name, std::string file, std::string_view text) {
        // The archive is read back after writing, since the entry needs the digest and size of the
        // packed file, not of the text.
        WriteZip(content + name, {{file, ToBytes(text)}});
        const Bytes bytes = Files::ReadBytes(content + name);
        return PackageEntry{name, Md5(bytes), std::ssize(bytes), false, {}, {file}};
    };
    catalog.packages = {pack("tips.dat", "Tips.txt", tip), pack("more.dat", "More.txt", "more")};
    // Index 0 is "tips.dat", so the order of the list above matters.
    catalog.packages[0].dependencies = {"more.dat"};
    Files::Save(content + Catalog::kFile, catalog.Format());
    // The hash covers the very text saved as the catalogue; a new tip changes the package's
    // digest, and with it this hash.
    Files::Save(content + Catalog::kHashFile, Md5(AsBytes(catalog.Format())));
    return catalog.Format();
}

}  // namespace tarn
