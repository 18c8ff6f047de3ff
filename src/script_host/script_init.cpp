#include "script_host/script_init.h"

#include "core/assets/asset_loader_component.h"
#include "core/registry/game_main.h"
#include "core/ui/startup_failure.h"
#include "engine/assets/asset.h"
#include "engine/base/strings.h"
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
    // The loader tells why a load failed only in the log, and the player should read it too.
    loadErrors_ = std::make_shared<LoadErrors>();
    loadErrors_->listener.emplace([errors = loadErrors_.get()](const LogEntry& entry) {
        if (entry.type != LogType::Error || !Contains(entry.message, kScriptKey)) return;
        const std::lock_guard lock(errors->mutex);
        errors->last = entry.message;
    });
    RequireTFWComponent<ILoadAsssetComponent>().LoadAssetAsync(kScriptKey, {this, &ScriptInit::OnAssetLoaded},
                                                               true);
    Execute();
}

void ScriptInit::OnAssetLoaded(const Value& asset) {
    std::string loadError;
    if (const auto errors = std::exchange(loadErrors_, {})) {
        errors->listener.reset();
        loadError = errors->last;
    }
    const auto* file = asset.GetObject<TextAsset>();
    if (!file && !loadError.empty()) {
        const std::string prefix = fmt::format("Cannot load \"{}\": ", kScriptKey);
        if (loadError.starts_with(prefix)) loadError.erase(0, prefix.size());
        return FailStartup(
            fmt::format("The script \"{}\" is missing or cannot be read: {}", kScriptKey, loadError));
    }
    if (!file)
        return FailStartup(fmt::format("The script \"{}\" is missing, or is not a text asset", kScriptKey));
    Bytes bytes = file->GetBytes();
    try {
        MyTool::ToDecrypt(bytes);
    } catch (const Error& error) {
        return FailStartup(
            fmt::format("The script \"{}\" cannot be deciphered: {}", kScriptKey, error.what()));
    }
    fs = std::move(bytes);
    Execute();
}

// The request and its answer both arrive here, in either order; the second goes on.
void ScriptInit::Execute() {
    if (isExecute++ == 1) GameMain::Instance()->StartTask(Delay(this));
}

Task ScriptInit::Delay(Ref<ScriptInit> self) {
    try {
        self->domain_->LoadAssembly(self->fs);
    } catch (const Error& error) {
        co_return FailStartup(
            fmt::format("The script \"{}\" cannot be loaded: {}", kScriptKey, error.what()));
    }
    co_await Seconds(0.1);
    ScriptBindingAndRegister::InitializeInterpreter(self->domain_, self->loaded_);
}

}  // namespace tarn
