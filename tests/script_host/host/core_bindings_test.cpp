#include "app/wiring/wiring.h"
#include "core/ui/serializable_key_object.h"
#include "engine/reflect/type_registry.h"
#include "support/engine_test.h"
#include "support/framework.h"
#include "support/game_script.h"
#include "support/keyed_assets.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using CoreBindingTest = EngineTest;

// Beside these a script asks for scene objects, and for any engine object.
// clang-format off
constexpr const char* kWidgetTypes[] = {
    "Text", "Image", "Transform", "Button", "RawImage", "GradientText", "LayoutRect", "Slider", "GridLayout",
    "ReuseContent.AdaptiveReuseGrid", "SerializableKeyObject", "ReuseContent.ContentItemGrid", "Toggle",
    "InOrDecreaseSlider", "LegacyAnimation", "TimerControl", "ParticleEmitter", "ScrollView", "VerticalLayout",
    "InputField", "Collider2D", "HorizontalLayout", "ReuseContent.ReuseContentItemGrid", "ToggleGroup",
    "CanvasRenderer", "LanguageText", "Dropdown", "ScrollRectRef", "LinkImageText", "ToggleExpand",
    "LayoutElement", "Canvas", "SignClickSound"};
// clang-format on

TEST_F(CoreBindingTest, TheScriptFetchesEveryKindOfWidgetByKeyAndType) {
    SceneObject& view = SceneObject::CreateUi("View");
    view.SetActive(false);  // the widgets lack their parts, and must not wake
    auto& keys = view.AddComponent<SerializableKeyObject>();
    keys.data.push_back({"view", view});
    std::string fetches;
    for (const char* name : kWidgetTypes) {
        SceneObject& child = SceneObject::CreateUi(name, view.GetTransform());
        keys.data.push_back({name, child.AddComponent(Types().Get(name))});
        fetches += fmt::format("Fetch<Tarn.{0}>(keys, \"{0}\");", name);
    }
    keys.OnFieldsLoaded();

    TestScript script("static void FetchWidgets(SerializableKeyObject keys) {" + fetches + R"cs(}
        static void Fetch<T>(SerializableKeyObject keys, string key) where T : Component {
            Expect(keys.Get<T>(key)?.name, key);
            Expect<object>(keys.Get<NativeObject>(key), keys.Get<T>(key));
            Expect(keys.Get<SceneObject>(key), null);
            Expect(keys.Get<T>("view"), null);
        }
        static void FetchObjects(SerializableKeyObject keys) {
            Expect(keys.Get<SceneObject>("view"), keys.owner);
            Expect(keys.Get<NativeObject>("absent"), null);
            Expect(new SerializableKeyObject().Get<Text>("view"), null);
        })cs");
    script.Call("FetchWidgets", keys);
    script.Call("FetchObjects", keys);
}

TEST_F(CoreBindingTest, TheScriptReachesItsEightServicesAndUsesThem) {
    OfferAssets({{"ProjectSet.dll.bytes", std::string(AsText(EncipheredEntryType("")))},
                 {"Tips.txt", "hello"},
                 {"Port.scene.json", R"({"objects": []})"}});
    WireFolders();
    StartRegistry();
    TestScript script(R"cs(
        static readonly List<string> heard = new List<string>();
        static T Get<T>() where T : class {
            T service = GameMain.Instance.GetTFWComponent<T>();
            if (service == null) throw new Exception($"There is no {typeof(T)}");
            return service;
        }
        static void Begin() {
            Get<IHttpComponent>(); Get<ScriptMain>(); Get<ITimerComponent>();
            Expect(Get<INetworkComponent>().Connected, false);
            Expect(GameMain.Instance.GetTFWComponent<TimerComponent>(), null);
            Get<Tarn.TFW.ISoundComponent>().SetVolume(Tarn.TFW.SoundLayer.BG, 0.25f);
            Expect(SoundRoot.Instance.BG.GetComponent<AudioSource>().volume, 0.25f);

            Get<ILoadAsssetComponent>().LoadAssetAsync("Tips", asset => heard.Add(((TextAsset)asset).text), false);
            Get<IUILoadAsssetComponent>().LoadSprite("Absent", "a", sprite => heard.Add($"sprite {sprite == null}"));
            Get<Tarn.TFW.ISceneComponent>().LoadSceneWithAdd("Port", scene => heard.Add(scene.name));
        }
        static void Check() {
            Expect(string.Join(", ", heard.OrderBy(text => text)), "hello, Port, sprite True");
            Scene port;
            Expect(Get<Tarn.TFW.ISceneComponent>().ContainScene("Port", out port) && port.isLoaded, true);

            LoadHistory history = AssetHandleManager.Instance.loadHistory;
            Expect(history.GetResult("Tips") is TextAsset, true);
            GameMain.Instance.eventSystem.Broadcast((int)Tarn.TFW.EventID.UnloadSpriteAtlas, new[] { "Tips" });
            Expect(history.Contains("Tips"), false);

            var header = new byte[5];
            Utils.Encode32(header, 1, 512);
            Logger.Log(LogColor.red, BitConverter.ToString(header), null, LogColor.lime);
        })cs");
    script.Call("Begin");
    Step(4);
    script.Call("Check");
    EXPECT_TRUE(log.Has("<color=#ff0000ff>Logger -> 00-00-00-02-00,null, lime</color>"));
}

}  // namespace
}  // namespace tarn
