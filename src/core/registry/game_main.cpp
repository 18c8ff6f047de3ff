/*
 * Starts the registry once and passes frame and application events on to the script host, if one
 * is registered. On quitting, the script hears of it before the application is told to quit, and
 * destruction is announced on the bus.
 */
#include "core/registry/game_main.h"

#include "engine/base/application.h"

namespace tarn {

void GameMain::Quit() {
    App().Quit();
}

void GameMain::InitGameMain(bool isCSV) {
    if (isRun) throw Error("The registry has been started already");
    // First, because what is made next finds the bus through Instance().
    isRun = true;
    _main = this;
    Init(isCSV);
}

void GameMain::OnFrame() {
    if (isRun && ScriptHost()) ScriptHost()->OnUpdate();
}

void GameMain::OnLateFrame() {
    if (isRun && ScriptHost()) ScriptHost()->OnLateUpdate();
}

void GameMain::OnPause(bool paused) {
    if (ScriptHost()) ScriptHost()->OnApplicationPause(paused);
}

void GameMain::OnFocus(bool focused) {
    if (ScriptHost()) ScriptHost()->OnApplicationFocus(focused);
}

void GameMain::OnQuit() {
    if (ScriptHost()) ScriptHost()->OnApplicationQuit();
    Quit();
}

void GameMain::OnDestroy() {
    // Without a started registry there is no bus, and nothing is broadcast.
    if (_main && _main->eventSystem) _main->eventSystem->Broadcast(TFW::Application_Exit);
}

TFW::EventSystem& EventBus() {
    return Required(GameMain::Instance()->eventSystem, "The event bus");
}

}  // namespace tarn
