#pragma once

#include <span>

#include "engine/render/shader.h"

namespace tarn {

// Reads a shader file's directives into a Shader and sorts its other lines into their stages.
class ShaderParser {
public:
    ShaderParser(Shader& shader, AssetStore& includes)
        : shader_(shader), includes_(includes), section_(&shader.shared_) {}

    void Parse(std::string_view source);

private:
    using Words = std::span<const std::string>;

    void ReadLines(std::string_view source, int depth);
    void ReadDirective(const std::string& name, Words arguments, int depth);
    void ReadBlend(const std::string& mode);
    void ReadDefault(Words arguments);

    Shader& shader_;
    AssetStore& includes_;
    std::string* section_;
};

}  // namespace tarn
