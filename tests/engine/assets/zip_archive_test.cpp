#include "engine/assets/zip_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "support/process.h"

namespace tarn {
namespace {

TEST(ZipArchiveTest, WritesWhatUnzipReadsAndReadsItBack) {
    const TempFolder folder;
    const Bytes large(700'000, 'x');
    WriteZip(folder / "a.zip", {{"sub/海.txt", ToBytes("sea")}, {"large", large}, {"empty", {}}});
    EXPECT_EQ(Process({"unzip", "-t", folder / "a.zip"}).Wait(), 0);

    ZipReader reader(folder / "a.zip");
    EXPECT_EQ(reader.Count(), 3);
    EXPECT_EQ(reader.Read(*reader.Find("sub/海.txt")), ToBytes("sea"));
    EXPECT_EQ(reader.Read(*reader.Find("large")), large);
    EXPECT_EQ(reader.Read(*reader.Find("empty")), Bytes());
    EXPECT_FALSE(reader.Find("absent"));
}

TEST(ZipArchiveTest, RefusesAnEntryThatIsNotWhatTheDirectorySays) {
    const TempFolder folder;
    WriteZip(folder / "a.zip", {{"entry", Bytes(1000, 'x')}});
    const std::string sound = Files::ReadText(folder / "a.zip");

    // Offsets in the central directory's record: the checksum, and the two low bytes of the size.
    for (const auto& [offset, change] : {std::pair(16, 1), {24, -1}, {25, 1}}) {
        std::string damaged = sound;
        damaged[damaged.find("PK\x01\x02") + offset] += change;
        Files::Save(folder / "b.zip", damaged);
        EXPECT_THROW(ZipReader(folder / "b.zip").Read(0), Error) << offset;
    }
    Files::Save(folder / "b.zip", sound.substr(0, 40));
    EXPECT_THROW(ZipReader(folder / "b.zip"), Error);

    // An entry that claims 2 GiB is not read into memory: its few packed bytes cannot make that much.
    std::string huge = sound;
    huge.replace(huge.find("PK\x01\x02") + 24, 4, "\xF0\xFF\xFF\x7F");
    Files::Save(folder / "c.zip", huge);
    EXPECT_THAT([&] { ZipReader(folder / "c.zip").Read(0); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(
                    "entry: it announces 2147483632 bytes, more than its packed bytes can hold")));
}

// What the entry can hold bounds a read, and so does the caller's limit, which by default spans gibibytes.
TEST(ZipArchiveTest, ReadsAnEntryOfAnySizeThatItsPackedBytesAndTheLimitAllow) {
    const TempFolder folder;
    constexpr size_t kLarge = (256 << 20) + 1;
    WriteZip(folder / "a.zip", {{"large", Bytes(kLarge)}, {"small", Bytes(1000, 7)}});
    ZipReader reader(folder / "a.zip");
    EXPECT_EQ(reader.Read(*reader.Find("large")).size(), kLarge);
    EXPECT_EQ(reader.Read(*reader.Find("small"), 1000), Bytes(1000, 7));
    EXPECT_THAT(
        [&] { reader.Read(*reader.Find("small"), 999); },
        testing::ThrowsMessage<Error>(testing::HasSubstr("small: it announces 1000 bytes, more than the "
                                                         "999 that are read at once")));
}

}  // namespace
}  // namespace tarn
