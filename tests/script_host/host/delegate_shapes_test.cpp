#include "engine/reflect/type_registry.h"
#include "engine/render/pixel_texture.h"
#include "script_host/adaptors/message_adaptor.h"
#include "support/engine_test.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using DelegateShapeTest = EngineTest;

constexpr std::string_view kScriptTypes = R"(
    class Own {}
    class Message : IMessage {
        public int size;
        public void MergeFrom(Tarn.Protobuf.CodedInputStream input) {}
        public void WriteTo(Tarn.Protobuf.CodedOutputStream output) {}
        public int CalculateSize() => size;
    }
    static object NewOwn() => new Own();
    static IMessage NewMessage(int size) => new Message { size = size };
    static object Pair(object value) => new KeyValuePair<int, object>(4, value);
    static object MessagePair(IMessage value) => new KeyValuePair<int, IMessage>(5, value);
    static Delegate Shape(int index) => shapes[index];
)";

Value New(std::string_view type) {
    return std::shared_ptr<Object>(Types().Get(type).Create());
}

TEST_F(DelegateShapeTest, ActionsOfEveryShapeGetTheirArguments) {
    TestScript script(std::string(kScriptTypes) + R"(
        static object NewScrollerData() => new Tarn.LinearScroller.LinearScrollerData(1, null);
        static string heard;
        static string Heard() => heard;
        static void Hear(params object[] all) => heard = string.Join(" ", all.Select(a => a is Type ? a : a.GetType().Name));
        static Action<A> Of<A>() => a => Hear(a);
        static Action<A, B> Of<A, B>() => (a, b) => Hear(a, b);
        static Delegate[] shapes = {
            new Action(() => Hear()), Of<string>(), Of<bool>(), Of<float>(), Of<int>(), Of<Vector2>(), Of<Vector3>(),
            Of<IMessage>(), Of<Own>(), Of<NativeObject, Own>(), new Action<Type, int, bool>((a, b, c) => Hear(a, b, c)),
            Of<Tarn.ReuseContent.Item>(), Of<SpriteAtlas>(), Of<string, Image>(), Of<Contact>(), Of<Collider>(), Of<Scene>(),
            Of<Tarn.LinearScroller.LinearScrollerData, SceneObject>(), Of<Tarn.SDK.BridgeInfo>(),
            new ScriptBindingAndRegister.DelegateMethod_Object(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_SceneObject(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_Sprite(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_Texture(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_Toggle((a, b) => Hear(a, b)),
            new ScriptBindingAndRegister.DelegateMethod_object(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_object_object((a, b) => Hear(a, b)),
            new ScriptBindingAndRegister.DelegateMethod_object_object_object((a, b, c) => Hear(a, b, c)),
            new ScriptBindingAndRegister.DelegateMethod_BaseEventData(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_PointerEventData(a => Hear(a)),
            new ScriptBindingAndRegister.DelegateMethod_AxisEventData(a => Hear(a)),
        };)");
    SceneObject& object = SceneObject::CreateUi("Widget");
    const auto add = [&](std::string_view type) -> Value { return &object.AddComponent(Types().Get(type)); };
    const Value own = script.Call("NewOwn");

    const std::pair<std::vector<Value>, const char*> cases[] = {
        {{}, ""},
        {{"text"}, "String"},
        {{true}, "Boolean"},
        {{1.5f}, "Single"},
        {{2}, "Int32"},
        {{Vector2(1, 2)}, "Vector2"},
        {{Vector3(1, 2, 3)}, "Vector3"},
        {{script.Call("NewMessage", 1)}, "Message"},
        {{own}, "Own"},
        {{&object, own}, "SceneObject Own"},
        {{ToValue(Types().Get("Sprite")), 1, false}, "Tarn.Sprite Int32 Boolean"},
        {{New("ReuseContent.Item")}, "Item"},
        {{New("SpriteAtlas")}, "SpriteAtlas"},
        {{"name", add("Image")}, "String Image"},
        {{New("Contact")}, "Contact"},
        {{add("Collider")}, "Collider"},
        {{&object.GetScene()}, "Scene"},
        {{script.Call("NewScrollerData"), &object}, "LinearScrollerData SceneObject"},
        {{New("SDK.BridgeInfo")}, "BridgeInfo"},
        {{&object.GetTransform()}, "LayoutRect"},
        {{&object}, "SceneObject"},
        {{New("Sprite")}, "Sprite"},
        {{std::make_shared<PixelTexture>(1, 1)}, "PixelTexture"},
        {{add("Toggle"), true}, "Toggle Boolean"},
        {{Bytes{1}}, "Byte[]"},
        {{1, "two"}, "Int32 String"},
        {{own, 2.0, Colors::kRed}, "Own Double Color"},
        {{New("EventData")}, "EventData"},
        {{New("PointerData")}, "PointerData"},
        {{New("AxisData")}, "AxisData"},
    };
    int index = 0;
    for (const auto& [arguments, heard] : cases) {
        script.Call("Shape", index++).GetShared<DelegateValue>()->Invoke(arguments);
        EXPECT_EQ(script.Call("Heard").ToString(), heard);
    }
}

TEST_F(DelegateShapeTest, FunctionsOfEveryShapeGiveTheirResults) {
    TestScript script(std::string(kScriptTypes) + R"(
        static Func<A, R> Of<A, R>(Func<A, R> function) => function;
        static Delegate[] shapes = {
            new Func<bool>(() => true), new Func<float>(() => 0.5f), new Func<Vector2>(() => Vector2.One), new Func<Vector3>(() => Vector3.One),
            Of((int n) => n > 0), Of((Own a) => a != null), Of((Own a) => 6), new Comparison<object>((a, b) => a == b ? 0 : 1),
            Of((IMessage m) => m.CalculateSize()), Of((IMessage m) => (long)m.CalculateSize()), Of((IMessage m) => m.CalculateSize() / 2f),
            Of((IMessage m) => m.CalculateSize() / 2.0), new Predicate<IMessage>(m => m is Message), Of((IMessage m) => "boxed" as object),
            new Comparison<IMessage>((a, b) => a.CalculateSize() - b.CalculateSize()),
            Of((KeyValuePair<int, object> p) => p.Value is Own), Of((KeyValuePair<int, object> p) => p.Key),
            Of((KeyValuePair<int, IMessage> p) => p.Value is Message),
            new Func<IMessage>(() => NewMessage(8)),
        };)");
    const Value own = script.Call("NewOwn"), message = script.Call("NewMessage", 3);
    const Value pair = script.Call("Pair", own);

    const std::pair<std::vector<Value>, Value> cases[] = {
        {{}, true},
        {{}, 0.5f},
        {{}, Vector2(1)},
        {{}, Vector3(1)},
        {{-1}, false},
        {{own}, true},
        {{own}, 6},
        {{own, own}, 0},
        {{message}, 3},
        {{message}, std::int64_t(3)},
        {{message}, 1.5f},
        {{message}, 1.5},
        {{message}, true},
        {{message}, "boxed"},
        {{message, script.Call("NewMessage", 1)}, 2},
        {{pair}, true},
        {{pair}, 4},
        {{script.Call("MessagePair", message)}, true},
    };
    int index = 0;
    for (const auto& [arguments, result] : cases) {
        EXPECT_EQ(script.Call("Shape", index).GetShared<DelegateValue>()->Invoke(arguments), result) << index;
        ++index;
    }
    const auto factory =
        FromValue<Delegate<std::shared_ptr<Adapt_IMessage::Adaptor>()>>(script.Call("Shape", index));
    EXPECT_EQ(factory()->CalculateSize(), 8);
}

}  // namespace
}  // namespace tarn
