#include "engine/assets/key_value_store.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class KeyValueStoreTest : public EngineTest {
protected:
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

    const KeyValueStore next;
    EXPECT_EQ(next.GetString("name"), "提督\n\"1\"");
    EXPECT_EQ(next.GetInt("level"), -7);
    EXPECT_EQ(next.GetFloat("volume"), 0.1f);
    EXPECT_EQ(next.GetFloat("far"), INFINITY);
    EXPECT_FALSE(next.Has("gone"));
    EXPECT_EQ(next.GetInt("volume", 5), 5);
}

TEST_F(KeyValueStoreTest, ChangesInQuickSuccessionAreSavedWithinASecond) {
    KeyValues().SetInt("count", 1);
    Step();
    KeyValues().SetInt("count", 2);
    Step();
    EXPECT_THAT(Files::ReadText(file), testing::HasSubstr(": 1"));
    Run(1);
    EXPECT_THAT(Files::ReadText(file), testing::HasSubstr(": 2"));
}

struct DamagedValue {
    const char* name;
    const char* member;  // in place of the third line
    const char* warning;
};

const DamagedValue kDamagedValues[] = {
    {"Misspelt", R"("bad": tru,)",
     R"(line 3: the value of "bad" cannot be read: JSON parse error at line 3, column 13)"},
    {"AList", R"("bad": [1, 2],)", R"(line 3: the value of "bad" is of no kind)"},
    {"ABoolean", R"("bad": true,)", R"(line 3: the value of "bad" is of no kind)"},
    {"AFraction", R"("bad": 1.5,)", R"(line 3: the value of "bad" is of no kind)"},
    {"AFloatOfANumber", R"("bad": {"float": 3},)", R"(line 3: the value of "bad" is of no kind)"},
    {"AFloatOfNoNumber", R"("bad": {"float": "x"},)", R"(line 3: the value of "bad" is of no kind)"},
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
    EXPECT_THAT(log.Take(LogType::Warning),
                ElementsAre(AllOf(HasSubstr(file), HasSubstr(GetParam().warning))));

    // The damaged file is kept aside, and the rest is written anew.
    EXPECT_TRUE(Files::Exists(file + ".damaged"));
    Step();
    const KeyValueStore next;
    EXPECT_EQ(next.GetInt("XieYiToggle_0"), 1);
    EXPECT_EQ(next.GetFloat("volume"), 0.5f);
    EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());
}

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
    std::filesystem::create_symlink("/dev/full", file + ".saving");
    EXPECT_EQ(KeyValues().GetInt("XieYiToggle_0"), 1);
    Step();  // the one save before the next try, a second on
    EXPECT_EQ(KeyValueStore().GetInt("XieYiToggle_0"), 1);
    EXPECT_THAT(log.Take(LogType::Warning), Contains(HasSubstr("Disk full")));
}

// A file whose only value is damaged is written anew too, so that the warning is not given at every start.
TEST_F(KeyValueStoreTest, AFileOfOneDamagedValueIsWrittenAnew) {
    Files::Save(file, R"({"bad": tru})");
    EXPECT_FALSE(KeyValues().Has("bad"));
    Step();
    const KeyValueStore next;
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("the value of \"bad\" cannot be read")));
}

TEST_F(KeyValueStoreTest, AFileOfNoObjectIsSetAside) {
    Files::Save(file, "\n[1, 2]");
    EXPECT_FALSE(KeyValues().Has("good"));
    EXPECT_THAT(log.Take(LogType::Warning),
                ElementsAre(HasSubstr("line 2: the text is not an object; it has been set aside")));
    EXPECT_TRUE(Files::Exists(file + ".damaged"));
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(KeyValueStoreTest, AFailedSaveLeavesTheOldValues) {
    KeyValues().SetInt("count", 1);
    KeyValues().Save();
    std::filesystem::create_symlink("/dev/full", file + ".saving");
    KeyValues().SetInt("count", 2);
    EXPECT_THROW(KeyValues().Save(), Error);
    EXPECT_EQ(KeyValueStore().GetInt("count"), 1);
}

// A full disk is retried every second, and told of once for as long as it lasts.
TEST_F(KeyValueStoreTest, ASaveThatKeepsFailingWarnsOnce) {
    const std::string draft = file + ".saving";
    std::filesystem::create_symlink("/dev/full", draft);
    KeyValues().SetInt("count", 1);
    Run(5);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("Disk full")));

    std::filesystem::remove(draft);
    Run(1.5);
    EXPECT_EQ(KeyValueStore().GetInt("count"), 1);
    EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());

    std::filesystem::create_symlink("/dev/full", draft);
    KeyValues().SetInt("count", 2);
    Run(3);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(HasSubstr("Disk full")));
}

}  // namespace
}  // namespace tarn
