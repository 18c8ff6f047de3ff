/*
 * Builds a shader from its source text and compiles GPU programs from it on demand. The
 * constructor has ShaderParser fill the sections, state and defaults; Program later joins those
 * sections with the keywords' defines and keeps the result under the keyword list. Nothing is
 * compiled before Program is called.
 */
#include "engine/render/shader.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/gpu/program.h"
#include "engine/render/shader_parser.h"

namespace tarn {
namespace {

std::string Include(std::string_view name) {
    return std::string(BuiltinResources::Require<TextAsset>(fmt::format("Shaders/Include/{}", name))->Text());
}

}  // namespace

Shader::Shader(std::string fileName, std::string_view source, AssetStore& includes)
    : fileName_(std::move(fileName)) {
    ShaderParser(*this, includes).Parse(source);
}

// Defined here because the header only declares GpuProgram, and destroying programs_ needs the
// whole type.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return BuiltinResources::Get<Shader>(fmt::format("Shaders/{}", name));
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    return BuiltinResources::Require<Shader>(fmt::format("Shaders/{}", name));
}

GpuProgram* Shader::Program(const std::vector<std::string>& keywords) {
    // The list is compared in order, so {"A", "B"} and {"B", "A"} are two entries.
    const auto [entry, isNew] = programs_.try_emplace(keywords);
    std::unique_ptr<GpuProgram>& program = entry->second;
    // A null in an old entry records a failed compilation and is returned without another try. A
    // program that no longer exists on the device falls through and is built again.
    if (!isNew && (!program || program->Exists())) return program.get();

    std::string defines;
    for (const std::string& keyword : keywords) defines += fmt::format("#define {} 1\n", keyword);
    const auto stage = [&](std::string_view name, const std::string& body) {
        // GLSL wants #version before anything else. The defines come ahead of the prelude and the
        // shared section, so that conditions in both can test them.
        return fmt::format("#version 300 es\n#define {} 1\n{}{}{}{}", name, defines, Include("prelude"),
                           shared_, body);
    };
    try {
        program =
            std::make_unique<GpuProgram>(stage("VERTEX_STAGE", vertex_), stage("FRAGMENT_STAGE", fragment_));
    } catch (const Error& error) {
        // A throw leaves the old value in place, so it is cleared here to mark the failure.
        program = nullptr;
        Log::Error("{}: {}", fileName_, error.what());
    }
    return program.get();
}

}  // namespace tarn
