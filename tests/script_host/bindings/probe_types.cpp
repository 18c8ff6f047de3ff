#include "script_host/bindings/probe_types.h"

#include "app/bindgen/proxy_source.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/reflect/describe.h"
#include "script_host/interpreter/script_domain.h"
#include "support/process.h"

namespace tarn {
namespace {

struct SubProbe final : Probe {};
struct Nested final : Object {};
struct Undescribed final : Object, IFloating {
    int Draught() const override { return 9; }
};

void DescribeProbe(TypeRegistry& types) {
    types.DescribeEnum<Flag>("Flag", {{"White", Flag::White}, {"Red", Flag::Red}, {"default", Flag::White}});
    types.Describe<Cargo>("Cargo").Field("name", &Cargo::name, kBound).Field("tons", &Cargo::tons, kBound);
    types.Describe<IFloating>("Sea.IFloating")
        .Property("draught", &IFloating::Draught, kBound)
        .StaticMethod(
            "Unknown", []() -> std::shared_ptr<IFloating> { return std::make_shared<Undescribed>(); },
            kBound);
    types.Describe<Probe, Object, IFloating>("Probe")
        .Constructor<>()
        .Field("number", &Probe::number, kBound)
        .Field("wide", &Probe::wide, kBound)
        .Field("exact", &Probe::exact, kBound)
        .Field("text", &Probe::text, kBound)
        .Field("flag", &Probe::flag, kBound)
        .Field("rotation", &Probe::rotation, kBound)
        .Field("color", &Probe::color, kBound)
        .Field("table", &Probe::table, kBound)
        .Field("any", &Probe::any, kBound)
        .Field("cargo", &Probe::cargo, kBound)
        .Field("next", &Probe::next, kBound)
        .Field("numbers", &Probe::numbers, kBound)
        .Field("things", &Probe::things, kBound)
        .Field("flags", &Probe::flags, kBound)
        .Field("kept", &Probe::kept, kBound)
        .Field("keptMap", &Probe::keptMap, kBound)
        .Field("callback", &Probe::callback, kBound)
        .Field("moved", &Probe::moved, kBound)
        .Method(
            "Call", [](Probe& probe) { return probe.callback(1, ""); }, kBound)
        .StaticMethod(
            "Divide",
            [](int a, int b, int& rest, std::string& words) {
                if (b == 0) throw Error("no divisor");
                rest = a % b;
                words = "divided";
                return a / b;
            },
            kBound)
        .StaticMethod(
            "Reverse", [](Bytes& bytes) { std::ranges::reverse(bytes); }, kBound)
        .StaticMethod(
            "Reverse", [](std::vector<int>& list) { std::ranges::reverse(list); }, kBound)
        .StaticMethod(
            "Count", [](std::vector<Value> all) { return static_cast<int>(all.size()); }, kBound | kVariadic)
        .StaticMethod(
            "Tomorrow", [](DateTime time) { return DateTime{time.ticks + DateTime::kTicksPerDay}; }, kBound)
        .StaticMethod(
            "Make", [](const TypeInfo& type) { return std::shared_ptr<Object>(type.Create()); },
            kBound | kGeneric);
}

// Names that C# would refuse as they stand.
void DescribeAwkward(TypeRegistry& types) {
    const auto one = [](Object&) { return 1; };
    const auto two = [](Object&) { return 2; };
    types.Describe<SubProbe, Probe>("Sea.event.Sub")
        .Property("number", two, kBound)
        .Property("Sub", one, kBound)
        .Property("Item", one, kBound)
        .Property("Twin", one, kBound)
        .Method("Twin", two, kBound)
        .Method("lock", one, kBound)
        .Method(
            "Say", [](Object&, std::string) { return 1; }, kBound)
        .Method(
            "Say", [](Object&, std::string_view) { return 2; }, kBound);
    types.Describe<Nested, Object>("Sea.event.Sub.Item");
    types.DescribeStatic("Color").StaticProperty(
        "System", [] { return 1; }, kBound);
}

}  // namespace

BindingTest::BindingTest() {
    DescribeProbe(Types());
    DescribeAwkward(Types());
    Files::Save(folder / "Proxies.cs", GenerateProxySource(Types()));
    Process compiler({"mcs", "-target:library", "-out:" + folder / "Tarn.dll", folder / "Proxies.cs",
                      std::string(MANAGED_SOURCES) + "/*.cs"});
    if (compiler.Wait() != 0) throw Error("The proxies do not compile:\n{}", compiler.Output());
    Service<InterpreterSettings>().proxyAssembly = folder / "Tarn.dll";
}

}  // namespace tarn
