/*
 * Packs a small sample project and checks the files that come out: which ones change, what the
 * catalog lists, and that a failed pack leaves the earlier output alone. A test changes the
 * sources with Write or Edit, calls Pack and then reads the result, comparing two packs by their
 * digests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/packages/catalog.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "startup/hot_update/local_files.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keyed by the paths that ListFiles gives, so two packs of the same folder can be compared file by
// file or as whole maps.
std::map<std::string, std::string> Digests(const std::string& folder) {
    std::map<std::string, std::string> digests;
    for (const std::string& file : ListFiles(folder)) digests[file] = Md5OfFile(folder + "/" + file);
    return digests;
}

TEST(PackTest, OnlyWhatChangedGetsOtherBytes) {
    PublishedSample sample;
    sample.Write("packages/notes/Note.txt", "first");
    sample.Pack();
    const auto before = Digests(sample.Content());

    // Both the note and the address handed to Pack differ from the first time, so the list below
    // covers the effects of both.
    sample.Write("packages/notes/Note.txt", "second");
    sample.Pack("https://elsewhere.example");
    std::vector<std::string> changed;
    for (const auto& [file, md5] : Digests(sample.Content())) {
        // A file the first pack did not have makes at() throw, so an added name fails the test as
        // well.
        if (before.at(file) != md5) changed.push_back(Files::Path(file).filename());
    }
    EXPECT_THAT(changed, ElementsAre("catalog.hash", "catalog.json", "notes.dat", "res_versions_remote"));
}

TEST(PackTest, ListsDependenciesAndKeepsTheScriptOffTheApplication) {
    PublishedSample sample;
    // The child's template lies in the other package, which is what makes hulls.dat a dependency
    // of fleet.dat.
    sample.Write("packages/fleet/Fleet.template.json",
                 R"({"name": "Fleet", "children": [{"template": "Hulls/Sloop"}]})");
    sample.Write("packages/hulls/Hulls/Sloop.template.json", R"({"name": "Sloop"})");
    sample.Pack();

    const Catalog catalog = Catalog::Parse(Files::ReadText(sample.Package(Catalog::kFile)));
    EXPECT_THAT(catalog.Find("fleet.dat")->dependencies, ElementsAre("hulls.dat"));
    EXPECT_TRUE(Files::Exists(sample.App("StreamingAssets/AssetBundles/fleet.dat")));
    EXPECT_FALSE(Files::Exists(sample.App("StreamingAssets/AssetBundles/script.dat")));

    // Read from the published packages, as the application has no copy. A missing entry makes
    // value() throw, so the check cannot pass for want of the file.
    ZipReader script(sample.Package("script.dat"));
    EXPECT_THAT(std::string(AsText(script.Read(script.Find("ProjectSet.dll.bytes").value()))),
                testing::Not(HasSubstr("HotFix_Project")));
}

TEST(PackTest, AMistakeIsNamedAndLeavesTheEarlierPack) {
    PublishedSample sample;
    sample.Pack();
    const auto before = Digests(sample.Content());
    const auto pack = [&] { sample.Pack(); };

    // The mistakes pile up, none is taken back. Each later one has to be named although the
    // earlier ones are still there, so the order of these steps matters.
    sample.Write("config/videos/intro/first.mp4", "");
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("intro/first.mp4")));
    sample.Edit("config/pack.json", "\"script\"", "\"scirpt\"");
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("scirpt")));
    sample.Write("packages/other/Config_ResPath.csv", "");
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("\"Config_ResPath\" is taken twice")));
    sample.Write("packages/other/Broken.template.json", "{");
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("Broken.template.json")));
    sample.Edit("config/published/Config.json", "{0}{1}/1.0/", "{0}../../");
    EXPECT_THAT(pack, ThrowsMessage<Error>(HasSubstr("published/Config.json")));
    EXPECT_EQ(Digests(sample.Content()), before);

    // Run as a program with the same folder given twice, it has to end with status 1 and leave the
    // sources standing.
    EXPECT_EQ(Process({ProgramPath("tarn-pack"), sample.folder / "source", sample.folder / "source"}).Wait(),
              1);
    EXPECT_TRUE(Files::Exists(sample.folder / "source/app/game.json"));
}

}  // namespace
}  // namespace tarn
