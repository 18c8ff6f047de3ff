/*
 * Pins down the edge behaviour of basic value helpers: rotations, casts, curves, text, dates,
 * JSON, digests and file access. The tests share no state and run without an engine. Much of the
 * input is malformed or out of range on purpose, and has to end in nullopt, an Error or a defined
 * substitute value.
 */
#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using namespace testing;

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Math, EulerAnglesAreLeftHandedAppliedZxyAndReadBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, Near(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, Near(-kUp));
    // This one depends on the order. Z comes first and turns right to up, then X turns up to
    // forward; with X first, right would stay put and Z would leave it pointing up.
    EXPECT_THAT(FromEuler({90, 0, 90}) * kRight, Near(kForward));
    // Angles read back within 0 to 360, so 350 does not return as -10. At a pitch of 90, Y and Z
    // turn about the same axis, and the whole turn is reported as Y.
    for (const Vector3& angles :
         {Vector3(0), Vector3(30, 200, 45), Vector3(350, 10, 300), Vector3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), Near(angles));
    }
    // Straight up and down are the special cases, where the forward direction is parallel to the
    // up axis.
    for (const Vector3& forward : {Normalized(Vector3(1, 2, 3)), kUp, -kUp}) {
        EXPECT_THAT(FromForward(forward) * kForward, Near(forward));
    }
}

// A plain C++ cast of NaN or of a value outside the range of int is undefined. Here NaN gives 0
// and large values stop at the nearest limit. Halves round to the even number, so 2.5 gives 2.
TEST(Math, CastsAreDefinedForEveryInput) {
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(CeilToInt(1e30), INT32_MAX);
    EXPECT_EQ(TruncateToInt(-HUGE_VAL), INT32_MIN);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Curves, FollowTheirTangentsAndHoldTheirEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20), ease{{{0, 0}, {1, 1}}};
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // Keys without tangents are flat at both ends, which gives 3t² - 2t³: at 0.25 that is 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
}

TEST(Strings, ParsersTakeOnlyTheWholeText) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    for (const char* text : {"", "12x", "1.5", "+-1", "99999999999"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    // In the short form each digit is doubled, so the last 8 becomes an alpha of 0x88.
    EXPECT_EQ(Color::Parse("#f008"), Color::FromBytes(255, 0, 0, 0x88));
    for (const char* text : {"#12345", "#gg0000", "#-1-1-1", "mauve"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Strings, OddInputIsCarriedThrough) {
    // The byte order mark is dropped, \r\n is one line end, and the final newline adds no empty
    // line.
    EXPECT_THAT(SplitLines("\xEF\xBB\xBF"
                           "a\r\n\nb\n"),
                ElementsAre("a", "", "b"));
    EXPECT_EQ(FillSlots("{1}{0} {2} {x} {", {"a", "b"}), "ba {2} {x} {");
    // A sequence that breaks off becomes one replacement character, and the b that interrupts it
    // is kept.
    EXPECT_EQ(DecodeUtf8("a\xE4\xB8"
                         "b\xF0\x9F\x98\x80\xFF"),
              U"a\uFFFDb\U0001F600\uFFFD");
}

TEST(DateTimes, AreWrittenAndReadBack) {
    const DateTime time = DateTime::FromUnixSeconds(1'709'165'045);
    EXPECT_EQ(time.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 00:04:05.000");
    EXPECT_EQ(time.ToString(), "2/29/2024 12:04:05 AM");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_FALSE(DateTime::Parse("2/30/2024 1:00:00 PM"));
}

TEST(JsonValues, KeepTheirOrderAndReportBadText) {
    const std::string text = R"({"z":[1,2.5,null,true],"a":"海\"","big":1234567890123456})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": ,}"); }, ThrowsMessage<Error>(HasSubstr("line 2")));
    // Nesting this deep has to be refused with an Error, since unbounded recursion would exhaust
    // the stack and end the process.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), Error);
    EXPECT_THROW(Json::Parse(text)["big"].AsInt(), Error);
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(Md5(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
}

TEST(FileAccess, AFailedSaveLeavesTheOldContentAndAFullDiskSaysSo) {
    const TempFolder folder;
    const std::string path = folder / "deep/file";
    Files::Save(path, "old");
    // Save writes to this side file first. Linking it to /dev/full makes that write fail for lack
    // of space, before the real file is touched.
    std::filesystem::create_symlink("/dev/full", path + ".saving");

    EXPECT_THAT([&] { Files::Save(path, "new"); }, ThrowsMessage<Error>(StartsWith("Disk full. Path")));
    EXPECT_EQ(Files::ReadText(path), "old");
}

TEST(FileAccess, OutsideNamesStayInsideTheirFolder) {
    // Backslashes count as separators, and ".." is allowed as long as the result stays below the
    // folder. A name that comes out as the folder itself, such as "a/..", is refused.
    EXPECT_EQ(Files::Inside("/data", "a\\b/../c.dat"), "/data/a/c.dat");
    for (const char* name :
         {"", ".", "/etc/passwd", "\\etc", "../x", "a/../../x", "a\\..\\..\\x", "C:x", "a/.."}) {
        EXPECT_THROW(Files::Inside("/data", name), Error) << name;
    }
}

}  // namespace
}  // namespace tarn
