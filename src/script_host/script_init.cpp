/*
 * Brings the script assembly from the asset loader into the interpreter domain. Init stores the
 * domain and the callback before it sends the request, since the answer may arrive while that call
 * is still running. OnAssetLoaded fills fs, Execute waits until request and answer have both come
 * by, and Delay then loads the assembly and starts the binding step.
 */
#include "script_host/script_init.h"

#include "core/assets/asset_loader_component.h"
#include "core/registry/game_main.h"
#include "engine/assets/asset.h"
#include "script_host/cipher/shipped_files.h"
#include "script_host/interpreter/script_domain.h"
#include "script_host/script_binding_and_register.h"

namespace tarn {
namespace {

constexpr char kScriptKey[] = "ProjectSet.dll";

}  // namespace

void ScriptInit::Init(std::shared_ptr<ScriptDomain> domain, Action loaded) {
    domain_ = std::move(domain);
    loaded_ = std::move(loaded);
    LoadHotFixAssembly();
}

void ScriptInit::LoadHotFixAssembly() {
    RequireTFWComponent<ILoadAsssetComponent>().LoadAssetAsync(kScriptKey, {this, &ScriptInit::OnAssetLoaded},
                                                               true);
    Execute();
}

void ScriptInit::OnAssetLoaded(const Value& asset) {
    const auto* file = asset.GetObject<TextAsset>();
    if (!file) throw Error("The script \"{}\" is missing, or is not a text asset", kScriptKey);
    Bytes bytes = file->GetBytes();
    try {
        MyTool::ToDecrypt(bytes);
    } catch (const Error& error) {
        throw Error("The script \"{}\" cannot be deciphered: {}", kScriptKey, error.what());
    }
    // Reached only when the deciphering did not throw; after a failure the count in Execute stays
    // short and Delay never starts.
    fs = std::move(bytes);
    Execute();
}

// The request and its answer both arrive here, in either order; the second goes on.
void ScriptInit::Execute() {
    // The old value is compared: the first arrival sees 0, the second sees 1 and starts the task.
    // The counter is never set back, so one object serves one Init.
    if (isExecute++ == 1) GameMain::Instance()->StartTask(Delay(this));
}

Task ScriptInit::Delay(Ref<ScriptInit> self) {
    try {
        self->domain_->LoadAssembly(self->fs);
    } catch (const Error& error) {
        throw Error("The script \"{}\" cannot be loaded: {}", kScriptKey, error.what());
    }
    co_await Seconds(0.1);
    ScriptBindingAndRegister::InitializeInterpreter(self->domain_, self->loaded_);
}

}  // namespace tarn
