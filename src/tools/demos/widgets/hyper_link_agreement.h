#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarn {

class HyperLinkImageText;

// While it is enabled, logs the clicks on the links and pictures of its object's HyperLinkImageText.
class HyperLink_agreement final : public Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LogClick(std::string target);

    Ref<HyperLinkImageText> textPic;
};

}  // namespace tarn
