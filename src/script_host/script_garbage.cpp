/*
 * Finds the registered script host and collects in its interpreter domain, but only once
 * hitfixType shows a loaded script.
 */
#include "script_host/script_garbage.h"

#include "core/registry/game_main.h"
#include "script_host/interpreter/script_domain.h"
#include "script_host/script_main.h"

namespace tarn {

void CollectScriptGarbage() {
    const ScriptMain* script = FindTFWComponent<ScriptMain>();
    if (script && script->hitfixType) script->GetAppDomain().CollectGarbage();
}

}  // namespace tarn
