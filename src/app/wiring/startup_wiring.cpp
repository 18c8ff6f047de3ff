/*
 * Lets the core put its questions to start-up through two provided objects, which hold no data and
 * look up GameRoot or ResHotUpdate at each call.
 */
#include "app/wiring/startup_wiring.h"

#include "core/assets/hot_resources.h"
#include "core/log/logger.h"
#include "engine/base/services.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/game_root.h"

namespace tarn {
namespace {

class SwitchOfGameRoot final : public LogSwitch {
public:
    bool EnableLog() const override { return GameRoot::EnableLog(); }
};

class ResourcesOfHotUpdate final : public HotResources {
public:
    bool IsNeedUpdate(const std::string& key) const override {
        // While there is no ResHotUpdate, no key needs an update; hot mode is then off as well.
        return ResHotUpdate::Instance() && ResHotUpdate::Instance()->IsNeedUpdate(key);
    }
    bool IsHotMode() const override { return ResHotUpdate::Instance() && ResHotUpdate::Instance()->hotMode; }
    Ref<Component> Host() const override { return ResHotUpdate::Instance(); }
};

}  // namespace

void WireStartup() {
    Provide<LogSwitch>(std::make_shared<SwitchOfGameRoot>());
    Provide<HotResources>(std::make_shared<ResourcesOfHotUpdate>());
}

}  // namespace tarn
