#pragma once

#include "engine/render/shader.h"

namespace tarn {

// A shader with values for its properties. Copying one gives an independent material. In a file:
//
//   {"type": "Material", "shader": "Shaders/Engine/Lit", "colors": {"_Color": "#e0b25a"},
//    "floats": {}, "vectors": {}, "textures": {"_MainTex": "key"}, "keywords": [], "queue": 3000}
//
// The floats "_SrcBlend", "_DstBlend" and "_ZWrite", when set, override the shader's draw state.
class Material final : public Asset, public PropertyBlock {
public:
    Material() = default;
    // The material starts with the shader's name and defaults.
    explicit Material(std::shared_ptr<Shader> shader);
    // A new material of Shader::Require(shaderName).
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // One per run and shader, for whatever has been given no material. Do not change it.
    static const std::shared_ptr<Material>& Default(std::string_view shaderName);

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    // "_Color"; white when it is not set.
    Color MainColor() const;
    void SetMainColor(Color color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    // Shaders get it as the vector "<name>Tiling": the scale, then the offset.
    void SetTextureTiling(std::string_view name, Vector2 scale, Vector2 offset = {});

    // A keyword is #defined in the shader while it is on.
    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords_; }

    // Setting -1 gives the shader's own again.
    int Queue() const;
    void SetQueue(int queue) { queue_ = queue; }
    DrawState State() const;

private:
    std::shared_ptr<Shader> shader_;
    std::vector<std::string> keywords_;  // sorted
    int queue_ = -1;
};

}  // namespace tarn
