// The hot update's plain functions.

#include "engine/assets/key_value_store.h"
#include "engine/base/files.h"
#include "engine/base/task_scheduler.h"
#include "startup/hot_update/cache_cleanup.h"
#include "startup/hot_update/compare.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/remote_config.h"
#include "startup/hot_update/res_paths.h"
#include "startup/hot_update/update_progress.h"
#include "startup/hot_update/version_list.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<std::string> Names(const AssetList& list) {
    std::vector<std::string> names;
    for (const AssetInfo& info : list) names.push_back(info.name);
    return names;
}

// Digests as a tool may write them, and as they are kept.
const std::string kUpper(32, 'A'), kLower(32, 'a'), kDigits(32, '1');

TEST(VersionListTest, KeepsTheFirstRecordOfEachNameInOrderAndNamesEachRepeatedNameOnce) {
    const LogCapture log;
    const AssetList list = ParseVersionList(
        fmt::format(" {{\"size\": 5000000000, \"md5\": \"{0}\", \"name\": \"maps/b.dat\"}} \r\n\n"
                    "{{\"name\":\"a.dat\",\"md5\":\"{1}\",\"size\":0}}\n"
                    "{{\"name\":\"maps/b.dat\",\"md5\":\"{1}\",\"size\":3}}\n"
                    "{{\"name\":\"maps/b.dat\",\"md5\":\"{1}\",\"size\":4}}",
                    kUpper, kDigits),
        "res_versions_remote");
    EXPECT_EQ(FormatVersionList(list),
              fmt::format("{{\"name\":\"maps/b.dat\",\"md5\":\"{}\",\"size\":5000000000}}\n"
                          "{{\"name\":\"a.dat\",\"md5\":\"{}\",\"size\":0}}\n",
                          kLower, kDigits));
    EXPECT_THAT(log.Lines(LogType::Warning),
                ElementsAre("res_versions_remote lists a name more than once, and the first line of each "
                            "counts: maps/b.dat (lines 1, 4, 5)"));
}

// A record that would read as another file, or fail the compare at every start, is refused.
TEST(VersionListTest, RefusesMalformedRecordsAndNamesThatLeaveTheirFolder) {
    for (const char* name : {"../a.dat", "..\\a.dat", "/etc/a.dat", "\\a.dat", "x/../../a.dat", "C:\\a.dat",
                             "x\\y/../../a.dat", "", "maps/"}) {
        // Digest and size are good, so the name has to be the reason for the refusal.
        // x/../../a.dat climbs out after going in, and maps/ names a folder, not a file.
        const AssetList list = {AssetInfo{name, kLower, 1}};
        EXPECT_THROW(ParseVersionList(FormatVersionList(list)), Error) << name;
        EXPECT_THROW(ParseVideoList(FormatVideoList(list)), Error) << name;
    }
    // Each record breaks one rule first. With 31 hexadecimal digits and a g, the length of the MD5
    // is right and a character is not. A size has to be a whole JSON number that is not negative,
    // so null, 1.5 and the string "12" are refused, and so is 1e30 as too large.
    const std::pair<std::string, const char*> records[] = {
        {"<html>", "JSON parse error"},
        {R"({"name": "a.dat"})", "a.dat lacks an MD5"},
        {R"({"name": "a.dat", "md5": "0", "size": 1})",
         "a.dat has the MD5 \"0\", which is not 32 hexadecimal"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}g", "size": 1}})", kLower.substr(1)),
         "not 32 hexadecimal"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}"}})", kLower), "a.dat lacks a size"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": null}})", kLower), "a.dat lacks a size"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": -1}})", kLower),
         "the size -1, which no file"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": 1.5}})", kLower),
         "the size 1.5, which no file"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": "12"}})", kLower),
         "the size \"12\", which no"},
        {fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": 1e30}})", kLower), "which no file can have"},
    };
    for (const auto& [line, message] : records) {
        EXPECT_THAT([&] { ParseVersionList("\n" + line, "res_versions_remote"); },
                    testing::ThrowsMessage<Error>(testing::AllOf(
                        testing::HasSubstr("res_versions_remote, line 2"), testing::HasSubstr(message))))
            << line;
        if (line != "<html>") {
            EXPECT_THROW(ParseVideoList("[" + line + "]"), Error) << line;
        }
    }
}

