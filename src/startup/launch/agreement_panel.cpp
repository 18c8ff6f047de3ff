/*
 * Shows the agreement and remembers its acceptance in a preference. IsAgreementAccepted reads the
 * value that the yes button writes, while the no button and the tip's button quit the game without
 * writing it.
 */
#include "startup/launch/agreement_panel.h"

#include "core/ui/ui_root.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/host/links.h"
#include "engine/ui/controls/button.h"
#include "platform/wx_tool.h"
#include "startup/launch/game_root.h"

namespace tarn {
namespace {

constexpr char kAcceptedKey[] = "XieYiToggle_0";

void OpenIfSet(const std::string& link) {
    // An empty link opens nothing and leaves a warning.
    if (link.empty()) return Log::Warning("Config_Url.json gives no such link for {}", App().identifier);
    OpenLink(link);
}

}  // namespace

bool IsAgreementAccepted() {
    return WXTool::Prefs_Get_Int(kAcceptedKey) != 0;
}

void ShowAgreement(Action onAccepted) {
    const auto original = BuiltinResources::Require<Template>("Prefab/AgreementPanel");
    const Ref<SceneObject> panel = Instantiate(*original, UIRoot::Instance->TrNoticeCanvas);
    // Capturing by reference suffices because this helper is used only within the call; the
    // listeners outlive it and hold their own copies.
    const auto onClick = [&](const std::string& path, Action action) {
        panel->Child(path).Require<Button>().onClick.AddListener(std::move(action));
    };

    onClick("Root/Bg/Btn_yes", [panel, onAccepted] {
        DestroyAtOnce(panel);
        // Stored before onAccepted runs, so code called from there already finds the agreement
        // accepted.
        WXTool::Prefs_Set_Int(kAcceptedKey, 1);
        onAccepted();
    });
    onClick("Root/Bg/Btn_no", [] { App().Quit(); });
    onClick("Tip/Bg/BtnObj/Yes", [] { App().Quit(); });

    const std::string text = "Root/Bg/Content/Scroll View/Viewport/Content/Text/";
    // The link is read at the click, not when the panel is built.
    onClick(text + "1", [] { OpenIfSet(GameRoot::Instance()->url_xieyi); });
    onClick(text + "2", [] { OpenIfSet(GameRoot::Instance()->url_yinsi); });
}

}  // namespace tarn
