#include "engine/assets/key_value_store.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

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

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAside) {
    Files::Save(file, R"({"good": 1, "bad": [)");
    EXPECT_FALSE(KeyValues().Has("good"));
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 1);
    EXPECT_TRUE(Files::Exists(file + ".damaged"));
}

TEST_F(KeyValueStoreTest, AFailedSaveLeavesTheOldValues) {
    KeyValues().SetInt("count", 1);
    KeyValues().Save();
    std::filesystem::create_symlink("/dev/full", file + ".saving");
    KeyValues().SetInt("count", 2);
    EXPECT_THROW(KeyValues().Save(), Error);
    EXPECT_EQ(KeyValueStore().GetInt("count"), 1);
}

}  // namespace
}  // namespace tarn
