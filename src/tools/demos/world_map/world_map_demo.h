#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarn {

class LoadEffectByName;
class MapLine;
class WorldMark;

// Plays the game's part on the sample's world map: it builds the areas and their billboards, deals them out
// to the camps, hands taps on, and keeps the marks over their islands. On its object it must come before the
// WorldMapControl, which collects the areas as it wakes.
class WorldMapDemo final : public Component {
public:
    struct Area {
        std::string title;
        int camp = 0;
        std::string bandits, resources;
    };

    std::vector<Area> areas;  // by id, from 1
    Ref<SceneObject> areaTemplate, infoTemplate;
    Ref<MapLine> lines;
    std::vector<Ref<WorldMark>> marks;
    // Shows its first effect where an area is picked, and hides it when the area is let go. May be empty.
    Ref<LoadEffectByName> pickEffect;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void AddArea(int areaId, const Area& area);
    void WatchForTap();
    void Tap(Vector2 screenPosition);

    std::optional<Vector2> pressedAt_;
    bool dragged_ = false;
};

}  // namespace tarn
