#include "core/ui/ui_notice.h"

#include "core/ui/ui_root.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace tarn::UINotice {
namespace {

constexpr int kConfirmText = 16, kDiskFullText = 17;
constexpr float kAnimationSeconds = 0.3f;

Ref<SceneObject> noticePanel;
Ref<Tween> closing;

std::string StartupText(int id) {
    const StartupTexts* texts = Provided<StartupTexts>();
    return texts ? texts->GetLanguageByID(id) : std::to_string(id);
}

// Takes the box's scale and the panel's alpha to `goal`, and gives the alpha's tween.
Tween& Animate(float goal) {
    Transform& box = noticePanel->Child("Bg").GetTransform();
    CanvasGroup& group = noticePanel->Require<CanvasGroup>();
    Tweens::StopAll(box);
    Tweens::StopAll(group);
    Tweens::Scale(box, Vector3(goal), kAnimationSeconds);
    return Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, goal, kAnimationSeconds);
}

void Close(const Action& callBack) {
    if (closing && closing->IsRunning()) return;  // a second click
    closing = Animate(0).WhenDone([callBack] {
        noticePanel->SetActive(false);
        callBack();
    });
}

}  // namespace

void ShowNotice(const std::string& msg, Action callBack) {
    // One that has been confirmed gets its callback now; left running, it would hide the new one.
    if (const Ref<Tween> confirmed = std::exchange(closing, {})) confirmed->Finish();

    if (!noticePanel) {
        const auto panel = BuiltinResources::Require<Template>("Prefab/ErrorTipPanel");
        noticePanel = Instantiate(*panel, UIRoot::Instance->TrNoticeCanvas);
    }
    noticePanel->SetActive(true);
    noticePanel->Child("Bg").GetTransform().SetLocalScale(Vector3(0.75f));
    noticePanel->Require<CanvasGroup>().SetAlpha(0.3f);
    Animate(1);

    noticePanel->Child("Bg/Text").Require<Text>().SetText(msg);
    noticePanel->Child("Bg/Yes/Text").Require<Text>().SetText(StartupText(kConfirmText));
    auto& onClick = noticePanel->Child("Bg/Yes").Require<Button>().onClick;
    onClick.RemoveAllListeners();
    onClick.AddListener([callBack] { Close(callBack); });
}

void ShowNotice_DiskFull(const std::string& errorMsg, const std::string& filePath) {
    if (!Contains(errorMsg, "Disk full. Path")) return;
    // The game has not come up, so it ends as a start that failed.
    const auto leave = [filePath] {
        std::error_code ignored;
        if (Files::Exists(filePath)) std::filesystem::remove(filePath, ignored);
        App().Quit(1);
    };
    if (App().isHeadless) return leave();  // nobody would confirm it
    ShowNotice(StartupText(kDiskFullText), leave);
}

}  // namespace tarn::UINotice
