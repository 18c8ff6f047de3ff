#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/task.h"
#include "engine/reflect/value.h"
#include "script_host/interpreter/script_method.h"

namespace tarn {

class ScriptDomain;

// Declared for the script; no native code uses it.
enum class Script_Event_Type { UIEvent, BaseEvent };

// Holds the script's entry object, "HotFix_Project.Main", and makes every call to it. Until that object
// exists a call does nothing. What the script throws reaches the caller as a ScriptError. The first call of a
// method that the script lacks throws, and later ones do nothing. Main thread only.
class ScriptEvent : public Object {
public:
    enum class Script_MethodType {
        method_OnUpdate,
        method_OnLateUpdate,
        method_OnDestroy,
        method_OnEvent1,
        method_OnEvent2,
        method_OnNetworkReceive,
        method_OnHttpPostReveive,
        method_OnApplicationPause,
        method_OnApplicationFocus,
        method_OnApplicationQuit,
        method_OnUIEvent,
        method_GetStr,
        method_GetTexturePath,
        method_OnChangeCanvasScaler,
        method_SdkCallback,
        method_GameStart,
        method_GameStart_CSV,
        method_GetEmojiConfig,
    };

    // Creates the entry object in the next frame.
    void Init(std::shared_ptr<ScriptDomain> domain);

    void OnUpdate();
    void OnLateUpdate();
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();
    void OnDestroy();
    // Without an object it goes to the script's one-parameter "OnEvent".
    void OnEvent(int eventID, const Value& obj);
    // The body is moved on into the call, which spares a large one its copy.
    void OnNetworkReceive(int cmd, Value obj);
    void OnHttpReceive(int cmd, Value obj);
    void OnUIEvent(int eventID, int instanceID);
    // The id in decimal while there is no entry object.
    std::optional<std::string> OnGetStrInCfg(int id);
    std::optional<StringTable> OnGetEmojiConfig();
    void OnChangeCanvasScaler();
    void SdkCallback(const std::string& key, const std::string& data);
    void MainGameStart(bool isCSV);

    // Null until it has been created.
    const std::shared_ptr<ScriptObject>& EntryObject() const { return Instance_Main; }

private:
    static Task OnHotFixLoaded(Ref<ScriptEvent> self);
    void CreateEntryObject();
    // The method that a forward calls, with its profiler sample begun; null when the call does nothing.
    const ScriptMethod* Begin(std::string_view sample, Script_MethodType key);
    // A forward that drops the script's result, and one that gives it.
    template <class... Args>
    void Forward(std::string_view sample, Script_MethodType key, Args&&... arguments);
    template <class... Args>
    Value Ask(std::string_view sample, Script_MethodType key, const Args&... arguments);
    // OnUpdate and OnLateUpdate, with the frame's time.
    void ForwardFrame(std::string_view sample, Script_MethodType key);

    std::shared_ptr<ScriptDomain> appdomain;
    std::array<ScriptMethod, static_cast<size_t>(Script_MethodType::method_GetEmojiConfig) + 1> methodMap;
    std::shared_ptr<ScriptObject> Instance_Main;
    std::array<bool, std::tuple_size_v<decltype(methodMap)>> reportedMissing{};
    // The two frame calls, once the entry object exists, when they take a float.
    std::array<PreparedCall, 2> frameCalls_;
};

}  // namespace tarn
