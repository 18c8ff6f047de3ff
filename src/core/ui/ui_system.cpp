/*
 * Hands a view's event to the script host as plain integers, or drops it without one.
 */
#include "core/ui/ui_system.h"

#include "core/registry/game_main.h"

namespace tarn {

void UISystem::Tell(UI_Event_Type event, int instanceID) {
    if (IScriptHost* script = GameMain::Instance()->ScriptHost())
        script->OnUIEvent(static_cast<int>(event), instanceID);
}

}  // namespace tarn
