/*
 * Provides a supplier that, when asked, makes a new ScriptMain and registers it with the framework
 * it is given; the wiring itself creates no script host.
 */
#include "app/wiring/script_wiring.h"

#include "core/registry/suppliers.h"
#include "core/registry/tarn_framework.h"
#include "engine/base/services.h"
#include "script_host/script_main.h"

namespace tarn {
namespace {

class ScriptMainSupplier final : public ScriptHostSupplier {
    void AddScriptHost(TarnFramework& registry) override {
        registry.RegisterComponent<ScriptMain>(std::make_shared<ScriptMain>());
    }
};

}  // namespace

void WireScriptHost() {
    Provide<ScriptHostSupplier>(std::make_shared<ScriptMainSupplier>());
}

}  // namespace tarn
