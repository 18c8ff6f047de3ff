/*
 * Describes a few types, stores templates, assets and scenes as JSON text among the built-in
 * resources, and checks what comes out when they are instantiated or opened. The first two tests
 * follow references, overrides and ownership through copies of one Ship template. The last two
 * feed in mistakes and compare the messages, which have to lead from the file through the objects
 * to the field. Types have to be described before a text that names them is read, which the
 * fixture's constructor sees to.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/base/strings.h"
#include "engine/reflect/describe.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using namespace testing;

enum class Rig { Sloop, Brig };

struct Gun {
    int range = 0;
    Ref<Transform> mount;
};

struct Crew final : Object {
    int hands = 0;
};

struct Chart final : DataAsset {
    std::map<int, std::string> ports;
};

struct Ship final : Component {
    // Records how many guns are there on waking. The starting value of -1 means that the component
    // has not woken, so 1 proves that the fields were filled in first.
    void OnWake() override { gunsAtWake = std::ssize(guns); }
    void Hail(int times) { hails += times; }

    Rig rig = Rig::Sloop;
    Color flag;
    std::vector<Gun> guns;
    std::shared_ptr<Crew> crew;
    std::shared_ptr<Chart> chart;
    Ref<Ship> consort;
    Ref<SceneObject> boat;
    SceneEvent<> onSighted;
    long gunsAtWake = -1, hails = 0;
};

class SceneFileTest : public EngineTest {
protected:
    // A name that starts with @ points to an object or component, such as the child Bow or the
    // ship's own component, while Chart and Boat without it are resources. The gun is written as a
    // list, which fills the fields in the order described: range 9, then mount.
    SceneFileTest() {
        Types().DescribeEnum<Rig>("Rig", {{"Sloop", Rig::Sloop}, {"Brig", Rig::Brig}});
        Types().Describe<Gun>("Gun").Field("range", &Gun::range).Field("mount", &Gun::mount);
        Types().Describe<Crew, Object>("Crew").Field("hands", &Crew::hands);
        Types().Describe<Chart, DataAsset>("Chart").Field("ports", &Chart::ports);
        Types()
            .Describe<Ship, Component>("Ship")
            .Field("rig", &Ship::rig)
            .Field("flag", &Ship::flag)
            .Field("guns", &Ship::guns)
            .Field("crew", &Ship::crew)
            .Field("chart", &Ship::chart)
            .Field("consort", &Ship::consort)
            .Field("boat", &Ship::boat)
            .Field("onSighted", &Ship::onSighted)
            .Method("Hail", &Ship::Hail);

        BuiltinResources::Add("Chart.asset.json", R"({"type": "Chart", "ports": {"3": "Brest"}})");
        BuiltinResources::Add("Boat.template.json", R"({"name": "Boat"})");
        BuiltinResources::Add("Ship.template.json", R"({"name": "Ship", "components": {"Ship": {
            "rig": "Brig", "flag": "#ff0000", "guns": [[9, "@Bow"]], "crew": {"hands": 40}, "chart": "Chart",
            "boat": "Boat", "onSighted": [{"target": "@.:Ship", "method": "Hail", "argument": 2}]}},
            "children": [{"name": "Bow", "transform": {"position": [0, 0, 4]}}]})");
    }

    // Each call stores its scene under a new number, so a test can open several without one text
    // standing in for another. Opening in Single mode replaces the scene opened before, provided
    // that the new one can be read.
    Scene& Open(const std::string& objects) {
        const std::string path = fmt::format("Sea{}", ++opened_);
        BuiltinResources::Add(path + ".scene.json", R"({"objects": [)" + objects + "]}");
        return BuiltinResources::Require<SceneAsset>(path)->Open(SceneMode::Single);
    }

private:
    int opened_ = 0;
};

TEST_F(SceneFileTest, AnInstanceOwnsItsRecordsSharesItsAssetsAndPointsIntoItself) {
    auto original = BuiltinResources::Require<Template>("Ship");
    Ship& first = Instantiate(*original).Require<Ship>();
    // The second ship is copied from the first instance rather than from the template, so each
    // check on it covers two steps of copying.
    Ship& second = Instantiate(first.Owner()).Require<Ship>();
    // The template's own object must stay asleep, although its instances have woken.
    EXPECT_EQ(original->Root().Require<Ship>().gunsAtWake, -1);
    // With the template let go, the instances must hold for themselves whatever they still need,
    // such as the chart and the boat.
    original.reset();
    BuiltinResources::ReleaseUnused();

    EXPECT_EQ(second.gunsAtWake, 1);
    EXPECT_EQ(second.rig, Rig::Brig);
    // The reference inside the copied record has to lead to the copy's own child, not to that of
    // the first ship.
    EXPECT_EQ(second.guns[0].mount, &second.Child("Bow").GetTransform());
    EXPECT_EQ(second.guns[0].mount->Position().z, 4);
    // A plain Object in a field is copied for each owner, while the DataAsset below stays shared.
    EXPECT_NE(second.crew, first.crew);
    EXPECT_EQ(second.crew->hands, 40);
    EXPECT_EQ(second.chart, first.chart);
    EXPECT_THAT(second.chart->ports, ElementsAre(Pair(3, "Brest")));
    EXPECT_EQ(second.boat->Name(), "Boat");

    // This leaves the listeners that came from the file, so the call still hails with 2, and only
    // on the second ship.
    second.onSighted.RemoveAllListeners();
    second.onSighted();
    EXPECT_EQ(std::pair(first.hails, second.hails), std::pair(0L, 2L));
}

TEST_F(SceneFileTest, ASceneChangesWhatItsTemplatesBringAndRefersForward) {
    // A names B before B has been read, so references can be resolved only once all objects of the
    // scene exist.
    Open(R"({"name": "A", "template": "Ship", "components": {"Ship": {"flag": [0, 0, 1], "consort": "@/B"}},
             "children": [{"name": "Bow", "active": false}]},
            {"name": "B", "template": "Ship"})");
    const Ship& a = SceneObject::Find("A")->Require<Ship>();
    // The scene's Ship entry changes the component from the template instead of adding another,
    // and the child named Bow is matched in the same way.
    EXPECT_EQ(a.GetComponents<Ship>().size(), 1u);
    EXPECT_EQ(a.flag, Colors::kBlue);
    // B keeps the template's red, so A's blue was written to A alone.
    EXPECT_EQ(a.consort->flag, Colors::kRed);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    EXPECT_FALSE(a.Child("Bow").IsActive());
}

TEST_F(SceneFileTest, AMistakeNamesFileObjectAndFieldAndLeavesTheOpenSceneAlone) {
    BuiltinResources::Add("Loop.template.json", R"({"name": "Loop", "template": "Loop"})");
    const Ref<Scene> open = Open(R"({"name": "Old"})");
    // Several texts are valid as JSON and name things that exist, but of the wrong kind: Crew is
    // described yet is no component, and Boat is a template where a chart is expected. Loop would
    // never end if the reader followed it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Shop": {}})", "Shop"},
        {R"("components": {"Crew": {}})", "not a component"},
        {R"("components": {"Ship": {"speed": 1}})", "Ship: speed"},
        {R"("components": {"Ship": {"rig": "Raft"}})", "rig: \"Raft\""},
        {R"("components": {"Ship": {"guns": [{"range": "far"}]}})", "guns: 0: range"},
        {R"("components": {"Ship": {"consort": "@../Nowhere"}})", "consort"},
        {R"("components": {"Ship": {"chart": "Boat"}})", "chart: expected"},
        {R"("components": {"Ship": {"onSighted": [{"target": "@.", "method": "Nope"}]}})", "Nope"},
        {R"("transform": {"position": [1]})", "transform"},
        {R"("layer": 40)", "layer"},
        {R"("template": "Loop")", "refers to itself"},
        {R"("template": 3)", "Van: template: expected a string, found a whole number"},
    };
    for (const auto& [member, complaint] : cases) {
        const auto objects =
            fmt::format(R"({{"name": "Fleet", "children": [{{"name": "Van", {}}}]}})", member);
        EXPECT_THAT([&] { Open(objects); },
                    ThrowsMessage<Error>(
                        AllOf(HasSubstr(".scene.json: Fleet"), HasSubstr("Van"), HasSubstr(complaint))));
    }
    // A failed open in Single mode must not have closed the old scene, nor left its own half-made
    // one among those loaded.
    EXPECT_TRUE(open);
    EXPECT_THAT(GetWorld().LoadedScenes(), SizeIs(2));
}

TEST_F(SceneFileTest, AWrongTypeOutsideAComponentIsNamedToo) {
    // An object whose name is itself the mistake is given by its index, as in objects: 1, whereas
    // a parent that was read correctly is given by name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": 5})", "Odd0.scene.json: objects: expected an array"},
        {R"({"objects": [{"name": "Fleet"}, {"name": 5}]})",
         "Odd1.scene.json: objects: 1: name: expected a string"},
        {R"({"objects": [{"name": "Fleet", "children": [{"name": 7}]}]})",
         "Odd2.scene.json: Fleet: children: 0: name: expected a string"},
        {R"({"type": 5, "ports": {}})", "Odd3.asset.json: type: expected a string"},
    };
    for (int n = 0; const auto& [text, complaint] : cases) {
        // The number goes up with each case and must agree with the file name in the expected
        // message, so the order of the cases matters.
        const std::string path = fmt::format("Odd{}", n++);
        BuiltinResources::Add(path + (Contains(text, "objects") ? ".scene.json" : ".asset.json"), text);
        EXPECT_THAT(
            [&] {
                const auto asset = Service<BuiltinResources>().Load(path);
                // A scene's mistake may come up on loading or only on opening, so both happen
                // inside the checked call. The DataAsset has to fail in Load alone.
                if (const auto scene = std::dynamic_pointer_cast<SceneAsset>(asset))
                    scene->Open(SceneMode::Single);
            },
            ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tarn
