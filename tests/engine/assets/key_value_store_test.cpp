/*
 * Writes settings through the shared store that KeyValues() gives and reads them back through
 * fresh KeyValueStore objects, which stand for the next run of the program. Changes are saved from
 * Step at most about once a second, or at once by Save. Many tests first put a damaged file in
 * place and then check four things: what can still be read, which warning is given, that the
 * damaged text is kept aside, and that the rewritten file loads without a warning. The shared
 * store must not be touched before that file is in place, because it would already hold other
 * values.
 */
#include "engine/assets/key_value_store.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/save_queue.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class KeyValueStoreTest : public EngineTest {
protected:
    // Saves are written off the main thread; these wait for them.
    std::string OnDisk() {
        Service<SaveQueue>().Finish();
        return Files::ReadText(file);
    }
    // Finishing the queue after every frame means that the outcome of a save is known before the
    // next frame, so the number of tries does not depend on the speed of the disk.
    void RunSettled(double seconds) {
        for (int frames = CeilToInt(seconds / kFrame); frames > 0; --frames) {
            Step();
            Service<SaveQueue>().Finish();
        }
    }

    const std::string file = App().persistentDataPath + "/key_values.json";
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirKindsFromRunToRun) {
    KeyValues().SetString("name", "提督\n\"1\"");
    KeyValues().SetInt("level", -7);
    KeyValues().SetFloat("volume", 0.1f);
    KeyValues().SetFloat("far", INFINITY);
    KeyValues().SetInt("gone", 1);
    KeyValues().Remove("gone");
    Step();

    // Nothing waits for the queue here, so the new store itself has to see a save that may still
    // be under way.
    const KeyValueStore next;
    EXPECT_EQ(next.GetString("name"), "提督\n\"1\"");
    EXPECT_EQ(next.GetInt("level"), -7);
    EXPECT_EQ(next.GetFloat("volume"), 0.1f);
    // JSON has no number for infinity, so this value depends on floats being written in a form of
    // their own.
    EXPECT_EQ(next.GetFloat("far"), INFINITY);
    EXPECT_FALSE(next.Has("gone"));
    // A float is not cut down to an int: the fallback is returned.
    EXPECT_EQ(next.GetInt("volume", 5), 5);
}

TEST_F(KeyValueStoreTest, ChangesInQuickSuccessionAreSavedWithinASecond) {
    KeyValues().SetInt("count", 1);
    Step();
    KeyValues().SetInt("count", 2);
    Step();
    // The first change was saved at once. The second came within the same second and is held back,
    // so the disk still has 1.
    EXPECT_THAT(OnDisk(), testing::HasSubstr(": 1"));
    Run(1);
    EXPECT_THAT(OnDisk(), testing::HasSubstr(": 2"));
}

struct DamagedValue {
    const char* name;
    const char* member;  // in place of the third line
    const char* warning;
};

// The column in the first case is that of the comma, where the word breaks off: two spaces, five
// characters of key, a colon and a space put tru in columns 10 to 12.
const DamagedValue kDamagedValues[] = {
    {"Misspelt", R"("bad": tru,)",
     R"(line 3: the value of "bad" cannot be read: JSON parse error at line 3, column 13)"},
    {"NoValue", R"("bad": ,)", R"(line 3: the value of "bad" cannot be read)"},
    {"NeverClosed", R"("bad": [1,)", R"(line 3: the value of "bad" cannot be read)"},
    {"TextNeverClosed", R"("bad": "abc)", R"(line 3: the value of "bad" cannot be read)"},
    {"AFloatOverLines", "\"bad\": {\n    \"float\": 0.5x\n  },",
     R"(line 3: the value of "bad" cannot be read)"},
    {"NoColon", R"("bad" 3,)", "line 3: there is no key and value here"},
    {"NoKey", R"(bad: 3,)", "line 3: there is no key and value here"},
};

class DamagedValueTest : public KeyValueStoreTest, public testing::WithParamInterface<DamagedValue> {};

