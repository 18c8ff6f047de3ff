#include <fstream>
#include <thread>

#include "app/bindgen/proxy_source.h"
#include "engine/reflect/describe.h"
#include "script_host/bindings/probe_types.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(BindingTest, ValuesCrossBothWays) {
    TestScript script(R"cs(
        enum Own { A, B }
        static void Write(Probe p) {
            p.number = -7; p.wide = 1L << 40; p.exact = 0.1; p.flag = Flag.Red;
            p.text = "海\0😀"; p.rotation = new Quaternion(1, 2, 3, 4); p.color = new Color(0.5f, 0, 1, 0.25f);
            p.table = new[,] { { "a", "b", "c" }, { "d", null, "f" } };
            p.cargo = new Cargo { name = "tea", tons = 4 };
        }
        static void Read(Probe p) {
            Expect($"{p.number} {p.wide} {p.exact} {p.flag} {p.cargo.name}", "-7 1099511627776 0.1 Red tea");
            Expect(p.text, "海\0😀\ufffd"); Expect(p.rotation.w, 4f); Expect(p.color.a, 0.25f);
            Expect(p.table.GetLength(1), 3); Expect(p.table[1, 2], "f");

            foreach (object value in new object[] { null, 1, 2L, 3f, true, "s", (byte)4, Own.B, Vector3.One, p, typeof(Probe), typeof(Own) }) {
                p.any = value;
                Expect(p.any, value);
            }
            var own = new List<Own>();
            p.any = own;
            Expect(p.any == own, true);

            int rest; string words;
            Expect(Probe.Divide(17, 5, out rest, out words), 3); Expect(rest, 2); Expect(words, "divided");
            var bytes = new byte[] { 1, 2, 3 }; Probe.Reverse(bytes); Expect(bytes[0], (byte)3);
            var list = new List<int> { 1, 2 }; Probe.Reverse(list); Expect(list[0], 2);
            Expect(Probe.Count(1, null, "x"), 3);
            Expect(Probe.Tomorrow(new DateTime(2024, 2, 28, 0, 0, 0, DateTimeKind.Utc)), new DateTime(2024, 2, 29));
        })cs");
    const auto probe = std::make_shared<Probe>();
    script.Call("Write", probe);
    EXPECT_EQ(probe->text, std::string("海\0😀", 8));
    EXPECT_EQ(probe->rotation, Quaternion(4, 1, 2, 3));
    EXPECT_EQ(probe->table, (StringTable{2, 3, {"a", "b", "c", "d", "", "f"}}));
    EXPECT_EQ(probe->cargo.tons, 4);
    probe->text += "\xff";
    script.Call("Read", probe);
}

TEST_F(BindingTest, ObjectsKeepTheirIdentityAndTheirTypes) {
    TestScript script(R"cs(
        static void Run() {
            var first = new Probe { next = Probe.Make<Tarn.Sea.@event.Sub>() };
            Expect(first.next == first.next, true);
            Expect(first.draught, 3);
            Expect(Tarn.Sea.IFloatingStatics.Unknown().draught, 9);

            var sub = (Tarn.Sea.@event.Sub)first.next;
            Expect($"{sub.number}{((Probe)sub).number} {sub.Sub_}{sub.Item_}{sub.Twin_}{sub.Twin()}{sub.@lock()}{sub.Say("")}", "20 111211");
            Expect(Probe.Make<Tarn.Sea.@event.Sub.Item>().IsAlive, true);
            Expect(Color_.System, 1);

            var ship = new SceneObject("Ship");
            Transform plain = ship.transform;
            Expect(ship.GetComponent<LayoutRect>(), null);
            Expect(plain.Equals(ship.AddComponent<LayoutRect>()), true);
            SceneEntity.DestroyAtOnce(ship);
            Expect(ship.IsAlive, false);
            Expect(Throws(() => ship.SetActive(true)), "SceneObject.SetActive: The Tarn.SceneObject has been destroyed");
            Throws(() => first.any = ship);
        })cs");
    script.Call("Run");
}

TEST_F(BindingTest, ListsAndMapsStayLive) {
    TestScript script(R"cs(
        static List<long> mine = new List<long> { 1 };
        static Dictionary<string, Flag> myMap = new Dictionary<string, Flag> { { "old", Flag.White } };
        static void Edit(Probe p) {
            p.numbers = new[] { 3, 9 };
            IList<int> live = p.numbers;
            live.Add(1); live.Insert(0, 5); live.Remove(9); live[0]++;
            Expect(string.Join(",", p.numbers), "6,3,1");
            Throws(() => live.RemoveAt(3));
            p.things = new List<string> { "x" };
            p.flags = myMap;
            p.flags["port"] = Flag.Red; p.flags.Remove("old");
            Expect(p.flags.Single().ToString(), "[port, Red]");
            p.kept = mine; p.keptMap = myMap;
        }
        static void Check(Probe p) { Expect(p.kept == mine, true); Expect(mine[1], 2L); Expect(myMap["new"], Flag.Red); })cs");
    const auto probe = std::make_shared<Probe>();
    script.Call("Edit", probe);
    EXPECT_THAT(probe->numbers, ElementsAre(6, 3, 1));
    EXPECT_THAT(probe->things, ElementsAre(Value("x")));
    EXPECT_EQ(probe->flags.at("port"), Flag::Red);

    probe->kept->Insert(1, 2);
    probe->keptMap->Set("new", ToValue(Flag::Red));
    EXPECT_THROW(probe->kept->Get(2), ScriptError);
    EXPECT_THROW(probe->kept->Set(0, "text"), Error);
    script.Call("Check", probe);
}

