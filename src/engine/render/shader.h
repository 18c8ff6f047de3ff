#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/property_block.h"

namespace tarn {

class AssetStore;
class GpuProgram;

// The numbers are what a material's "_SrcBlend" and "_DstBlend" hold.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CullFace { None, Front, Back };

// Lower queues are drawn first; those up to kLastOpaque before the sky, the others after it, far to near.
namespace RenderQueue {
inline constexpr int kOpaque = 2000, kCutout = 2450, kLastOpaque = 2500, kTransparent = 3000, kOverlay = 4000;
}

struct DrawState {
    BlendFactor source = BlendFactor::One, destination = BlendFactor::Zero;
    CullFace cull = CullFace::Back;
    bool depthTest = true, depthWrite = true;
};

// A ".shader" file: GLSL ES 3.00 with a few directives (docs/rendering.md). It is compiled when it is first
// drawn with, once for each set of keywords. One that does not compile is logged once and draws nothing.
//
// The engine's own: "Engine/Lit", "Engine/Unlit" (opaque), "Engine/Sprite" (texture x vertex colour x
// "_Color", blended, both sides), "Engine/Ui" (as Sprite), "Engine/Sky".
class Shader final : public Asset {
public:
    // `includes` is where "@include KEY" looks. A malformed directive throws.
    Shader(std::string fileName, std::string_view source, AssetStore& includes);
    ~Shader() override;

    // The built-in resource "Shaders/<name>". Find gives null where Require throws.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> Require(std::string_view name);

    int Queue() const { return queue_; }
    const DrawState& State() const { return state_; }
    const PropertyBlock& Defaults() const { return defaults_; }

    // For the renderer: null when it does not compile.
    GpuProgram* Program(const std::vector<std::string>& keywords);

private:
    friend class ShaderParser;

    std::string fileName_, shared_, vertex_, fragment_;
    int queue_ = RenderQueue::kOpaque;
    DrawState state_;
    PropertyBlock defaults_;
    std::map<std::vector<std::string>, std::unique_ptr<GpuProgram>> programs_;
};

}  // namespace tarn
