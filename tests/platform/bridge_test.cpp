/*
 * Checks the two forms bridge settings are read from: a tab-separated table searched by key, and a
 * binary file that WriteInfo makes from XML and ReadInfo reads back. Damaged input has to end in
 * an error, not in half-filled settings.
 */
#include "engine/base/files.h"
#include "platform/bridge/bridge_files.h"
#include "support/engine_test.h"

namespace tarn::SDK::Utility {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BridgeTableTest, TheFirstRowOfTheKeyWins) {
    // Columns count by position, as the heading's names are not those of the fields. The short row
    // does no harm until its own key is asked for, and the carriage return must not end up in the
    // last field.
    const ByteView table = AsBytes(
        "key\tServerUrl\tb\tc\td\te\tf\tg\th\ti\n"
        "short\tonly\n"
        "ios\ts\to\tn\tp\tsp\tv\tid\tsecret\t1\r\n"
        "ios\tlater\t\t\t\t\t\t\t\t\n");

    const auto row = ReadInfo_TXT(table, "ios");
    EXPECT_EQ(row->ToString(),
              "ServerUrl:s,OrderUrl:o,PayNotifyUrl:n,Plat:p,ServerPlat:sp,LVersion:v,GameId:id,GameKey:***,"
              "Encrypt:1");
    // Read from the field, because ToString shows only asterisks for the key.
    EXPECT_EQ(row->GameKey, "secret");
    EXPECT_EQ(ReadInfo_TXT(table, "key"), nullptr);
    EXPECT_EQ(ReadInfo_TXT(table, "io"), nullptr);
    EXPECT_THAT([&] { ReadInfo_TXT(table, "short"); }, ThrowsMessage<Error>(HasSubstr("\"short\"")));
}

class BridgeBytesTest : public testing::Test {
protected:
    void Write(const std::string& xml) {
        Files::Save(folder / "in.xml", xml);
        WriteInfo(folder / "in.xml", output);
    }

    TempFolder folder;
    // Built from `folder`, which must therefore be declared first. The "made" directory does not
    // exist yet, so writing has to create it.
    const std::string output = folder / "made/out.dat";
};

TEST_F(BridgeBytesTest, RoundTripsAndRejectsDamage) {
    // The longest value a field can hold; one of 256 bytes is refused in a later test.
    const std::string longest(255, 'k');
    Write("<BridgeInfo><Other>x</Other><GameKey>" + longest +
          "</GameKey><ServerUrl>http://海/?a&amp;b</ServerUrl><Encrypt>1</Encrypt></BridgeInfo>");
    Bytes bytes = Files::ReadBytes(output);

    const auto info = ReadInfo(bytes);
    EXPECT_EQ(info->ServerUrl, "http://海/?a&b");
    EXPECT_EQ(info->Plat, "");
    EXPECT_EQ(info->GameKey, longest);
    EXPECT_EQ(info->Encrypt, "1");

    // Tries each shorter length, from nothing to one byte less than the whole, so a cut at any
    // point is noticed.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THAT([&] { ReadInfo(ByteView(bytes).first(size)); },
                    ThrowsMessage<Error>(testing::StartsWith(" read info file exception : ")));
    }
    bytes[0] = 'W';
    EXPECT_THAT([&] { ReadInfo(bytes); },
                ThrowsMessage<Error>(
                    testing::StrEq(" read info file exception : bridge info file header is invalid. ")));
}

TEST_F(BridgeBytesTest, TheCodeStartsAgainInEachField) {
    // After the three header bytes come the code 1, 2, 3, 4 and then each field behind its length.
    // The fifth letter, 'e', uses 1 again as the code repeats, and 'p' also uses 1 because a new
    // field starts the code over.
    const Bytes file = {'V',     'y',     'x', 1, 2, 3,       4, 5, 'a' ^ 1, 'b' ^ 2, 'c' ^ 3,
                        'd' ^ 4, 'e' ^ 1, 0,   0, 1, 'p' ^ 1, 0, 0, 0,       0,       0};
    EXPECT_EQ(ReadInfo(file)->ServerUrl, "abcde");
    EXPECT_EQ(ReadInfo(file)->Plat, "p");

    // The last argument limits how many bytes are changed: two become 0 ^ 7 = 7 and the third
    // stays 0.
    EXPECT_EQ(GetXorBytes(Bytes{0, 0, 0}, Bytes{7}, 2), (Bytes{7, 7, 0}));
    EXPECT_THAT([&] { GetXorBytes(file, {}); }, ThrowsMessage<Error>(testing::StrEq("Code is invalid.")));
}

TEST_F(BridgeBytesTest, AFailedWriteLeavesTheOutputAsItWas) {
    EXPECT_THAT([&] { Write("<Other/>"); }, ThrowsMessage<Error>(HasSubstr("读取数据失败")));
    EXPECT_THROW(Write("<BridgeInfo>"), Error);
    EXPECT_THAT([&] { Write("<BridgeInfo><Plat>" + std::string(256, 'p') + "</Plat></BridgeInfo>"); },
                ThrowsMessage<Error>(HasSubstr("Plat")));
    EXPECT_FALSE(Files::Exists(output));

    Files::Save(output, "precious");
    // A root without fields is an error too, and it has to be found before the existing file is
    // touched.
    EXPECT_THROW(Write("<BridgeInfo/>"), Error);
    EXPECT_EQ(Files::ReadText(output), "precious");
}

}  // namespace
}  // namespace tarn::SDK::Utility