TEST_F(BindingTest, DelegatesCrossWithTheirIdentity) {
    TestScript script(R"cs(
        static int heard;
        static Flag Pick(int n, string text) => n == text.Length ? Flag.Red : Flag.White;
        static void Hear(Flag flag, Vector2 at) => heard += (int)flag + (int)at.y;
        static void UseNative(Probe from, Probe to) {
            Expect(from.callback(5, ""), Flag.Red);
            Expect(from.callback == from.callback, true);
            to.callback = from.callback;
        }
        static void GiveOwn(Probe p) {
            p.callback = Pick;
            Expect(p.callback, new Func<int, string, Flag>(Pick));
            p.moved.AddListener(Hear);
            p.moved.Invoke(Flag.Red, new Vector2(0, 10));
        }
        static int Leave(Probe p) { p.moved.RemoveListener(Hear); return heard; })cs");
    const auto a = std::make_shared<Probe>(), b = std::make_shared<Probe>();
    a->callback = [](int n, std::string) { return static_cast<Flag>(n); };
    script.Call("UseNative", a, b);
    EXPECT_TRUE(a->callback == b->callback);

    script.Call("GiveOwn", a);
    EXPECT_EQ(a->callback(2, "ab"), Flag::Red);
    a->moved(Flag::White, {0, 100});
    EXPECT_EQ(script.Call("Leave", a), Value(115));
    EXPECT_TRUE(a->moved.IsEmpty());
}

TEST_F(BindingTest, ErrorsCrossAndEndNothing) {
    const auto probe = std::make_shared<Probe>();
    {
        TestScript script(R"cs(
            static Exception thrown = new FormatException("bad chart");
            static Flag Deep(int n, string text) { throw thrown; }
            static void Through(Probe p) { p.callback = Deep; p.Call(); }
            static void Catch(Probe p) {
                int rest; string words;
                try { Probe.Divide(1, 0, out rest, out words); } catch (NativeException e) { p.text = e.Message; }
                try { Through(p); } catch (FormatException e) { Expect(e == thrown, true); }
                var thread = new System.Threading.Thread(() => Throws(() => p.number = 1));
                thread.Start(); thread.Join();
                p.moved.AddListener((flag, at) => p.number++);
            })cs");
        EXPECT_THAT([&] { script.Call("Through", probe); },
                    ThrowsMessage<ScriptError>(AllOf(HasSubstr("System.FormatException: bad chart"),
                                                     HasSubstr("Test.Deep"), HasSubstr("Test.cs:3"),
                                                     HasSubstr("Test.Through"))));
        EXPECT_THAT([&] { script.Call("Through", "a text"); },
                    ThrowsMessage<Error>(HasSubstr("is not a Tarn.Probe")));
        script.Call("Catch", probe);
        EXPECT_EQ(probe->text, "Probe.Divide: no divisor");
        std::thread([&] { EXPECT_THROW(probe->moved(Flag::Red, {}), Error); }).join();
    }
    probe->moved(Flag::Red, {});  // its domain has gone
    EXPECT_EQ(probe->number, 0);
    EXPECT_EQ(probe.use_count(), 1);
}

long ResidentKilobytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * 4;
}

TEST_F(BindingTest, DroppedProxiesAndDelegatesLeaveMemoryFlat) {
    TestScript script(R"cs(
        static void Churn() {
            for (int i = 0; i < 100000; i++) {
                var ballast = new byte[500];
                new Probe().callback = (n, text) => (Flag)ballast[n];
            }
        })cs");
    const auto churn = [&] {
        script.Call("Churn");
        for (int pass = 0; pass < 2; ++pass) script.domain.CollectGarbage();
        return ResidentKilobytes();
    };
    [[maybe_unused]] const long warm = churn();
    [[maybe_unused]] const long later = churn();
    // A few may be kept by stale words on the stack.
    EXPECT_LT(Probe::alive, 20);
    EXPECT_LT(script.domain.ProxyCount(), 20u);
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back
    EXPECT_LT(later - warm, 25'000) << "a round that leaked its delegates would add over 50 MB";
#endif
}

struct Stranger final : Object {};
using GeneratorTest = EngineTest;

TEST_F(GeneratorTest, NamesEachMemberThatUsesAnUndescribedType) {
    Types()
        .DescribeStatic("Harbour")
        .StaticMethod(
            "Visitors", [] { return std::vector<Stranger*>(); }, kBound)
        .StaticMethod(
            "Unbound", [](Stranger&) {}, 0);
    EXPECT_THAT([] { GenerateProxySource(Types()); },
                ThrowsMessage<Error>(testing::MatchesRegex(
                    "Harbour.Visitors cannot be bound: it uses .*Stranger, which is not described")));
}

}  // namespace
}  // namespace tarn
