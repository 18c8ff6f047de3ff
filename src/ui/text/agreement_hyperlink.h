#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphics/color32.h"

namespace tarn {

class Button;

// Colours every web address of the text on its object, up to the line break that must follow it. Button i
// opens address i; one without an address does nothing.
class AgreementHyperlink final : public Component {
public:
    // "RRGGBB"
    static std::string ColorToHex(Color32 color);

    std::vector<Ref<Button>> btnList;
    Color color;

private:
    void OnStart() override;
    void Open(int index) const;

    std::map<int, std::string> hyperUrlDic;  // each with its line break
};

}  // namespace tarn
