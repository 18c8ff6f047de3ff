#include "tools/demos/call_overhead/to_main.h"

#include "core/log/logger.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/web/web_request.h"
#include "script_host/adaptors/adaptors.h"

namespace tarn {
namespace {

// A failure is logged, and whatever arrived is used.
Task Fetch(std::string name, Bytes* into) {
    const auto request = WebRequest::Get(App().StreamingAssetsPath() + name)->Send();
    co_await request;
    if (!request->ErrorText().empty()) Logger::LogError(request->ErrorText());
    *into = request->TakeBody();
}

}  // namespace

Task ToMain::LoadHotFixAssembly() {
    Task assembly = Fetch("/HotFix_Project.dll", &fs);
    co_await std::move(assembly);
    Task symbols = Fetch("/HotFix_Project.pdb", &p);
    co_await std::move(symbols);

    appdomain.LoadAssembly(fs, p);
    appdomain.RegisterBindings();
    RegisterCrossBindingAdaptors(appdomain);
    CreateEntryObject();
}

void ToMain::CreateEntryObject() {
    const ScriptType type_Main = appdomain.GetType("HotFix_Project.Main");
    method_OnUpdate = type_Main.RequireMethod("OnUpdate", 1);
    const ScriptMethod method_SetToMain = type_Main.RequireMethod("SetToMain", 1);
    method_OnExecute = type_Main.RequireMethod("OnExecute", 0);
    method_OnExecute2 = type_Main.RequireMethod("OnExecute2", 0);
    Instance_Main = type_Main.Instantiate();
    method_SetToMain.Invoke(Instance_Main.get(), std::array{Value(this)});
}

void ToMain::OnFrame() {
    const ScriptObject* main = Instance_Main.get();
    if (!main) return;
    // The same call twice: with an argument list made for it, and with one that is written over.
    method_OnUpdate.Invoke(main, std::vector<Value>{Time::Delta()});
    method_OnExecute.Invoke(main);
    s_UpdateParam[0] = Time::Delta();
    method_OnUpdate.Invoke(main, s_UpdateParam);
    Spawn("asd2");
    method_OnExecute2.Invoke(main);
}

void ToMain::Spawn(std::string name) {
    if (!MC_Prefab) MC_Prefab = BuiltinResources::Require<Template>("Models/Architecture/MainCiry");
    Instantiate(*MC_Prefab).SetName(std::move(name));
}

}  // namespace tarn
