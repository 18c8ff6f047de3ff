/*
 * Splits a shader file into a shared, a vertex and a fragment section and applies its directives
 * to the Shader. Parse runs ReadLines, which appends plain lines to the section that section_
 * points at and passes lines starting with "@" to ReadDirective. An @include calls ReadLines again
 * on the same Shader with the same section_, so the order of lines matters across the included
 * text too. Errors are thrown as Error and gain a line number on their way out.
 */
#include "engine/render/shader_parser.h"

#include "engine/assets/asset_store.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// The file itself is depth 0, so text at depth 8 is still read, but an @include inside it throws.
constexpr int kMaxIncludeDepth = 8;

// Passes the positions through as clip coordinates, so the camera has no effect and a quad from -1
// to 1 fills the target.
constexpr std::string_view kFullScreenVertex = R"(
varying vec2 vUv;
void main() { vUv = aUv0; gl_Position = vec4(aPosition, 1.0); }
)";

template <class T>
T Choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    throw Error("\"{}\" is not one of its choices", word);
}

int ReadQueue(const std::string& word) {
    using namespace RenderQueue;
    // A number is tried first, so "2450" and "cutout" give the same queue, and values between the
    // named ones are possible.
    if (const auto number = ParseInt(word)) return *number;
    return Choose<int>(
        word,
        {{"opaque", kOpaque}, {"cutout", kCutout}, {"transparent", kTransparent}, {"overlay", kOverlay}});
}

}  // namespace

void ShaderParser::Parse(std::string_view source) {
    ReadLines(source, 0);
    if (shader_.fragment_.empty()) throw Error("It has no @fragment section");
    // A stage is empty only if its directive never came, because ReadLines adds a #line to the
    // section right after @vertex or @fragment. A present but blank @vertex therefore does not get
    // the default.
    if (shader_.vertex_.empty()) {
        shader_.vertex_ = kFullScreenVertex;
        // The default vertex stage writes vUv, so the fragment stage must declare it. The #line
        // that follows the inserted text keeps the file's line numbers right.
        shader_.fragment_.insert(0, "varying vec2 vUv;\n");
    }
}

void ShaderParser::ReadLines(std::string_view source, int depth) {
    int number = 0;
    for (const std::string& line : SplitLines(source)) {
        ++number;
        // The "@" must be in the first column; an indented one goes into the GLSL as it is.
        if (!line.starts_with('@')) {
            *section_ += line + '\n';
            continue;
        }
        // Cuts a trailing comment and drops the empty words that repeated spaces leave. The line
        // starts with "@", so words[0] exists.
        std::vector<std::string> words = Split(Trim(line.substr(0, line.find("//"))), " ");
        std::erase(words, "");
        try {
            ReadDirective(words[0], Words(words).subspan(1), depth);
        } catch (const Error& error) {
            throw Error("line {}, {}: {}", number, words[0], error.what());
        }
        // So that the compiler's messages count lines as the file does.
        *section_ += fmt::format("#line {}\n", number + 1);
    }
}

void ShaderParser::ReadDirective(const std::string& name, Words arguments, int depth) {
    const auto first = [&]() -> const std::string& { return At(arguments, 0, "its arguments"); };
    DrawState& state = shader_.state_;
    if (name == "@vertex") {
        section_ = &shader_.vertex_;
    } else if (name == "@fragment") {
        section_ = &shader_.fragment_;
    } else if (name == "@queue") {
        shader_.queue_ = ReadQueue(first());
    } else if (name == "@blend") {
        ReadBlend(first());
    } else if (name == "@cull") {
        using enum CullFace;
        state.cull = Choose<CullFace>(first(), {{"none", None}, {"front", Front}, {"back", Back}});
    } else if (name == "@depth") {
        state.depthTest = Choose<bool>(first(), {{"off", false}, {"test", true}, {"write", true}});
        // Choose has already refused unknown words, so this yields false for "off" and "test". The
        // three words mean neither, test alone, and both.
        state.depthWrite = first() == "write";
    } else if (name == "@default") {
        ReadDefault(arguments);
    } else if (name == "@include") {
        if (depth == kMaxIncludeDepth) throw Error("The includes go round in a circle");
        const auto text = std::dynamic_pointer_cast<TextAsset>(includes_.Load(first()));
        // The cast also gives null for an asset that is not text, so that is reported as missing
        // too.
        if (!text) throw Error("{} is missing", first());
        // The text continues the current section, and an @vertex or @fragment in it stays in force
        // for the lines after the @include.
        ReadLines(text->Text(), depth + 1);
    } else {
        throw Error("There is no such directive");
    }
}

void ShaderParser::ReadBlend(const std::string& mode) {
    using enum BlendFactor;
    using Factors = std::pair<BlendFactor, BlendFactor>;
    std::tie(shader_.state_.source, shader_.state_.destination) =
        Choose<Factors>(mode, {{"off", {One, Zero}},
                               {"alpha", {SrcAlpha, OneMinusSrcAlpha}},
                               {"premultiplied", {One, OneMinusSrcAlpha}},
                               {"additive", {SrcAlpha, One}},
                               {"multiply", {DstColor, Zero}}});
}

void ShaderParser::ReadDefault(Words arguments) {
    // The count includes the name. Components not given stay 0: "_Size 1 0.5" stores (1, 0.5, 0,
    // 0).
    if (arguments.size() < 2 || arguments.size() > 5) throw Error("It takes a name and one to four numbers");
    Vector4 value(0);
    for (int i = 1; i < std::ssize(arguments); ++i) {
        const auto number = ParseFloat(arguments[i]);
        if (!number) throw Error("\"{}\" is not a number", arguments[i]);
        value[i - 1] = *number;
    }
    shader_.defaults_.SetVector(arguments[0], value);
}

}  // namespace tarn
