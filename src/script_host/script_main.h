#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/registry/script_host.h"
#include "script_host/script_event.h"

namespace tarn {

class ListValue;
class ScriptInit;

// The registry's script host: it owns the interpreter domain, starts the script and forwards to it.
// Reach it with GameMain's GetTFWComponent<ScriptMain>(). Main thread only.
class ScriptMain final : public Object, public IScriptHost {
public:
    ScriptMain();
    ~ScriptMain() override;

    // Loads the script over the next frames, creates its entry object and then starts the game.
    void OnInit(bool isCSV) override;

    void OnUpdate() override { scriptEvent->OnUpdate(); }
    void OnLateUpdate() override { scriptEvent->OnLateUpdate(); }
    void OnApplicationPause(bool pause) override { scriptEvent->OnApplicationPause(pause); }
    void OnApplicationFocus(bool focus) override { scriptEvent->OnApplicationFocus(focus); }
    void OnApplicationQuit() override { scriptEvent->OnApplicationQuit(); }
    void OnChangeCanvasScaler() override { scriptEvent->OnChangeCanvasScaler(); }
    void OnUIEvent(int eventID, int instanceID) override { scriptEvent->OnUIEvent(eventID, instanceID); }
    void OnEvent(int eventID, const Value& obj) { scriptEvent->OnEvent(eventID, obj); }
    void OnNetworkReceive(int cmd, Value obj) { scriptEvent->OnNetworkReceive(cmd, std::move(obj)); }
    void OnHttpReceive(int cmd, Value obj) { scriptEvent->OnHttpReceive(cmd, std::move(obj)); }
    std::optional<std::string> OnGetStrInCfg(int id) { return scriptEvent->OnGetStrInCfg(id); }
    std::optional<StringTable> OnGetEmojiConfig() { return scriptEvent->OnGetEmojiConfig(); }

    ScriptEvent& GetEvent() const { return *scriptEvent; }
    ScriptDomain& GetAppDomain() const { return *appdomain; }

    // Tells the script that it ends and lets go of its bytes. The shell itself never does.
    void OnDestroy();

    // A list of the script's with the reflection types of its domain; null until the script has loaded.
    std::shared_ptr<ListValue> hitfixType;

private:
    static Task Delay(Ref<ScriptMain> self, bool isCSV);
    void GameStartExecute(bool isCSV) { scriptEvent->MainGameStart(isCSV); }

    std::shared_ptr<ScriptDomain> appdomain;
    std::shared_ptr<ScriptEvent> scriptEvent;
    std::shared_ptr<ScriptInit> scriptInit;
};

}  // namespace tarn
