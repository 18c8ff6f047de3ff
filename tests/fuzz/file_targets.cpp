// The targets that read a stream or a file and need no scene.

#include "app/serve/served_frame.h"
#include "core/assets/asset_info.h"
#include "engine/assets/workbook.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "fuzz/fuzz_target.h"
#include "net/framing/framing_system.h"
#include "platform/bridge/bridge_files.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/remote_config.h"
#include "startup/hot_update/res_paths.h"
#include "startup/hot_update/version_list.h"
#include "startup/launch/config_info.h"
#include "startup/unzip/extraction.h"
#include "support/process.h"

namespace tarn {
namespace {

// Gives the input to every reader, and refuses it when all of them do.
void TryEach(std::initializer_list<std::function<void()>> readers) {
    // Counts refusals instead of stopping at the first success, so that each reader sees the input
    // even after another has taken it. If three of four readers throw an Error, refusals is 3 and
    // the input still passes as taken. Any other exception is not caught here and leaves for the
    // caller at once.
    size_t refusals = 0;
    for (const auto& read : readers) {
        try {
            read();
        } catch (const Error&) {
            ++refusals;
        }
    }
    if (refusals == readers.size()) throw Error("No reader took it");
}

// However the stream is cut, the client must find the frames that the server's own code finds.
class Frames final : public FuzzTarget {
    // The client's side of the comparison: it keeps what FramingSystem delivers as ServedFrame,
    // the server's own type, so that Feed can compare the two lists directly.
    struct Listener final : FramingSystem {
        void Deliver(PacketFrame frame) override {
            heard.push_back({frame.id, std::string(AsText(frame.body))});
        }
        void OnOutOfStep() override { outOfStep = true; }

        std::vector<ServedFrame> heard;
        // Once set it stays set, and Feed stops handing over pieces.
        bool outOfStep = false;
    };

    std::vector<std::string> Seeds() override {
        // Three frames back to back in a single stream: a plain one, one with a negative id and an
        // empty body, and one of 300 bytes, more than a single byte can count.
        return {ServedFrame{1001, "Captain"}.Encode() + ServedFrame{-2, ""}.Encode() +
                ServedFrame{512, std::string(300, 'x')}.Encode()};
    }
    std::vector<std::string> Words() override {
        return {ServedFrame{}.Encode(), ServedFrame{7, "body"}.Encode()};
    }

    void Feed(const std::string& input) override {
        Listener listener;
        // The cuts are seeded from the input itself, so feeding a kept input again cuts it in the
        // same places.
        std::minstd_rand random(std::hash<std::string>()(input));
        for (size_t at = 0, size; at < input.size() && !listener.outOfStep; at += size) {
            // The shift is by 0 to 9, so the bound runs from 2 to 1024 and a piece has 0 to 1023
            // bytes. Small pieces are as likely as large ones. An empty piece is handed over too,
            // and the loop then draws again. A size beyond the end is harmless, because substr
            // stops at the end.
            size = random() % (2 << random() % 10);
            listener.StickPackage(ToBytes(input.substr(at, size)), 0);
        }

        // Take removes each frame from the front of rest, so what is left afterwards is the
        // unfinished tail.
        std::vector<ServedFrame> expected;
        std::string_view rest = input;
        try {
            while (const auto frame = ServedFrame::Take(rest)) expected.push_back(*frame);
        } catch (const std::exception&) {
            // Where the server's code throws on a frame, the client must have noticed as well. The
            // frames before that point stay in expected and are still compared below.
            EXPECT_TRUE(listener.outOfStep);
        }
        EXPECT_EQ(listener.heard, expected);
        // Refused only after the comparison, so that a broken stream has its good frames checked
        // too. The pending size is compared only for a stream that stayed in step.
        if (listener.outOfStep) throw Error("Out of step");
        EXPECT_EQ(listener.PendingSize(), rest.size());
    }
};

// What start-up fetches besides packages: the version lists, both configurations and the path table.
class Lists final : public FuzzTarget {
    std::vector<std::string> Seeds() override {
        const std::string list = Files::ReadText(SamplePath("content/tarn/Android/1.0/") + kRemoteListFile);
        std::vector<std::string> seeds = SampleFiles("config", "Config.json");
        seeds.insert(seeds.end(), {list, SplitLines(list)[0], FormatVideoList(ParseVersionList(list)),
                                   SampleFiles("packages", "Config_ResPath.txt").at(0)});
        return seeds;
    }
    std::vector<std::string> Words() override {
        return {"../", "/",   "\\\\", "./", "..", "C:",           "\\u0000", "\\ud800", "\r\n",
                "\t",  "{0}", "{9}",  "{",  "[",  "\xEF\xBB\xBF", "null",    "/*"};
    }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        // ChangeJson falls back to changing bytes when the input is not JSON, so it serves the
        // plain lists as well as the configurations.
        return mutator.ChangeJson(input);
    }