// The agreement, the language and a float around the damage are what a player would miss.
TEST_P(DamagedValueTest, CostsItselfAlone) {
    Files::Save(file, fmt::format("{{\n  \"XieYiToggle_0\": 1,\n  {}\n  \"language\": 2,\n  \"volume\": {{\n"
                                  "    \"float\": \"0.5\"\n  }}\n}}\n",
                                  GetParam().member));
    EXPECT_EQ(KeyValues().GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(KeyValues().GetInt("language"), 2);
    EXPECT_EQ(KeyValues().GetFloat("volume"), 0.5f);
    EXPECT_FALSE(KeyValues().Has("bad"));
    // Taking the warnings also empties the log, so the check at the end sees only what the second
    // store reports.
    EXPECT_THAT(log.Take(LogType::Warning),
                ElementsAre(AllOf(HasSubstr(file), HasSubstr(GetParam().warning))));

    // The damaged file is kept aside, and the rest is written anew.
    EXPECT_TRUE(Files::Exists(file + ".damaged"));
    // No value has been set; the damage alone makes the store save.
    Step();
    EXPECT_THAT(OnDisk(), Not(HasSubstr("bad")));
    const KeyValueStore next;
    EXPECT_EQ(next.GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(next.GetFloat("volume"), 0.5f);
    EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());
}

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(All, DamagedValueTest, testing::ValuesIn(kDamagedValues),
                         [](auto& info) { return info.param.name; });

TEST_F(KeyValueStoreTest, AFileCutShortKeepsWhatCameBefore) {
    Files::Save(file, R"({"XieYiToggle_0": 1, "language": 2, "bad": [)");
    EXPECT_EQ(KeyValues().GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(KeyValues().GetInt("language"), 2);
    EXPECT_THAT(log.Take(LogType::Warning),
                ElementsAre(HasSubstr(R"(line 1: the value of "bad" cannot be read)")));

    Files::Save(file, "{\n  \"XieYiToggle_0\": 1,\n");
    EXPECT_EQ(KeyValueStore().GetInt("XieYiToggle_0"), 1);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("line 3: the text ends early")));
}

// Until the rest is written anew, as on a full disk or when the game is killed first, the file stays as it
// was.
TEST_F(KeyValueStoreTest, ADamagedValueLosesNothingElseWhenTheRewriteFails) {
    Files::Save(file, "{\n  \"XieYiToggle_0\": 1,\n  \"bad\": tru\n}\n");
    // A save is first written to a draft with this ending. On Linux each write to /dev/full fails
    // for lack of space, so the link makes the save fail before the real file is touched.
    std::filesystem::create_symlink("/dev/full", file + ".saving");
    EXPECT_EQ(KeyValues().GetInt("XieYiToggle_0"), 1);
    Step();  // the one save before the next try, a second on
    EXPECT_EQ(KeyValueStore().GetInt("XieYiToggle_0"), 1);
    // Both stores have also warned of the damaged value, so the disk warning is looked for among
    // others.
    EXPECT_THAT(log.Take(LogType::Warning), Contains(HasSubstr("Disk full")));
}

// A file whose only value is damaged is written anew too, so that the warning is not given at every start.
TEST_F(KeyValueStoreTest, AFileOfOneDamagedValueIsWrittenAnew) {
    Files::Save(file, R"({"bad": tru})");
    EXPECT_FALSE(KeyValues().Has("bad"));
    Step();
    const KeyValueStore next;
    // One warning in all: the first store gave it, and the second found a file without damage.
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("the value of \"bad\" cannot be read")));
}

TEST_F(KeyValueStoreTest, AFileOfNoObjectIsSetAside) {
    Files::Save(file, "\n[1, 2]");
    EXPECT_FALSE(KeyValues().Has("good"));
    EXPECT_THAT(log.Take(LogType::Warning),
                ElementsAre(HasSubstr("line 2: the text is not an object; it has been set aside")));
    EXPECT_TRUE(Files::Exists(file + ".damaged"));
    // Unlike a file with a damaged value, which stays in place until it is rewritten, this one is
    // moved away at once.
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(KeyValueStoreTest, AFailedSaveLeavesTheOldValues) {
    KeyValues().SetInt("count", 1);
    KeyValues().Save();
    std::filesystem::create_symlink("/dev/full", file + ".saving");
    KeyValues().SetInt("count", 2);
    // An explicit Save throws when it fails, whereas a save made by Step only warns.
    EXPECT_THROW(KeyValues().Save(), Error);
    EXPECT_EQ(KeyValueStore().GetInt("count"), 1);
}

// A full disk is retried every second, and told of once for as long as it lasts.
TEST_F(KeyValueStoreTest, ASaveThatKeepsFailingWarnsOnce) {
    const std::string draft = file + ".saving";
    std::filesystem::create_symlink("/dev/full", draft);
    KeyValues().SetInt("count", 1);
    // Five seconds hold several tries, and all but the first fail without a word.
    RunSettled(5);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("Disk full")));

    std::filesystem::remove(draft);
    // Long enough to include the next try, which comes a second after the last.
    RunSettled(1.5);
    EXPECT_EQ(KeyValueStore().GetInt("count"), 1);
    EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());

    std::filesystem::create_symlink("/dev/full", draft);
    KeyValues().SetInt("count", 2);
    RunSettled(3);
    // The success in between ended the first failure, so this one is told of again.
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("Disk full")));
}

