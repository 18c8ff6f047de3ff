#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn {

class Template;

// Produces calls into the interpreter every frame, for a profiler to look at. It runs "HotFix_Project.dll" of
// the streaming assets, with its symbols, in a domain of its own.
class ToMain final : public Component {
public:
    // For the test script: an instance of the template, named "asd3".
    void CreateGO() { Spawn("asd3"); }

private:
    void OnStart() override { StartTask(LoadHotFixAssembly()); }
    void OnFrame() override;
    void OnDestroy() override { fs = p = {}; }

    Task LoadHotFixAssembly();
    void CreateEntryObject();
    void Spawn(std::string name);

    ScriptDomain appdomain;
    Bytes fs, p;  // the assembly and its symbols
    ScriptMethod method_OnUpdate, method_OnExecute, method_OnExecute2;
    std::shared_ptr<ScriptObject> Instance_Main;
    std::shared_ptr<Template> MC_Prefab;
    std::array<Value, 1> s_UpdateParam{1.0f};  // the reused argument list
};

}  // namespace tarn
