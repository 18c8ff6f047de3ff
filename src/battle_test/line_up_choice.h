#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarn {
class Text;
}

namespace tarn::BattleTest {

// For a button of the scene: changes which kind of unit one side fields, before the battle starts.
class LineUpChoice final : public Component {
public:
    struct Kind {
        std::string caption;
        int heroType = 0;
    };

    // Moves on to the next kind, and from the last to the first.
    void Next();

    bool isAtk = true;
    Ref<Text> label;
    std::vector<Kind> kinds;  // by HeroType
};

}  // namespace tarn::BattleTest