// Values of a kind that the store does not write itself: what each reads as, and what a rewrite keeps.
struct OddValue {
    const char* name;
    const char* written;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asText;
    const char* kept = nullptr;  // when it is not as written
};

// A whole number counts as an int however it is written, and then not as a float: 1e3 reads as
// 1000 and GetFloat gives its fallback. 3000000000 is above 2147483647, the largest int, and reads
// as neither.
const OddValue kOddValues[] = {
    {"AWholeFraction", "1.0", 1},
    {"AWholeExponent", "2e0", 2},
    {"ALargerExponent", "1e3", 1000},
    {"AFraction", "0.5", {}, 0.5f},
    {"ABoolean", "true"},
    {"Null", "null"},
    {"AList", "[1, 2]"},
    {"AListOverLines", "[\n    1,\n    2\n  ]"},
    {"TooLargeForAnInt", "3000000000"},
    {"AnIntAsText", R"("7")", {}, {}, "7"},
    {"AFloatOfANumber", R"({"float": 3})", {}, 3.0f},
    {"AFloatOfNoNumber", R"({"float": "x"})"},
    {"AnotherObject", R"({"a": 1, "b": 2})"},
    {"AComment", "1.5 /* loud */", {}, 1.5f, {}, "1.5"},
};

class OddValueTest : public KeyValueStoreTest, public testing::WithParamInterface<OddValue> {};