TEST(VersionListTest, AnErrorNamesTheListAndThePlace) {
    const std::string good = fmt::format(R"({{"name": "a.dat", "md5": "{}", "size": 1}})", kLower);
    // The text {"name": 7 has ten characters, so the missing brace is noticed in column 11. A
    // record that parses but breaks a rule gets a line without a column. In the video list the
    // record's number gives the place, and the name is reported although the MD5 is bad too, so
    // names are checked first.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ParseVersionList(good + "\n\n{\"name\": 7\n", "res_versions_remote"); },
         "res_versions_remote, line 3, column 11: JSON parse error: syntax error"},
        {[&] { ParseVersionList(good + "\r\n{\"name\": \"b.dat\"}", "res_versions_persist"); },
         "res_versions_persist, line 2: b.dat lacks an MD5"},
        {[&] { ParseVersionList("<html>"); }, "line 1, column 1: JSON parse error"},
        {[&] {
             ParseVideoList("[" + good + ",\n" + R"({"name": "../v.mp4", "md5": "0", "size": 1}])",
                            "Config_Video.json");
         },
         "Config_Video.json, record 2: The name \"../v.mp4\""},
        {[&] { ParseVideoList("[\n{", "Config_Video.json"); },
         "Config_Video.json: JSON parse error at line 2"},
        {[&] { ParseVideoList("{}", "Config_Video.json"); }, "Config_Video.json: expected an array"},
    };
    for (const auto& [parse, message] : cases) {
        EXPECT_THAT(parse, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}

TEST(RemoteConfigTest, FillsTheFoldersOfItsKindOfBuildAndNeedsEveryKey) {
    // The closing brace is left off so that each case can add its own last key. {0} is filled with
    // the address passed in and {1} with the platform.
    const std::string folders =
        R"({"File": "{0}{1}/7/", "File_Test": "http://t/{1}/", "Video": "{0}v/", "Video_Test": "t/")";
    const RemoteConfig release = RemoteConfig::Parse(folders + R"(, "robot_need": "1"})", "http://c/", false);
    EXPECT_EQ(release.url_file, "http://c/Android/7/");
    EXPECT_EQ(release.url_video, "http://c/v/");
    // The version is the last segment of the template before it is filled in: 7 here, but {1} in
    // the test build below, although the address there has Android.
    EXPECT_EQ(release.version_res, "7");
    EXPECT_EQ(release.robot_need, "1");

    const RemoteConfig test = RemoteConfig::Parse(folders + R"(, "robot_need": "0"})", "http://c/", true);
    EXPECT_EQ(test.url_file, "http://t/Android/");
    EXPECT_EQ(test.url_video, "t/");
    EXPECT_EQ(test.version_res, "{1}");
    EXPECT_THROW(RemoteConfig::Parse(folders + "}", "", false), Error);
}

TEST(CompareTest, EachPackageStaysIsCopiedOrIsDownloaded) {
    const std::string name = "a.dat.b.dat";
    const AssetInfo wanted = AssetInfo{name, "new", 100}, stale = AssetInfo{name, "old", 100};
    const AssetInfo partial = AssetInfo{"a.dat.b.temp", "any", 60};
    // outcome joins the parts of the plan that are not empty, in the order delete, copy, download;
    // present is the byte count that the persisted entry has to hold afterwards.
    struct Case {
        AssetList local, shipped;
        std::string outcome;
        int present;
    };
    // A local file has to match in both MD5 and size: 99 bytes instead of 100 is damage even with
    // the right MD5. A partial file of 60 bytes is resumed although the shipped copy is good, and
    // its own MD5 plays no part. Beside a good file, as in the first case, a leftover partial file
    // changes nothing.
    const Case cases[] = {
        {{wanted, partial}, {wanted}, "", 100},
        {{stale}, {wanted}, "delete copy", 100},
        {{AssetInfo{name, "new", 99}}, {stale}, "delete download", 0},
        {{partial}, {wanted}, " download", 60},
        {{}, {wanted}, " copy", 100},
        {{}, {stale}, " download", 0},
    };
    for (const Case& c : cases) {
        // No case expects the 7, so the compare has to overwrite it.
        AssetMap persisted = {{name, AssetInfo{name, "new", 7}}};
        const PackagePlan plan = ComparePackages({wanted}, ByName(c.shipped), ByName(c.local), persisted);
        EXPECT_EQ(fmt::format("{}{}{}", plan.damaged.empty() ? "" : "delete",
                              plan.copies.empty() ? "" : " copy", plan.downloads.empty() ? "" : " download"),
                  c.outcome);
        EXPECT_EQ(persisted[name].size, c.present) << c.outcome;
    }
}

TEST(CompareTest, AShippedVideoIsPreferredToADownloadedOne) {
    const auto video = [](const char* name, const char* md5) { return AssetInfo{name, md5, 1}; };
    // local.mp4 is found as sub/local.mp4, so the folder does not matter. Its shipped copy has
    // another MD5, so the downloaded one plays. new.mp4 has no matching copy and is the one to
    // download.
    const VideoPlan plan =
        CompareVideos({video("both.mp4", "1"), video("local.mp4", "2"), video("new.mp4", "3")},
                      {video("both.mp4", "1"), video("local.mp4", "0")},
                      {video("both.mp4", "1"), video("sub/local.mp4", "2"), video("new.mp4", "0")});
    EXPECT_THAT(plan.playShipped,
                ElementsAre(Pair("both.mp4", true), Pair("local.mp4", false), Pair("new.mp4", false)));
    EXPECT_THAT(Names(plan.downloads), ElementsAre("new.mp4"));
}

TEST(ResPathsTest, LocationsLeadToVerifiedCopiesOrToTheFileServer) {
    const std::vector<std::string> listed = {"a.dat"};
    // A .bundle name is looked up as .dat, so a.bundle leads to the listed a.dat. A package that
    // is not listed is still local if the predicate finds it, as for here.dat; otherwise a remote
    // address moves to the file server and a path inside the app stays. Among the rest, both
    // catalog.json locations stay, catalog.hash moves under its own name, and the last id is
    // replaced by the key.
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {true, "a.bundle", "http://old/a.bundle", "/local/a.dat"},
        {true, "here.dat", "/app/here.dat", "/local/here.dat"},
        {true, "b.dat", "http://old/b.dat", "http://files/b.dat"},
        {true, "b.dat", "/app/b.dat", "/app/b.dat"},
        {false, "key", "/app/catalog.json", "/app/catalog.json"},
        {false, "key", "http://old/aa/catalog.json", "http://old/aa/catalog.json"},
        {false, "key", "http://old/x/catalog.hash", "http://files/catalog.hash"},
        {false, "key", "http://old/other", "http://files/key"},
    };
    for (const auto& [isPackage, key, id, expected] : cases) {
        EXPECT_EQ(MyDLL::Tool::ABPath({isPackage, key, id, "http://files/", "/local/", listed},
                                      [](const std::string& path) { return path == "/local/here.dat"; }),
                  expected);
    }
}

