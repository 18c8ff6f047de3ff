#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarn {

class Material;

// Fades a model out through its renderers' own materials, so others that shared them are untouched.
class FadeModel {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    explicit FadeModel(const SceneObject& model, float fadeTime = 2);

    // Always from full alpha.
    void HideModel();
    // Opaque at once; the colours keep the alpha that they have reached.
    void ShowModel();

    static void SetRenderingMode(Material& material, RenderingMode mode);

private:
    float fadeTime;
    std::vector<std::shared_ptr<Material>> materials;
};

// Space hides the model and A shows it.
class FadeTest final : public Component {
public:
    Ref<SceneObject> go;
    float time = 2;

private:
    void OnStart() override { fadeModel.emplace(Required(go, "go"), time); }
    void OnFrame() override;

    std::optional<FadeModel> fadeModel;
};

}  // namespace tarn
