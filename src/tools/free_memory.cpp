/*
 * Frees memory in stages, with the heap trimmed last so that pages emptied by the earlier stages
 * can be returned too.
 */
#include "tools/free_memory.h"

#include <malloc.h>

#include "core/registry/game_main.h"
#include "engine/assets/builtin_resources.h"
#include "script_host/interpreter/script_domain.h"
#include "script_host/script_main.h"

namespace tarn {

void CollectGarbage() {
    const ScriptMain* host = FindTFWComponent<ScriptMain>();
    // Without a hitfixType the script domain is not touched.
    if (host && host->hitfixType) host->GetAppDomain().CollectGarbage();
    malloc_trim(0);
}

void FreeUnusedMemory() {
    BuiltinResources::ReleaseUnused();
    CollectGarbage();
}

}  // namespace tarn