TEST(ResPathsTest, TheTableSkipsHeadersAndBadRowsAndLaterRowsWin) {
    // Columns are split by tabs. The rows h and i are headers, and the row short lacks its third
    // column. In the first column 1 means hot and yes does not. The carriage return must not stay
    // on the path new.
    const ResPathTable table =
        ParseResPathTable("1\th\th\n1\ti\ti\n\n0\ta\told\n1\ta\tnew\r\nyes\tb\tp\n1\tshort\n");
    ASSERT_EQ(table.size(), 2);
    EXPECT_TRUE(table.at("a").isHot);
    EXPECT_EQ(table.at("a").path, "new");
    EXPECT_FALSE(table.at("b").isHot);
}

using HotUpdateRulesTest = EngineTest;

TEST_F(HotUpdateRulesTest, AResumedDownloadCountsOnlyItsNewBytes) {
    UpdateProgress progress;
    progress.Begin(4096, 10240, 10);
    progress.BeginFile(0.6);
    EXPECT_FLOAT_EQ(progress.Fraction(), 0.6f);
    // A tenth of a second is too short for a sample, so the speed stays 0 while the fraction moves
    // on.
    progress.Advance(10240, 0.7, false, 10.1);
    EXPECT_FLOAT_EQ(progress.Fraction(), 0.7f);
    EXPECT_EQ(progress.speed, 0);

    // The bytes of the earlier start are no part of the speed.
    progress.Advance(10240, 0.7, false, 11);
    // Going from 0.6 to 0.7 of 10240 bytes makes 1024 new bytes in the second since 10, so the
    // speed is 1 KiB per second. The next sample counts from this one: 1024 bytes in half a second
    // make 2.
    EXPECT_NEAR(progress.speed, 1, 1e-6);
    progress.Advance(10240, 0.8, false, 11.5);
    EXPECT_NEAR(progress.speed, 2, 1e-6);
    progress.Advance(10240, 0.8, false, 12);
    EXPECT_THAT(progress.speed, testing::AllOf(testing::Ge(10), testing::Le(19)));

    progress.Begin(20000, 10240, 12);
    EXPECT_EQ(progress.totalSize, 20000);
    EXPECT_EQ(progress.Fraction(), 0);
}

