/*
 * Keeps a shader together with property values, keywords and a queue, and works out what a draw
 * finally uses. The values live in the inherited PropertyBlock: SetShader fills its gaps from the
 * shader's defaults, and State reads the blend and depth overrides back out of it. Queue and State
 * fall back on the shader, or on engine defaults without one.
 */
#include "engine/render/material.h"

#include "engine/base/services.h"

namespace tarn {
namespace {

struct DefaultMaterials {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byShader;
};

// Rounds, then clamps to the enum's range, so a negative number gives factor 0 and one that is too
// large gives OneMinusSrcAlpha.
BlendFactor ToBlendFactor(float number) {
    return static_cast<BlendFactor>(
        std::clamp(RoundToInt(number), 0, static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
    // Reads the member because the parameter has been moved from by now.
    if (shader_) SetName(shader_->Name());
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Require(shaderName));
}

const std::shared_ptr<Material>& Material::Default(std::string_view shaderName) {
    auto& materials = Service<DefaultMaterials>().byShader;
    // The map's std::less<> lets it search by string_view; a string is built only when a material
    // is added.
    const auto found = materials.find(shaderName);
    return (found != materials.end() ? found : materials.emplace(shaderName, Create(shaderName)).first)
        ->second;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    if (!shader_) return;
    for (const Entry& entry : shader_->Defaults().Entries()) {
        // Only gaps are filled. Values set earlier survive a change of shader, including defaults
        // that came from the previous one.
        if (!Find(entry.id)) SetVector(PropertyName(entry.id), entry.value);
    }
}

Color Material::MainColor() const {
    return Has("_Color") ? GetColor("_Color") : Colors::kWhite;
}

void Material::SetTextureTiling(std::string_view name, Vector2 scale, Vector2 offset) {
    SetVector(std::string(name) + "Tiling", {scale, offset});
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on == HasKeyword(keyword)) return;
    // The list has to stay sorted for the binary search in HasKeyword. The early return guarantees
    // that the place is free when adding and holds the keyword when erasing.
    const auto place = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    on ? keywords_.emplace(place, keyword) : keywords_.erase(place);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

int Material::Queue() const {
    return queue_ >= 0 ? queue_ : shader_ ? shader_->Queue() : RenderQueue::kOpaque;
}

DrawState Material::State() const {
    static const int source = PropertyId("_SrcBlend"), destination = PropertyId("_DstBlend");
    static const int depthWrite = PropertyId("_ZWrite");

    DrawState state = shader_ ? shader_->State() : DrawState{};
    if (const Entry* entry = Find(source)) state.source = ToBlendFactor(entry->value.x);
    if (const Entry* entry = Find(destination)) state.destination = ToBlendFactor(entry->value.x);
    if (const Entry* entry = Find(depthWrite)) state.depthWrite = entry->value.x != 0;
    return state;
}

}  // namespace tarn
