#include "script_host/script_event.h"

#include "core/registry/game_main.h"
#include "core/registry/profiler_sample.h"
#include "core/ui/startup_failure.h"
#include "engine/base/time.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn {
namespace {

using enum ScriptEvent::Script_MethodType;

constexpr std::string_view kEntryType = "HotFix_Project.Main";

struct EntryMethod {
    ScriptEvent::Script_MethodType key;
    std::string_view name;
    size_t parameterCount;
};

// The contract, in the order of its look-ups.
constexpr EntryMethod kContract[] = {
    {method_OnUpdate, "OnUpdate", 1},
    {method_OnLateUpdate, "OnLateUpdate", 1},
    {method_OnDestroy, "OnDestroy", 0},
    {method_OnApplicationPause, "OnApplicationPause", 1},
    {method_OnApplicationFocus, "OnApplicationFocus", 1},
    {method_OnApplicationQuit, "OnApplicationQuit", 0},
    {method_OnEvent1, "OnEvent", 1},
    {method_OnEvent2, "OnEvent", 2},
    {method_OnNetworkReceive, "OnNetworkReceive", 2},
    {method_OnHttpPostReveive, "OnHttpPostReveive", 2},
    {method_OnUIEvent, "OnUIEvent", 2},
    {method_GetStr, "OnGetStrInCfg", 1},
    {method_GetEmojiConfig, "GetEmojiConfig", 0},
    {method_OnChangeCanvasScaler, "OnChangeCanvasScaler", 0},
    {method_SdkCallback, "SdkCallback", 2},
    {method_GameStart, "MainGameStart", 0},
    {method_GameStart_CSV, "MainGameStart_CSV", 0},
};

// A method that declares another result is taken too; what it gives is checked at each call.
ScriptMethod FindReturning(const ScriptType& type, std::string_view name,
                           std::initializer_list<std::string_view> parameters, std::string_view result) {
    const ScriptMethod exact = type.FindMethod(name, parameters, result);
    return exact ? exact : type.FindMethod(name, parameters, "");
}

ScriptMethod Find(const ScriptType& type, const EntryMethod& method) {
    if (method.key == method_GetStr)
        return FindReturning(type, method.name, {"System.Int32"}, "System.String");
    if (method.key == method_GetEmojiConfig) return FindReturning(type, method.name, {}, "System.String[,]");
    return type.FindMethod(method.name, method.parameterCount);
}

[[noreturn]] void ThrowMissing(ScriptEvent::Script_MethodType key) {
    const EntryMethod& method = *std::ranges::find(kContract, key, &EntryMethod::key);
    throw Error("{} has no method {} with {} parameters", kEntryType, method.name, method.parameterCount);
}

template <class T>
std::optional<T> ResultAs(const Value& result, std::string_view method, std::string_view expected) {
    if (const T* held = result.GetIf<T>()) return *held;
    if (result.IsNone()) return std::nullopt;
    throw Error("Invalid cast: {} returned {}, which is not {}", method, result.ToString(), expected);
}

}  // namespace

void ScriptEvent::Init(std::shared_ptr<ScriptDomain> domain) {
    appdomain = std::move(domain);
    GameMain::Instance()->StartTask(OnHotFixLoaded(this));
}

// Without its entry object the script never starts, and neither does the game.
Task ScriptEvent::OnHotFixLoaded(Ref<ScriptEvent> self) {
    co_await NextFrame();
    try {
        self->CreateEntryObject();
    } catch (const Error& error) {
        FailStartup(error.what());
    }
}

void ScriptEvent::CreateEntryObject() {
    const ScriptType type_Main = appdomain->GetType(kEntryType);
    for (const EntryMethod& method : kContract)
        methodMap[static_cast<size_t>(method.key)] = Find(type_Main, method);
    Instance_Main = type_Main.Instantiate();
    Instance_Main->Pin();
    constexpr TypeKind kDelta[] = {TypeKind::Float};
    for (const Script_MethodType key : {method_OnUpdate, method_OnLateUpdate}) {
        const auto index = static_cast<size_t>(key);
        frameCalls_[index] = PreparedCall(methodMap[index], Instance_Main, kDelta);
    }
}

const ScriptMethod* ScriptEvent::Begin(std::string_view sample, Script_MethodType key) {
    if (!Instance_Main) return nullptr;
    ProfilerSample::BeginSample(sample);
    const ScriptMethod& method = methodMap[static_cast<size_t>(key)];
    if (method) return &method;
    // Frame calls come twice a frame: one report says enough.
    if (!std::exchange(reportedMissing[static_cast<size_t>(key)], true)) ThrowMissing(key);
    ProfilerSample::EndSample();
    return nullptr;
}

