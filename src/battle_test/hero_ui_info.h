#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {
class Slider;
class Text;
}  // namespace tarn

namespace tarn::BattleTest {

class Battle_Unit_Hero;

// The health bar over a hero's model. Without its template it shows nothing.
class Battle_HeroUIInfo {
public:
    explicit Battle_HeroUIInfo(const Battle_Unit_Hero& hero);

    void Refresh(const Battle_Unit_Hero& hero, bool animate);
    // Returns the bar to its pool.
    void Release();

    Ref<SceneObject> go;
    Ref<Slider> slider;
    Ref<Text> text;
};

}  // namespace tarn::BattleTest
