#pragma once

#include <memory>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Scatters flat foam sprites around its position. Each grows and fades in, over and over, and their starts
// are staggered.
class MulFoamGen final : public Component {
public:
    struct Foam {
        void Init();
        // Shows the sprite as it is at this point of its cycle, and then starts a cycle that is over anew.
        void UpdateShow();
        void Update();
        // Counts the delay down; once it is over the sprite returns to its origin and starts anew.
        void UpdateHide();

        Ref<SceneObject> Obj;
        float Delay_Time = 0, Duration = 0, m_acc_time = 0;
        bool Show = false;
        Vector3 origin_pos{0};
    };

    void GenMeshes();
    // A count that no scene may have is an error naming the field.
    void OnFieldsLoaded() override;

    int FoamSize = 1;                            // how many
    float Duration = 3;                          // of a cycle
    Vector2 PosRange_X{1, 3}, PosRange_Y{1, 3};  // the least and the most offset along x, and along z
    Vector2 Gap{-5, 5};                          // the starts are spread over its span
    std::shared_ptr<Shader> RenderShader;
    std::vector<std::shared_ptr<Texture>> Tex;

    std::vector<Foam> foams;

private:
    void OnStart() override { GenMeshes(); }
    void OnFrame() override;
};

}  // namespace tarn
