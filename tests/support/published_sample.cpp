/*
 * Gives a test its own sample to change, pack, serve and start. The source is a tree of links in a
 * temporary folder; Write and Edit change it, Pack turns it into the "out" folder that the server
 * publishes, and BootCommand builds the player's command line for the result. After a boot, the
 * checks compare the player's data with the published list, or read the server's record of
 * requests.
 */
#include "support/published_sample.h"

#include <gtest/gtest.h>

#include "core/assets/asset_info.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/version_list.h"
#include "support/process.h"

namespace tarn {

namespace fs = std::filesystem;

// Saving a file replaces its link, so the build's own copy is never touched.
PublishedSample::PublishedSample() {
    // Normalised, this is the "sample-source" folder beside "sample". The files are listed
    // relative to it, so the same relative path serves for the link and its target.
    const fs::path source = SamplePath("../sample-source");
    for (const std::string& file : ListFiles(source.lexically_normal())) {
        const fs::path link = Below("source", file);
        fs::create_directories(link.parent_path());
        fs::create_symlink(source / file, link);
    }
}

void PublishedSample::Write(std::string_view file, std::string_view content) {
    Files::Save(Below("source", file), content);
}

void PublishedSample::Edit(std::string_view file, std::string_view from, std::string_view to) {
    const std::string content = Files::ReadText(Below("source", file));
    // Without this check a text that has changed in the sample would leave the file as it was, and
    // the test would run on unedited source.
    if (!Contains(content, from)) throw Error("{} does not hold {}", file, from);
    Write(file, ReplaceAll(content, from, to));
}

void PublishedSample::Pack(std::string address) {
    if (address.empty()) address = server.Url();
    Process pack({ProgramPath("tarn-pack"), folder / "source", folder / "out", "--server", address});
    // A run that exceeds Wait's default of 120 seconds is killed and gives 137, so it ends up here
    // too.
    if (pack.Wait() != 0) throw Error(pack.Output());
}

std::vector<std::string> PublishedSample::BootCommand(std::string_view steps,
                                                      const SampleBoot& options) const {
    const std::string input = folder / "steps.txt";
    // All commands share this one file: building a second command replaces the steps of a first
    // that has not run yet.
    Files::Save(input, steps);
    std::vector<std::string> command = {ProgramPath("tarn"), "--game",  App(),     "--data", Data(),
                                        "--resolution",      "320x180", "--input", input};
    if (options.headless) command.push_back("--headless");
    if (options.fps > 0) command.insert(command.end(), {"--fixed-fps", std::to_string(options.fps)});
    command.insert(command.end(), options.more.begin(), options.more.end());
    return command;
}

void PublishedSample::ExpectUpToDate() const {
    // Maps from name to digest make the order of the files irrelevant, and one comparison finds
    // missing, extra and altered packages.
    std::map<std::string, std::string> listed, present;
    for (const AssetInfo& package : ParseVersionList(Files::ReadText(Package(kRemoteListFile)))) {
        listed[package.name] = package.md5;
    }
    for (const std::string& name : ListFiles(Data("AssetBundles"))) {
        present[name] = Md5OfFile(Data("AssetBundles/" + name));
    }
    // Two empty maps would be equal, so an empty list must fail by itself.
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(present, listed);
}

// Keeps the order of the requests, and a file asked for twice is named twice. Other requests are
// dropped along with the rest of the record.
std::vector<std::string> PublishedSample::TakeFetched() {
    std::vector<std::string> names;
    for (const HttpRequest& request : server.Requests()) {
        const fs::path path = request.path;
        if (path.extension() == ".dat" || path.extension() == ".mp4") names.push_back(path.filename());
    }
    server.ClearRequests();
    return names;
}

std::string PublishedSample::Below(std::string_view parent, std::string_view file) const {
    // An empty name gives the parent folder itself, without a closing slash.
    return file.empty() ? folder / parent : folder / fmt::format("{}/{}", parent, file);
}

}  // namespace tarn
