/*
 * Finds the text component on waking, then subscribes one handler to both its click events while
 * enabled.
 */
#include "tools/demos/widgets/hyper_link_agreement.h"

#include "ui/text/pictures/hyper_link_image_text.h"

namespace tarn {

void HyperLink_agreement::OnWake() {
    textPic = Require<HyperLinkImageText>();
}

void HyperLink_agreement::OnEnable() {
    textPic->onHrefClick->AddListener({this, &HyperLink_agreement::LogClick});
    textPic->onImageClick->AddListener({this, &HyperLink_agreement::LogClick});
}

void HyperLink_agreement::OnDisable() {
    // The reference is empty until OnWake has found the text.
    if (!textPic) return;
    // Removal names the same object and method pair that OnEnable added.
    textPic->onHrefClick->RemoveListener({this, &HyperLink_agreement::LogClick});
    textPic->onImageClick->RemoveListener({this, &HyperLink_agreement::LogClick});
}

void HyperLink_agreement::LogClick(std::string target) {
    Log::Info("点击了 {}", target);
}

}  // namespace tarn
