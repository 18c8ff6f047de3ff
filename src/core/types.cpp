/*
 * Registers the framework's registry, event bus, logger and timer types by name, then calls the
 * functions that do the same for loader and screen types. Each Describe function covers one area
 * and writes only to the registry it receives. Lambdas and templates stand between the registry
 * and the C++ functions where an overload must be picked or an argument fixed.
 */
#include "core/types.h"

#include "core/codec/utils.h"
#include "core/log/logger.h"
#include "core/registry/csv2binary_editor.h"
#include "core/registry/network_component.h"
#include "core/timer/timer_component.h"
#include "engine/reflect/describe.h"

namespace tarn {
namespace {

using Bus = TFW::EventSystem;

void DescribeRegistry(TypeRegistry& types) {
    types.Describe<TarnFramework, Component>("TarnFramework")
        .Field("eventSystem", &TarnFramework::eventSystem, kBound)
        .Method(
            "GetTFWComponent",
            [](TarnFramework& registry, const TypeInfo& key) {
                // Turns the TypeInfo the caller passes into the native type that the registry
                // looks components up by. A type without a native counterpart gives null instead
                // of a lookup.
                return key.native ? registry.GetTFWComponent(*key.native) : nullptr;
            },
            kBound | kGeneric);
    // TarnFramework is named as the base, so eventSystem and GetTFWComponent are not listed again;
    // only the two static members are new.
    types.Describe<GameMain, TarnFramework>("GameMain")
        .StaticProperty("Instance", &GameMain::Instance, kBound)
        .StaticMethod("Quit", &GameMain::Quit, kBound);
    types.Describe<CSV2BinaryEditor, Component>("CSV2BinaryEditor");
    types.DescribeEnum<UI_Event_Type>("UI_Event_Type", {{"OnShow", UI_Event_Type::OnShow},
                                                        {"OnHide", UI_Event_Type::OnHide},
                                                        {"OnDestroy", UI_Event_Type::OnDestroy}});

    // Described as an interface without a base. The state of the connection is a property to read,
    // and the actions are methods.
    types.Describe<INetworkComponent>("INetworkComponent")
        .Property("Connected", &INetworkComponent::Connected, kBound)
        .Method("Connect", &INetworkComponent::Connect, kBound)
        .Method("Close", &INetworkComponent::Close, kBound)
        .Method("Send", &INetworkComponent::Send, kBound);
    // Utils is described as a static type, with a function and no instances. The buffer is taken
    // by reference, so Encode32 works on the caller's bytes and not on a copy.
    types.DescribeStatic("Utils").StaticMethod(
        "Encode32", [](Bytes& p, int offset, int l) { return Utils::Encode32(p, offset, l); }, kBound);
}

void DescribeBus(TypeRegistry& types) {
    using namespace TFW;
    // The names are registered without a common prefix, exactly as the enumerators are spelled.
    // The bus methods below take a plain int as the id, so they are not limited to these values.
    types.DescribeEnum<EventID>("TFW.EventID",
                                {{"AssetBundleLoaded", AssetBundleLoaded},
                                 {"AssetLoaded", AssetLoaded},
                                 {"UnloadAssetBundle", UnloadAssetBundle},
                                 {"UnloadAsset", UnloadAsset},
                                 {"UnloadSpriteAtlas", UnloadSpriteAtlas},
                                 {"ON_Network_Connected", ON_Network_Connected},
                                 {"ON_Network_NotConnected", ON_Network_NotConnected},
                                 {"ON_Network_Response_Buffer", ON_Network_Response_Buffer},
                                 {"ON_Network_Request_Send_Buffer", ON_Network_Request_Send_Buffer},
                                 {"ON_Network_Request_Send_Begin", ON_Network_Request_Send_Begin},
                                 {"ON_Network_Request_Send_End", ON_Network_Request_Send_End},
                                 {"ON_Network_Close", ON_Network_Close},
                                 {"Close_Network", Close_Network},
                                 {"Http_Post_Reveive", Http_Post_Reveive},
                                 {"Http_Post_Send", Http_Post_Send},
                                 {"Application_Exit", Application_Exit},
                                 {"PLAY_SOURCE", PLAY_SOURCE}});

    // Handlers are registered and removed in the one form Handler1, while Broadcast can be called
    // with no, one or two values. The three overloads share a name and are told apart by the
    // number of arguments; each lambda settles which C++ overload is called.
    types.Describe<Bus, Object>("TFW.EventSystem")
        .Constructor<>()
        .Method(
            "RegisterEvent", [](Bus& bus, int id, Bus::Handler1 handler) { bus.RegisterEvent(id, handler); },
            kBound)
        .Method(
            "UnRegisterEvent",
            [](Bus& bus, int id, Bus::Handler1 handler) { bus.UnRegisterEvent(id, handler); }, kBound)
        .Method(
            "Broadcast", [](Bus& bus, int id) { bus.Broadcast(id); }, kBound)
        .Method(
            "Broadcast", [](Bus& bus, int id, const Value& obj) { bus.Broadcast(id, obj); }, kBound)
        .Method(
            "Broadcast",
            [](Bus& bus, int id, const Value& obj, const Value& obj2) { bus.Broadcast(id, obj, obj2); },
            kBound);
}

// The level is a template argument, so each level gives a function of its own whose address can be
// registered. The caller supplies just the colour and the values.
template <LogType level>
void LogIn(LogColor color, const std::vector<Value>& objs) {
    Logger::Write(level, color, objs);
}

// The form without a colour. It differs from LogIn only in fixing white, and both end in the same
// Logger::Write.
template <LogType level>
void LogInWhite(const std::vector<Value>& objs) {
    Logger::Write(level, LogColor::white, objs);
}

// Log and LogWarning are each registered twice, with and without a leading colour, and LogError
// only without. The flag kVariadic goes with the functions that take their values as one vector.
void DescribeLogger(TypeRegistry& types) {
    using enum LogColor;
    // clang-format off
    types.DescribeEnum<LogColor>("LogColor", {
        {"cyan", cyan}, {"black", black}, {"blue", blue}, {"brown", brown}, {"darkblue", darkblue},
        {"magenta", magenta}, {"green", green}, {"grey", grey}, {"lightblue", lightblue}, {"lime", lime},
        {"maroon", maroon}, {"navy", navy}, {"olive", olive}, {"orange", orange}, {"purple", purple},
        {"red", red}, {"silver", silver}, {"teal", teal}, {"white", white}, {"yellow", yellow}});
    // clang-format on
    types.DescribeStatic("Logger")
        .StaticMethod("Log", &LogInWhite<LogType::Log>, kBound | kVariadic)
        .StaticMethod("Log", &LogIn<LogType::Log>, kBound | kVariadic)
        .StaticMethod("LogWarning", &LogInWhite<LogType::Warning>, kBound | kVariadic)
        .StaticMethod("LogWarning", &LogIn<LogType::Warning>, kBound | kVariadic)
        .StaticMethod("LogError", &LogInWhite<LogType::Error>, kBound | kVariadic);
}

void DescribeTimers(TypeRegistry& types) {
    // The arguments are the interval, the function and how often it may fire, where 0 means no
    // limit. A task made with (2, f, 3) comes due once its tick exceeds 2 and fires f three times
    // at most. Just the constructor is described, so the tick and the count are not offered by
    // name.
    types.Describe<TimerAction, Object>("TimerAction").Constructor<float, Action, int>();
    // The methods for permanent tasks are not described, so by name only repeating tasks and
    // time-outs can be added or removed. RemoveALL reaches further: in TimerComponent it empties
    // the permanent list too.
    types.Describe<ITimerComponent, Component>("ITimerComponent")
        .Method("AddTask", &ITimerComponent::AddTask, kBound)
        .Method("RemoveTask", &ITimerComponent::RemoveTask, kBound)
        .Method("AddTimeOutDo", &ITimerComponent::AddTimeOutDo, kBound)
        .Method("RemoveTimeOutDo", &ITimerComponent::RemoveTimeOutDo, kBound)
        .Method("RemoveALL", &ITimerComponent::RemoveALL, kBound);
    // Adds only the name and the base; calls go through the interface's virtual methods.
    types.Describe<TimerComponent, ITimerComponent>("TimerComponent");
}

}  // namespace

// The areas are described one after another in a fixed order, with the screen types last. A new
// area in this file needs its own call here, since the helpers above are local to the file.
void DescribeCoreTypes(TypeRegistry& types) {
    DescribeRegistry(types);
    DescribeBus(types);
    DescribeLogger(types);
    DescribeTimers(types);
    DescribeCoreLoaderTypes(types);
    DescribeCoreScreenTypes(types);
}

}  // namespace tarn
