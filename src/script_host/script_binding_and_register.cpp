#include "script_host/script_binding_and_register.h"

#include "core/registry/game_main.h"
#include "core/ui/startup_failure.h"
#include "script_host/adaptors/adaptors.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn::ScriptBindingAndRegister {
namespace {

// Delegates of every shape cross by one mechanism, and Json.ToObject is part of the proxy assembly, so
// neither needs registering. There is no debugger, and so no debug service to start. A script built against
// other bindings cannot start, and neither can the game.
Task Delay(std::shared_ptr<ScriptDomain> domain, Action loaded) {
    try {
        domain->RegisterBindings();
    } catch (const Error& error) {
        co_return FailStartup(error.what());
    }
    co_await Seconds(0.2);
    try {
        RegisterCrossBindingAdaptors(*domain);
    } catch (const Error& error) {
        co_return FailStartup(error.what());
    }
    co_await NextFrame();
    loaded();
}

}  // namespace

void InitializeInterpreter(std::shared_ptr<ScriptDomain> domain, Action loaded) {
    GameMain::Instance()->StartTask(Delay(std::move(domain), std::move(loaded)));
}

}  // namespace tarn::ScriptBindingAndRegister
