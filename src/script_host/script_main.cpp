#include "script_host/script_main.h"

#include "core/registry/game_main.h"
#include "script_host/interpreter/script_domain.h"
#include "script_host/script_init.h"

namespace tarn {

ScriptMain::ScriptMain()
    : appdomain(std::make_shared<ScriptDomain>()),
      scriptEvent(std::make_shared<ScriptEvent>()),
      scriptInit(std::make_shared<ScriptInit>()) {}

ScriptMain::~ScriptMain() = default;

void ScriptMain::OnInit(bool isCSV) {
    scriptInit->Init(appdomain,
                     {this, [this, isCSV] { GameMain::Instance()->StartTask(Delay(this, isCSV)); }});
}

// The entry object's task began to wait first, so it also runs first when one long frame ends both waits.
Task ScriptMain::Delay(Ref<ScriptMain> self, bool isCSV) {
    self->scriptEvent->Init(self->appdomain);
    self->hitfixType = self->appdomain->LoadedTypes();
    co_await Seconds(0.2);
    self->GameStartExecute(isCSV);
}

void ScriptMain::OnDestroy() {
    scriptEvent->OnDestroy();
    scriptInit->OnDestroy();
}

}  // namespace tarn