template <class... Args>
void ScriptEvent::Forward(std::string_view sample, Script_MethodType key, Args&&... arguments) {
    const ScriptMethod* method = Begin(sample, key);
    if (!method) return;
    if constexpr ((std::is_arithmetic_v<std::remove_cvref_t<Args>> && ...)) {
        method->Notify(Instance_Main.get(), std::array<ScriptNumber, sizeof...(Args)>{arguments...});
    } else {
        // A message's body is moved into its value, not copied.
        method->Invoke(Instance_Main.get(),
                       std::array<Value, sizeof...(Args)>{Value(std::forward<Args>(arguments))...});
    }
    ProfilerSample::EndSample();
}

template <class... Args>
Value ScriptEvent::Ask(std::string_view sample, Script_MethodType key, const Args&... arguments) {
    const ScriptMethod* method = Begin(sample, key);
    if (!method) return {};
    Value result =
        method->Invoke(Instance_Main.get(), std::array<Value, sizeof...(Args)>{Value(arguments)...});
    ProfilerSample::EndSample();
    return result;
}

void ScriptEvent::ForwardFrame(std::string_view sample, Script_MethodType key) {
    const float delta = Time::Delta();
    const PreparedCall& call = frameCalls_[static_cast<size_t>(key)];
    if (!call) return Forward(sample, key, delta);
    ProfilerSample::BeginSample(sample);
    call.Notify(std::array<ScriptNumber, 1>{delta});
    ProfilerSample::EndSample();
}

void ScriptEvent::OnUpdate() {
    ForwardFrame("------OnUpdate 0 gc----", method_OnUpdate);
}

void ScriptEvent::OnLateUpdate() {
    ForwardFrame("------OnLateUpdate 0 gc----", method_OnLateUpdate);
}

void ScriptEvent::OnApplicationPause(bool pause) {
    Forward("------OnApplicationPause 0 gc----", method_OnApplicationPause, pause);
}

void ScriptEvent::OnApplicationFocus(bool focus) {
    Forward("------OnApplicationFocus 0 gc----", method_OnApplicationFocus, focus);
}

void ScriptEvent::OnApplicationQuit() {
    Forward("------OnApplicationQuit 0 gc----", method_OnApplicationQuit);
}

void ScriptEvent::OnDestroy() {
    Forward("------OnDestroy 0 gc----", method_OnDestroy);
}

void ScriptEvent::OnEvent(int eventID, const Value& obj) {
    if (obj.IsNone()) {
        Forward("------OnEvent----", method_OnEvent1, eventID);
    } else {
        Forward("------OnEvent----", method_OnEvent2, eventID, obj);
    }
}

void ScriptEvent::OnNetworkReceive(int cmd, Value obj) {
    Forward("------OnNetworkReceive----", method_OnNetworkReceive, cmd, std::move(obj));
}

void ScriptEvent::OnHttpReceive(int cmd, Value obj) {
    Forward("------OnHttpReceive----", method_OnHttpPostReveive, cmd, std::move(obj));
}

void ScriptEvent::OnUIEvent(int eventID, int instanceID) {
    Forward("------OnUIEvent----", method_OnUIEvent, eventID, instanceID);
}

std::optional<std::string> ScriptEvent::OnGetStrInCfg(int id) {
    if (!Instance_Main) return std::to_string(id);
    return ResultAs<std::string>(Ask("------OnGetStrInCfg----", method_GetStr, id), "OnGetStrInCfg",
                                 "a string");
}

std::optional<StringTable> ScriptEvent::OnGetEmojiConfig() {
    return ResultAs<StringTable>(Ask("------OnGetEmojiConfig----", method_GetEmojiConfig), "GetEmojiConfig",
                                 "a two-dimensional string array");
}

void ScriptEvent::OnChangeCanvasScaler() {
    Forward("------OnChangeCanvasScaler----", method_OnChangeCanvasScaler);
}

void ScriptEvent::SdkCallback(const std::string& key, const std::string& data) {
    Forward("------SdkCallback----", method_SdkCallback, key, data);
}

void ScriptEvent::MainGameStart(bool isCSV) {
    Forward("------MainGameStart----", isCSV ? method_GameStart_CSV : method_GameStart);
}

}  // namespace tarn
