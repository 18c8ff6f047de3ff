#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tarn {

class Image;

// Times loads straight through the asset packages, on keys. What it loads stays loaded.
class TestAssetLoading final : public Component {
public:
    // For comparison: templates that the scene refers to, which need no load.
    void Click1();
    void Click2();

    std::string name;  // the key of a UI template
    std::string atlasName, spriteName;
    Ref<Transform> trans_ui;
    Ref<Image> image;
    Ref<SceneObject> obj_1, obj_2;

private:
    void OnFrame() override;

    Task InstantiateByKey();
    Task LoadAndInstantiate();
    Task LoadAtlas();
    Task LoadWorldMap();
    Task ShowSprite();
};

}  // namespace tarn
