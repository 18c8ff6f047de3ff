/*
 * Describes the script host's classes and its event enum to the reflection registry, then hands on
 * to the adaptors.
 */
#include "script_host/types.h"

#include "engine/reflect/describe.h"
#include "script_host/adaptors/adaptor_types.h"
#include "script_host/script_main.h"
#include "script_host/script_starter.h"

namespace tarn {

void DescribeScriptHostTypes(TypeRegistry& types) {
    // Of ScriptMain only hitfixType is described; another member needs its own entry here.
    types.Describe<ScriptMain, Object>("ScriptMain").Field("hitfixType", &ScriptMain::hitfixType, kBound);
    types.Describe<ScriptStarter, Component>("ScriptStarter");
    // The names are typed by hand, so a new enumerator must be added here too.
    types.DescribeEnum<Script_Event_Type>("Script_Event_Type", {{"UIEvent", Script_Event_Type::UIEvent},
                                                                {"BaseEvent", Script_Event_Type::BaseEvent}});
    DescribeAdaptorTypes(types);
}

}  // namespace tarn