TEST_P(OddValueTest, ReadsAsWhatItHoldsAndIsKeptAsItStands) {
    const OddValue& odd = GetParam();
    // The text is compared as written, line breaks included, so 1e3 must not come back as 1000.
    // Only the comment after 1.5 is lost.
    const std::string member = fmt::format("\"odd\": {}", odd.kept ? odd.kept : odd.written);
    Files::Save(file, fmt::format("{{\n  \"XieYiToggle_0\": 1,\n  \"odd\": {}\n}}", odd.written));
    EXPECT_TRUE(KeyValues().Has("odd"));
    EXPECT_EQ(KeyValues().GetInt("odd", -1), odd.asInt.value_or(-1));
    EXPECT_EQ(KeyValues().GetFloat("odd", -1), odd.asFloat.value_or(-1));
    EXPECT_EQ(KeyValues().GetString("odd", "none"), odd.asText.value_or("none"));
    // A kind that it is not gives the fallback, with one warning however often it is asked for.
    EXPECT_EQ(KeyValues().GetString("odd", "none"), odd.asText.value_or("none"));
    EXPECT_EQ(KeyValues().GetInt("odd", -1), odd.asInt.value_or(-1));
    // At least two of the three kinds miss for each value, yet the warning is counted by key and
    // comes once.
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("The setting \"odd\" holds")));

    // Through every rewrite.
    for (int round = 0; round < 2; ++round) {
        KeyValues().SetInt("round", round);
        KeyValues().Save();
        EXPECT_THAT(OnDisk(), HasSubstr(member));
        const KeyValueStore next;
        EXPECT_EQ(next.GetInt("XieYiToggle_0"), 1);
        EXPECT_EQ(next.GetInt("odd", -1), odd.asInt.value_or(-1));
        EXPECT_EQ(next.GetFloat("odd", -1), odd.asFloat.value_or(-1));
    }
    KeyValues().SetInt("odd", 4);
    KeyValues().Save();
    EXPECT_THAT(OnDisk(), HasSubstr("\"odd\": 4"));
    // The stores made in the loop gave warnings of their own, which are dropped here.
    log.Take(LogType::Warning);
    EXPECT_FALSE(Files::Exists(file + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(All, OddValueTest, testing::ValuesIn(kOddValues),
                         [](auto& info) { return info.param.name; });

// Bytes around the object cost nothing that can be read.
struct StrayBytes {
    const char* name;
    const char* text;
    const char* warning;
};

// The second case counts a quote and two line breaks as 3 stray bytes. In the fourth the first
// brace belongs to the value of volume and must not be taken for the start of the object.
const StrayBytes kStrayBytes[] = {
    {"OneBeforeTheBrace", "x{\"XieYiToggle_0\": 1, \"language\": 2}",
     "line 1: 1 stray byte before the object"},
    {"SomeLinesBeforeTheBrace", "\"\n\n{\n\"XieYiToggle_0\": 1,\n\"language\": 2\n}",
     "line 1: 3 stray bytes before the object"},
    {"NoOpeningBrace", "\"XieYiToggle_0\": 1,\n\"language\": 2\n}",
     "line 1: the object has lost its opening brace"},
    {"NoBraceBeforeAnObject", "\"volume\": {\"float\": \"0.5\"},\n\"XieYiToggle_0\": 1, \"language\": 2}",
     "line 1: the object has lost its opening brace"},
    {"ABraceTooManyWithin", "{\"XieYiToggle_0\": 1},\n\"language\": 2}",
     "line 1: the object goes on after a closing brace"},
    {"MoreAfterTheEnd", "{\"XieYiToggle_0\": 1, \"language\": 2}\n}x",
     "line 2: there is more after the object's end"},
};

class StrayBytesTest : public KeyValueStoreTest, public testing::WithParamInterface<StrayBytes> {};

TEST_P(StrayBytesTest, CostNothingThatCanBeRead) {
    Files::Save(file, GetParam().text);
    EXPECT_EQ(KeyValues().GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(KeyValues().GetInt("language"), 2);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr(GetParam().warning)));
    // The copy holds the text byte for byte, stray bytes included.
    EXPECT_EQ(Files::ReadText(file + ".damaged"), GetParam().text);
    Step();
    // Called for its wait; the text is not needed.
    OnDisk();
    const KeyValueStore next;
    EXPECT_EQ(next.GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(next.GetInt("language"), 2);
    EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, StrayBytesTest, testing::ValuesIn(kStrayBytes),
                         [](auto& info) { return info.param.name; });

TEST_F(KeyValueStoreTest, AnEarlierDamagedCopyIsKept) {
    for (const char* damaged :
         {R"({"a": 1, "bad": tru})", R"({"a": 2, "bad": fals})", R"({"a": 3, "bad": nul})"}) {
        Files::Save(file, damaged);
        // Each store reads its damaged file, keeps a copy and rewrites the file before the next
        // round replaces it.
        KeyValueStore().Save();
    }
    EXPECT_EQ(Files::ReadText(file + ".damaged"), R"({"a": 1, "bad": tru})");
    EXPECT_EQ(Files::ReadText(file + ".damaged.2"), R"({"a": 2, "bad": fals})");
    EXPECT_EQ(Files::ReadText(file + ".damaged.3"), R"({"a": 3, "bad": nul})");
    EXPECT_EQ(KeyValueStore().GetInt("a"), 3);
    log.Take(LogType::Warning);
}

// The hand-off to the pool: frames go on while the saves every second are written, a save holds the values
// of one moment, Save returns with them on disk, and the store itself reads the newest at once.
TEST_F(KeyValueStoreTest, SavesOnOtherThreadsLetFramesGoOn) {
    // Both values are set in the same round, so a save that mixed two rounds would show a name
    // that does not match the count.
    for (int i = 0; i < 200; ++i) {
        KeyValues().SetInt("count", i);
        KeyValues().SetString("name", fmt::format("ship {}", i));
        EXPECT_EQ(KeyValues().GetInt("count"), i);
        Step(3);
        if (i % 50 == 0) {
            KeyValues().Save();
            // Read without waiting for the queue, because Save must have done so. The comma ends
            // the number, so 15 would not pass for 150.
            EXPECT_THAT(Files::ReadText(file), HasSubstr(fmt::format("\"count\": {},", i)));
        }
    }
    const KeyValueStore saved;
    // The last explicit save was in round 150. How much later the newest saved round is depends on
    // the timed saves, so only a lower bound is certain.
    EXPECT_GE(saved.GetInt("count"), 150);
    EXPECT_EQ(saved.GetString("name"), fmt::format("ship {}", saved.GetInt("count")));
    KeyValues().Save();
    EXPECT_EQ(KeyValueStore().GetInt("count"), 199);
}

}  // namespace
}  // namespace tarn
