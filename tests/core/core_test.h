/*
 * Gives the core tests one recorder, Outside, that plays the script host, its supplier and the hot
 * resources at once. CoreTest provides it before the registry starts; the registry then asks it
 * for a script host and gets the same object back. Calls from the core therefore end up in the
 * object the fixture holds, where Take reads them.
 */
#pragma once

#include "core/assets/hot_resources.h"
#include "core/registry/suppliers.h"
#include "support/framework.h"
#include "support/ui_test.h"

namespace tarn {

// Stands in for everything above the core, and notes what reaches it.
class Outside final : public Object, public IScriptHost, public ScriptHostSupplier, public HotResources {
public:
    void AddScriptHost(TarnFramework& registry) override {
        registry.RegisterComponent<IScriptHost>(Shared<Outside>());
    }
    void OnInit(bool isCSV) override { Note("init {}", isCSV); }
    // Frame callbacks are counted instead of noted, so they don't crowd the list that Take
    // returns.
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lateUpdates; }
    void OnApplicationPause(bool pause) override { Note("pause {}", pause); }
    void OnApplicationFocus(bool focus) override { Note("focus {}", focus); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnChangeCanvasScaler() override { Note("scaler"); }
    void OnUIEvent(int eventID, int instanceID) override { Note("ui {} {}", eventID, instanceID); }

    bool IsNeedUpdate(const std::string& key) const override { return key.ends_with("hot"); }
    bool IsHotMode() const override { return true; }
    Ref<Component> Host() const override { return GameMain::Instance(); }

    // Empties the list as well, so each call returns what came since the one before.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

    int updates = 0, lateUpdates = 0;

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        heard_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::vector<std::string> heard_;
};

class CoreTest : public UiTest {
protected:
    CoreTest() {
        Provide<ScriptHostSupplier>(outside);
        Provide<HotResources>(outside);
    }

    // The registry is started at its first use.
    template <class T>
    T& Get() {
        // A test that needs the state before the start must look at it before its first Get.
        if (!GameMain::Instance()) StartRegistry();
        return RequireTFWComponent<T>();
    }

    const std::shared_ptr<Outside> outside = std::make_shared<Outside>();
};

}  // namespace tarn