TEST_F(HotUpdateRulesTest, TheSpeedSpansFilesThatEachTakeLessThanASample) {
    UpdateProgress progress;
    progress.Begin(3 * 1024, 0, 10);
    // The files come 0.1 seconds apart, too short for a sample each, so BeginFile must not restart
    // the measuring: 3 KiB in 0.3 seconds make 10.
    for (const double now : {10.1, 10.2, 10.3}) {
        progress.BeginFile(0);
        progress.Advance(1024, 1, false, now);
    }
    EXPECT_NEAR(progress.speed, 3 / 0.3, 1e-6);
}

using FolderScanThreadsTest = EngineTest;

TEST_F(FolderScanThreadsTest, DescribesTheFilesWithTheEndingInOrder) {
    for (const char* name : {"scan/sub/b.mp4", "scan/a.temp", "scan/a.mp4"})
        Files::Save(folder / name, "abc");
    AssetList found;
    // The scan fills found through a reference, so found has to live until the task is over.
    const TaskHandle scan = Service<TaskScheduler>().Start(ScanFolder(folder / "scan", ".mp4", found));
    ASSERT_TRUE(StepUntil([&] { return !scan.IsRunning(); }));
    const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";
    // Names are relative to the scanned folder and sorted, and a.temp is left out for its ending.
    EXPECT_THAT(found, ElementsAre(AssetInfo{"a.mp4", md5, 3}, AssetInfo{"sub/b.mp4", md5, 3}));
}

TEST_F(HotUpdateRulesTest, TheCacheIsCleanedOnTheFifteenthDay) {
    const std::string cache = folder / "cache";
    for (const char* name : {"cache/maps/a.dat", "cache/maps/a.temp", "cache/old.dat", "outside/keep"}) {
        Files::Save(folder / name, "x");
    }
    std::filesystem::create_directory_symlink(folder / "outside", cache + "/link");
    const auto cleanOn = [&](const char* day) {
        const std::vector<std::string> listed = {"maps/a.dat"};
        CleanCacheWhenDue(cache, listed, 15, *DateTime::Parse(fmt::format("{} 11:30:00 PM", day)));
        return KeyValues().GetString("LastCacheDay");
    };

    // A stored day that cannot be read starts the count anew and deletes nothing, as the three
    // files still present below show.
    KeyValues().SetString("LastCacheDay", "some day");
    EXPECT_EQ(cleanOn("2/20/2024"), "2/20/2024");
    // 2024 is a leap year, so 3/5 is 14 days after 2/20, one too few, and 3/6 is 15 days after it.
    EXPECT_EQ(cleanOn("3/5/2024"), "2/20/2024");
    EXPECT_EQ(ListFiles(cache).size(), 3);
    EXPECT_EQ(cleanOn("3/6/2024"), "3/6/2024");
    // maps/a.temp goes although maps/a.dat is listed, since the exact name has to be in the list.
    // The link is not followed, so the file outside survives.
    EXPECT_THAT(ListFiles(cache), ElementsAre("maps/a.dat"));
    EXPECT_TRUE(Files::Exists(folder / "outside/keep"));
}

}  // namespace
}  // namespace tarn