    // An entry's name must not lead out of the folder it is joined to. "a/../b" becomes
    // "/inside/b" and passes; "../b" becomes "/b" and fails. The check works on the text alone and
    // touches no disk.
    static void Check(const std::vector<AssetInfo>& list) {
        for (const AssetInfo& entry : list) {
            EXPECT_THAT(Files::Path("/inside/" + entry.name).lexically_normal().string(),
                        testing::StartsWith("/inside/"));
        }
        // The list is compared with its own written form, not with the input, which may spell the
        // same entries differently. Without EXPECT_NO_THROW, an Error from the second parse would
        // reach TryEach and count as an ordinary refusal.
        const std::string written = FormatVersionList(list);
        EXPECT_NO_THROW(EXPECT_EQ(FormatVersionList(ParseVersionList(written)), written));
    }

    void Feed(const std::string& input) override {
        // Kept out of TryEach: its success does not count towards taking the input, and an Error
        // from it would end Feed before the other readers run.
        ParseResPathTable(input);
        TryEach({[&] { Check(ParseVersionList(input)); }, [&] { Check(ParseVideoList(input)); },
                 [&] { RemoteConfig::Parse(input, "http://127.0.0.1/tarn/", false); },
                 [&] { ConfigInfo::Parse(input); }});
    }
};

class Bridge final : public FuzzTarget {
    std::vector<std::string> Seeds() override {
        const std::string xml =
            "<?xml "
            "version=\"1.0\"?><BridgeInfo><ServerUrl>http://海/?a&amp;b</ServerUrl><Plat><![CDATA[p]]></Plat>"
            "<GameKey>key</GameKey><Encrypt>1</Encrypt></BridgeInfo>";
        // Written out here, because WriteInfo picks a random code.
        const std::string scrambled =
            std::string("Vyx\1\2\3\4\5`````") + std::string(2, '\0') + "\1q" + std::string(5, '\0');
        // The zero bytes of the second seed are added by count, because a string made from a
        // literal ends at its first zero.
        return {xml, scrambled, SampleFiles("config", "BridgeInfo.txt").at(0)};
    }
    std::vector<std::string> Words() override {
        return {"\t",  "\r\n", "\nandroid_pre", "<GameId>",      "</GameId>",
                "<a>", "&#0;", "&#x110000;",    "<!DOCTYPE a [", "\xFF\xFE"};
    }

    void Feed(const std::string& input) override {
        using namespace SDK::Utility;
        // The results are thrown away; only what the readers or ToString throw matters here.
        TryEach({[&] { Required(ReadInfo_TXT(AsBytes(input), "android_pre"), "row").ToString(); },
                 [&] { Required(GetBridgeInfoWithContent(input), "document").ToString(); },
                 [&] { ReadInfo(ToBytes(input))->ToString(); }});
    }
};

// Extraction. A name has no checksum, so changes to it get through.
class Archives final : public FuzzTarget {
    std::vector<std::string> Seeds() override {
        WriteZip(folder / "seed.zip", {{"aa/bb/c.txt", ToBytes(std::string(3000, 'c'))},
                                       {"aa/", {}},
                                       {"empty", {}},
                                       {"海.bin", ToBytes("sea")}});
        return {Files::ReadText(folder / "seed.zip")};
    }
    // The words with PK are the signatures that open a zip file's records.
    std::vector<std::string> Words() override {
        return {"../", "..\\", "/", "PK\1\2", "PK\3\4", "PK\5\6", "PK\6\6", "PK\6\7"};
    }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        return mutator.ChangeInPlace(input);
    }

    void Feed(const std::string& input) override {
        // Files left by the previous input would otherwise be listed and judged below.
        std::filesystem::remove_all(folder / "unzip");
        // The target lies three folders deep so that an escape stays in view: "../x" would land in
        // unzip/a/b/x and "../../../x" in unzip/x, both of which the listing below finds.
        Extraction run(WriteQuickly(folder / "input.zip", input), folder / "unzip/a/b/target");
        Extractor extractor(run);
        // The condition is tested after the writing, so the last batch, for which ReadBatch
        // returns false, is still written out.
        for (bool more = true; more;) {
            more = extractor.ReadBatch(1000);
            while (extractor.WriteNext()) {
            }
        }
        EXPECT_THAT(ListFiles(folder / "unzip"), testing::Each(testing::StartsWith("a/b/target/")));
        // This holds both ways: a run without an error must reach 10000, and one with an error
        // must not. The error is then thrown, since the extraction reports it as text.
        EXPECT_EQ(run.Progress() == 10000, run.ErrorInfo().empty());
        if (!run.ErrorInfo().empty()) throw Error(run.ErrorInfo());
    }
};

