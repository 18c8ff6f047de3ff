/*
 * Checks the file helpers on real files in the fixture's folder: saving and hashing, deleting
 * trees that contain links, and splitting paths.
 */
#include "startup/files/file_utils.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "startup/files/path_tools.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using FileUtilsTest = EngineTest;

TEST_F(FileUtilsTest, SavesAndHashes) {
    const std::string path = folder / "new/folder/file";
    EXPECT_EQ(FileUtils::FileMD5(path), "");
    ASSERT_TRUE(FileUtils::SaveBytesToFile(AsBytes("abc"), path));
    EXPECT_EQ(FileUtils::FileMD5(path), "900150983cd24fb0d6963f7d28e17f72");
    ASSERT_TRUE(FileUtils::SaveBytesToFile({}, path));
    EXPECT_EQ(FileUtils::FileMD5(path), "d41d8cd98f00b204e9800998ecf8427e");

    // path is a file by now, so no folder can be made under that name and the save has to fail.
    EXPECT_FALSE(FileUtils::SaveBytesToFile({}, path + "/below a file"));
    EXPECT_TRUE(log.Has("below a file save failed "));
}

TEST_F(FileUtilsTest, DeletingAFolderFollowsNoLink) {
    Files::Save(folder / "outside/kept", "");
    for (const auto remove : {FileUtils::DeleteDir, PathTools::DeleteFolder}) {
        Files::Save(folder / "tree/sub/file", "");
        fs::create_directory_symlink(folder / "outside", folder / "tree/sub/link");
        fs::create_directory_symlink(folder / "outside", folder / "tree/link");
        // The trailing slash makes the system resolve the link, so a plain deletion of that path
        // could empty the outside folder.
        remove(folder / "tree/link/");
        remove(folder / "tree");
        remove(folder / "missing");

        EXPECT_TRUE(Files::Exists(folder / "outside/kept"));
        EXPECT_FALSE(fs::exists(folder / "tree/sub"));
        // DeleteDir removes the top folder as well, while DeleteFolder empties it and keeps it.
        EXPECT_EQ(fs::exists(folder / "tree"), remove == PathTools::DeleteFolder);
    }
}

// A backslash is preferred to a slash as the separator, so a\b/c.txt is named b/c. A leading dot
// begins no extension.
TEST_F(FileUtilsTest, TakesPathsApart) {
    const struct {
        std::string path, name, extension;
    } cases[] = {
        {"http://host/b/pack.zip", "pack", "zip"},
        {"a.b.c", "a.b", "c"},
        {"x.y/pack", "pack", ""},
        {"dir/.hidden", ".hidden", ""},
        {"a\\b/c.txt", "b/c", "txt"},
        {"", "", ""},
    };
    for (const auto& [path, name, extension] : cases) {
        EXPECT_EQ(PathTools::GetFileNameForPath(path), name);
        EXPECT_EQ(PathTools::GetFileExtensionForPath(path), extension);
    }
    EXPECT_EQ(PathTools::pathToAssetsRoot(App().dataPath + "\\A\\b.txt"), "Assets/A/b.txt");
}

}  // namespace
}  // namespace tarn
