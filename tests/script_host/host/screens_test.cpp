#include "app/wiring/wiring.h"
#include "core/sound/sound_root.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/ui/controls/button.h"
#include "support/engine_test.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using ScriptScreenTest = EngineTest;

TEST_F(ScriptScreenTest, OpensFillsAndAnimatesAScreen) {
    SceneObject& original =
        Build(R"({"name": "Row", "rect": {}, "components": {"SerializableKeyObject": {"data": [
            {"key": "label", "obj": "@Label:Text"}, {"key": "go", "obj": "@Go:Button"}]}},
        "children": [{"name": "Label", "rect": {}, "components": {"Text": {}}},
                     {"name": "Go", "rect": {}, "components": {"Image": {}, "Button": {}}}]})");
    TestScript script(R"cs(
        static SceneObject row;
        static float shown;
        static Button Open(SceneObject original) {
            row = SceneObject.Instantiate(original, SceneObject.CreateUi("List", null).transform);
            var widgets = row.GetComponent<SerializableKeyObject>();
            Expect(widgets.Get<Image>("label"), null);
            Text label = widgets.Get<Text>("label");

            var slider = row.AddComponent<Slider>();
            slider.onValueChanged.AddListener(value => label.text = $"at {value}");
            widgets.Get<Button>("go").onClick.AddListener(() => {
                Tweens.MoveAnchored(row.layoutRect, new Vector2(40, 0), 0.5f).WhenDone(() => slider.value = 0.5f);
                Tweens.ToFloat(() => shown, value => shown = value, 10, 0.5f);
            });
            return row.GetComponentBelow<Button>(true);
        }
        static void Check() {
            Expect(row.Child("Label").GetComponent<Text>().text, "at 0.5");
            Expect(row.layoutRect.anchoredPosition.x, 40f);
            Expect(shown, 10f);
            Expect(string.Join(" ", row.GetComponentsBelow<Graphic>(false).Select(g => g.GetType().Name)), "Text Image");
            Expect(row.Child("Go").GetComponentAbove<Slider>().owner, row);
            Expect(Time.now > 0.5, true);
        })cs");
    script.Call("Open", original).GetObject<Button>()->onClick();
    Run(0.6);
    script.Call("Check");
}

TEST_F(ScriptScreenTest, TheStarterRunsTheSamplesScriptOnceWithoutStartUp) {
    UseSample();
    WireFolders();
    AssetPackages::UseUnpublishedPackages();
    for (int i = 0; i < 2; ++i) Instantiate(*BuiltinResources::Require<Template>("Script/Starter"));
    ASSERT_TRUE(StepUntil([&] { return log.Has("sample started"); }));
    Run(1);
    EXPECT_THAT(log.Lines(), testing::Contains("sample started").Times(1));
    EXPECT_EQ(GetWorld().FindAll<SoundRoot>().size(), 1u);
}

}  // namespace
}  // namespace tarn