// An input is the parts of the file, between form feeds, so that no checksum stops a change.
class Workbooks final : public FuzzTarget {
    // The five parts follow the order of the names in Feed. The relationships must lead to those
    // names: from b/book.xml, "../one.xml" is one.xml and "t.xml" is b/t.xml.
    std::vector<std::string> Seeds() override {
        return {
            R"(<R><Relationship Id="a" Type="x/officeDocument" Target="/b/book.xml"/></R>)"
            "\f"
            R"(<R><Relationship Id="s" Target="../one.xml"/><Relationship Id="t" Type="x/sharedStrings" Target="t.xml"/></R>)"
            "\f"
            R"(<x:workbook><x:sheets><x:sheet name="One" r:id="s"/></x:sheets></x:workbook>)"
            "\f"
            R"(<sst><si><t>舰队_x000D_</t></si><si><r><t>Fl</t></r><r><t>eet</t></r></si></sst>)"
            "\f"
            R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>1</v></c><c t="b"><v>0</v></c><c><v>1.10</v></c></row>)"
            R"(<row><c r="AB2" t="inlineStr"><is><t>a&amp;b</t></is></c><c t="str"><v>_x005F_</v></c></row></sheetData></worksheet>)"};
    }
    // XFD and 1048576 are the last column and row of an Excel sheet. In the seed, id "s" leads to
    // the worksheet and "t" to the shared strings, so the last sheet word presents the wrong part
    // as a sheet.
    std::vector<std::string> Words() override {
        return {"_xD800_",
                "_x0000_",
                "_x",
                "ZZZZZZZ",
                "XFD",
                "1048576",
                "../",
                ":",
                "&#0;",
                "<row/>",
                "<c><v>7</v></c>",
                "<si/>",
                R"(<sheet id="s"/>)",
                R"(<sheet id="t"/>)",
                "<!DOCTYPE a [<!ENTITY b 'c'>]>"};
    }

    void Feed(const std::string& input) override {
        const std::string names[] = {"_rels/.rels", "b/_rels/book.xml.rels", "b/book.xml", "b/t.xml",
                                     "one.xml"};
        const std::vector<std::string> parts = Split(input, "\f");
        std::map<std::string, Bytes> entries;
        // Parts beyond the fifth are dropped, and missing ones leave their files out of the
        // archive: "A\fB" gives only the two relationship files.
        for (size_t i = 0; i < std::min(parts.size(), std::size(names)); ++i)
            entries[names[i]] = ToBytes(parts[i]);
        std::filesystem::remove(folder / "input.xlsx");
        WriteZip(folder / "input.xlsx", entries);

        for (const Sheet& sheet : ReadWorkbook(folder / "input.xlsx")) {
            for (const auto& [row, cells] : sheet.rows) {
                EXPECT_TRUE(row >= 0 && row < sheet.RowCount());
                // Cells are ordered by column, so the first and the last bound all those between.
                EXPECT_TRUE(cells.begin()->first >= 0 && cells.rbegin()->first < sheet.columnCount);
            }
        }
    }
};

}  // namespace

std::vector<std::string> SampleFiles(const std::string& folder, std::string_view ending) {
    // The ".." is resolved in the text, so the path works even where the folder before it does not
    // exist.
    const std::string root = Files::Path(SamplePath("../sample-source/" + folder)).lexically_normal();
    std::vector<std::string> contents;
    for (const std::string& name : ListFiles(root)) {
        const std::string path = root + "/" + name;
        if (name.ends_with(ending) && FileSize(path) < 16 * 1024) contents.push_back(Files::ReadText(path));
    }
    // Sorted by content, so that callers taking the first one get the same seed whatever order the
    // disk lists.
    std::ranges::sort(contents);
    return contents;
}

// The names also serve as test names, so they must be letters, digits or underscores. They name
// the folders of kept cases too, so renaming a target parts it from its cases.
std::vector<FuzzEntry> FileTargets() {
    return {{"frames", 5000, MakeTarget<Frames>},
            {"lists", 2000, MakeTarget<Lists>},
            {"bridge", 5000, MakeTarget<Bridge>},
            {"archives", 1000, MakeTarget<Archives>},
            {"workbooks", 1000, MakeTarget<Workbooks>}};
}

}  // namespace tarn
