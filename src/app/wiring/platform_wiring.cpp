/*
 * Adapts start-up and SDK code to the interfaces that WirePlatform provides. The settings are read
 * from GameRoot and Launch at each call rather than copied, so a change there shows at the next
 * question, and the adapters can be created before there is a Launch.
 */
#include "app/wiring/platform_wiring.h"

#include "core/registry/suppliers.h"
#include "core/registry/tarn_framework.h"
#include "core/ui/ui_notice.h"
#include "engine/base/services.h"
#include "platform/launch_settings.h"
#include "platform/sdk/sdk_component.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch.h"
#include "startup/my_tool/language.h"

namespace tarn {
namespace {

class SettingsOfLaunch final : public LaunchSettings {
public:
    bool IsSdkOn() const override { return GameRoot::IsSDK(); }
    bool UsesMiniGameLayout() const override { return Launch::Instance() && Launch::Instance()->enableWX; }

    Server ServerKind() const override {
        // While there is no Launch the answer is Test, the same as for an explicit Test.
        if (!Launch::Instance()) return Server::Test;
        switch (Launch::Instance()->ServerType) {
            case Launch::EditorServerType::Test:
                return Server::Test;
            case Launch::EditorServerType::Pre:
                return Server::Pre;
            case Launch::EditorServerType::Check:
                return Server::Check;
        }
        // Reached by a ServerType that no case names; a new value that needs a kind of its own
        // wants a case above.
        return Server::Other;
    }
};

class SdkComponentSupplier final : public SdkSupplier {
public:
    void AddSdkComponent(TarnFramework& registry) override {
        registry.RegisterComponent<ISDKComponent>(std::make_shared<SDKComponent>());
    }
};

class TextsOfMyTool final : public StartupTexts {
public:
    std::string GetLanguageByID(int id) const override { return MyTool::GetLanguageByID(id); }
};

}  // namespace

void WirePlatform() {
    Provide<LaunchSettings>(std::make_shared<SettingsOfLaunch>());
    Provide<SdkSupplier>(std::make_shared<SdkComponentSupplier>());
    Provide<StartupTexts>(std::make_shared<TextsOfMyTool>());
}

}  // namespace tarn
