#include "engine/base/files.h"
#include "engine/render/line_renderer.h"
#include "script_host/adaptors/comparer_adaptor.h"
#include "script_host/adaptors/message_adaptor.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using AdaptorTest = EngineTest;

TEST_F(AdaptorTest, AScriptComparerSortsANativeList) {
    TestScript script(R"(
        class ByX : IComparer<object> { public int Compare(object a, object b) => ((Vector3)a).x.CompareTo(((Vector3)b).x); }
        class Derived : ByX {}
        class Lacking : IComparer<object> {
            int IComparer<object>.Compare(object a, object b) => 0;
            public int Compare(object a, object b, object c) => 0;
        }
        class Wide { long CalculateSize() => 1; object Compare(object a, object b) => null; }
        static void Sort(LineRenderer line) => line.points.Sort(new Derived());
        static void SortBadly(LineRenderer line) => line.points.Sort(new Lacking());
        static void Reverse(LineRenderer line) => line.points.Sort((a, b) => b.x.CompareTo(a.x));
        static object NewWide() => new Wide();)");
    auto& line = Spawn<LineRenderer>();
    line.points = {{3, 0, 0}, {1, 1, 0}, {1, 2, 0}};
    script.Call("Sort", line);
    EXPECT_THAT(line.points, ElementsAre(Vector3(1, 1, 0), Vector3(1, 2, 0), Vector3(3, 0, 0)));
    script.Call("Reverse", line);
    EXPECT_EQ(line.points[0].x, 3);

    EXPECT_THAT([&] { script.Call("SortBadly", line); },
                ThrowsMessage<Error>(
                    HasSubstr("can't find the method: Test.Lacking.Compare:"
                              "System.Collections.Generic.IComparer`1[System.Object], paramCount=2")));
    const auto wide = script.Call("NewWide").GetShared<ScriptObject>();
    EXPECT_THAT([&] { Adapt_IMessage::Adaptor(wide).CalculateSize(); },
                ThrowsMessage<Error>(HasSubstr("Invalid cast")));
    EXPECT_THAT([&] { Adaptor_IComparer::Adaptor(wide).Compare(1, 2); },
                ThrowsMessage<Error>(HasSubstr("Null reference")));
}

TEST_F(AdaptorTest, AScriptMessageGoesThroughTheCodedStreams) {
    TestScript script(R"(
        class Ship : IMessage {
            public int id; public string name = ""; public Ship escort;
            public void MergeFrom(Tarn.Protobuf.CodedInputStream input) {
                for (int tag; (tag = input.ReadTag()) != 0;) {
                    if (tag == 8) id = input.ReadInt32();
                    else if (tag == 18) name = input.ReadString();
                    else if (tag == 26) input.ReadMessage(escort = new Ship());
                    else input.SkipLastField();
                }
            }
            public void WriteTo(Tarn.Protobuf.CodedOutputStream output) {
                output.WriteTag(1, Tarn.Protobuf.WireType.Varint); output.WriteInt32(id);
                output.WriteTag(2, Tarn.Protobuf.WireType.LengthDelimited); output.WriteString(name);
                if (escort != null) { output.WriteTag(3, Tarn.Protobuf.WireType.LengthDelimited); output.WriteMessage(escort); }
            }
            public int CalculateSize() => 2 + Tarn.Protobuf.CodedOutputStream.ComputeInt32Size(id)
                + Tarn.Protobuf.CodedOutputStream.ComputeStringSize(name)
                + (escort == null ? 0 : 1 + Tarn.Protobuf.CodedOutputStream.ComputeMessageSize(escort));
        }
        static IMessage Make() => new Ship { id = 300, name = "Tern", escort = new Ship { id = -1 } };
        static string Read(byte[] bytes) {
            var ship = new Ship();
            Tarn.Protobuf.Messages.MergeFrom(ship, bytes);
            return $"{ship.id} {ship.name} {ship.escort.id}";
        })");
    Bytes bytes = Protobuf::ToByteArray(*script.Call("Make").GetShared<Adapt_IMessage::Adaptor>());
    Files::Save(folder / "ship", bytes);
    Process protoc({"sh", "-c", "protoc --decode_raw < \"$0\"", folder / "ship"});
    ASSERT_EQ(protoc.Wait(), 0);
    EXPECT_EQ(protoc.Output(), "1: 300\n2: \"Tern\"\n3 {\n  1: 18446744073709551615\n  2: \"\"\n}\n");

    bytes.insert(bytes.begin(), {0x48, 0x01});  // a field that the script does not know
    EXPECT_EQ(script.Call("Read", bytes), Value("300 Tern -1"));
    bytes.pop_back();
    EXPECT_THAT([&] { script.Call("Read", bytes); }, ThrowsMessage<Error>(HasSubstr("truncated")));
}

TEST_F(AdaptorTest, AScriptIteratorRunsAsATask) {
    TestScript script(R"(
        static TaskHandle task;
        static IEnumerator Inner() { yield return Wait.Seconds(1); Log.Info("inner"); }
        static IEnumerator Outer() {
            Log.Info("first"); yield return null;
            Log.Info("second"); yield return Inner();
            while (true) { Log.Info("again"); yield return 0; }
        }
        static void Start(Component owner) => task = owner.StartTask(Outer());
        static void Stop() => task.Stop();)");
    script.Call("Start", SceneObject::Create("Owner").GetTransform());
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("first"));
    Run(0.9);
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("second"));
    StepBy(0.2);
    script.Call("Stop");
    Step(3);
    EXPECT_THAT(log.Take(LogType::Log), ElementsAre("inner", "again"));
}

TEST_F(AdaptorTest, JsonBuildsScriptObjects) {
    TestScript script(R"cs(
        enum Rig { Sloop, Brig }
        class Ship {
            public string name; public float speed; public Rig rig; public int? crew; public Vector2 at;
            public Ship[] escorts { get; set; }
            public Dictionary<int, List<long>> cargo;
        }
        static void Run() {
            var ship = Json.ToObject<Ship>(@"{""name"": ""Tern"", ""speed"": 7, ""rig"": ""Brig"", ""crew"": null, ""unknown"": [1],
                ""at"": {""y"": 2.5}, ""escorts"": [{""rig"": 1, ""crew"": 4}, null], ""cargo"": {""3"": [5000000000]}}");
            Expect($"{ship.name} {ship.speed} {ship.rig} {ship.crew == null} {ship.at.y} {ship.cargo[3][0]}", "Tern 7 Brig True 2.5 5000000000");
            Expect($"{ship.escorts[0].rig} {ship.escorts[0].crew} {ship.escorts[1] == null}", "Brig 4 True");
            Expect(Throws(() => Json.ToObject<Ship>(@"{""escorts"": [{""speed"": ""fast""}]}")), "The JSON at $.escorts[0].speed is not a System.Single");
            Throws(() => Json.ToObject<Ship>("{"));
        })cs");
    script.Call("Run");
}

}  // namespace
}  // namespace tarn
