/*
 * Fills the registry in a fixed order: the bus, the systems, the components, and last the script's
 * OnInit, which can therefore look up what was registered before it. Suppliers add members at
 * their own places in that order. Register and Find work on exact key types, and the script host
 * is also remembered separately when it passes through Register.
 */
#include "core/registry/tarn_framework.h"

#include "core/assets/load_asset_system.h"
#include "core/assets/ui_asset_loader_component.h"
#include "core/events/enumerator_component.h"
#include "core/events/main_thread_component.h"
#include "core/log/logger.h"
#include "core/log/logger_compoent.h"
#include "core/pools/pool_system.h"
#include "core/pools/reuse_pool_component.h"
#include "core/registry/suppliers.h"
#include "core/scenes/scene_component.h"
#include "core/sound/sound_component.h"
#include "core/timer/timer_component.h"
#include "core/ui/ui_system.h"
#include "engine/base/services.h"
#include "engine/scene/scene_object.h"

namespace tarn {

void TarnFramework::Init(bool isCSV) {
    InitSystem();
    InitComponent(isCSV);
}

// Systems join the bus as they are made, so this is also the order of their handlers.
void TarnFramework::InitSystem() {
    // Comes before the systems because PoolSystem subscribes through EventBus() in its
    // constructor.
    eventSystem = std::make_shared<TFW::EventSystem>();
    NetworkSupplier* network = Provided<NetworkSupplier>();

    RegisterSystem<LoadAssetSystem>(std::make_shared<LoadAssetSystem>());
    if (network) network->AddNetworkSystem(*this);
    RegisterSystem<IUISystem>(std::make_shared<UISystem>());
    if (network) network->AddHttpPostSystem(*this);
    RegisterSystem<PoolSystem>(std::make_shared<PoolSystem>());
}

void TarnFramework::InitComponent(bool isCSV) {
    NetworkSupplier* network = Provided<NetworkSupplier>();
    const auto logSink = std::make_shared<LoggerCompoent>();

    Register(typeid(IEnumeratorComponent), Owner().AddComponent<IEnumeratorComponent>());
    // The host gets its place early, but its OnInit is called from InitializeData, once the
    // remaining components are in place.
    if (auto* script = Provided<ScriptHostSupplier>()) script->AddScriptHost(*this);
    RegisterComponent<IReusePoolComponent>(std::make_shared<ReusePoolComponent>());
    Register(typeid(MainThreadComponent), Owner().AddComponent<MainThreadComponent>());
    if (network) network->AddHttpComponent(*this);
    Register(typeid(ITimerComponent), Owner().AddComponent<TimerComponent>());
    RegisterComponent<ILoggerCompoent>(logSink);
    // The logger and the registry share this one object, so a mode set through the registry also
    // governs the logger's output.
    Logger::UseSink(logSink);
    if (auto* sdk = Provided<SdkSupplier>()) sdk->AddSdkComponent(*this);
    RegisterComponent<ILoadAsssetComponent>(std::make_shared<AssetLoaderComponent>());
    RegisterComponent<IUILoadAsssetComponent>(std::make_shared<UIAssetLoaderComponent>());
    if (network) network->AddNetworkComponent(*this);
    RegisterComponent<TFW::ISceneComponent>(std::make_shared<TFW::SceneComponent>());
    RegisterComponent<TFW::ISoundComponent>(std::make_shared<TFW::SoundComponent>());

    InitializeData(isCSV);
}

void TarnFramework::InitializeData(bool isCSV) {
    if (scriptHost_) scriptHost_->OnInit(isCSV);
}

Object* TarnFramework::Find(const Table& table, const std::type_info& key) {
    // Using find rather than operator[] keeps a lookup from adding an entry, which matters because
    // lookups may come from any thread.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.Get();
}

void TarnFramework::Register(const std::type_info& key, Object& component) {
    Components[key] = &component;
    // The cast finds the host whatever key it is registered under, so forwarding a frame needs no
    // lookup; the latest host registered wins.
    if (auto* host = dynamic_cast<IScriptHost*>(&component)) scriptHost_ = host;
}

}  // namespace tarn
