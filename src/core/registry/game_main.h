#pragma once

#include "core/registry/tarn_framework.h"

namespace tarn {

// The one host of the registry. It forwards frames and the application's events to the script.
class GameMain final : public TarnFramework {
public:
    // Empty before InitGameMain.
    static Ref<GameMain> Instance() { return _main; }
    static void Quit();

    // Starts the registry. A second call is an error.
    void InitGameMain(bool isCSV);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    static inline Ref<GameMain> _main;
    bool isRun = false;
};

// The started registry's component under the key T; null before the start, or when there is none.
template <class T>
T* FindTFWComponent() {
    const Ref<GameMain> main = GameMain::Instance();
    return main ? main->GetTFWComponent<T>() : nullptr;
}

// The same, with an error instead of null.
template <class T>
T& RequireTFWComponent() {
    T* component = FindTFWComponent<T>();
    if (!component) throw Error("The registry holds no {}", ReadableName(typeid(T)));
    return *component;
}

// The started registry's bus; an error before the start.
TFW::EventSystem& EventBus();

}  // namespace tarn
