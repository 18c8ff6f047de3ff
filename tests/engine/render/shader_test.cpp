/*
 * Runs shaders from their source text to a drawn pixel. Sources are registered as built-in
 * resources, turned into materials by name, and drawn over a one-pixel blue target whose colour is
 * read back. Broken sources are tried in two ways: GLSL that fails to compile ends in the log,
 * while malformed directives throw from the constructor.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ShaderTest : public PixelTest {
protected:
    // The blue is part of the result: it shows through blending, and it is what remains when the
    // pass draws nothing.
    static Color Draw(const Material& material) {
        RenderTexture target({1, 1});
        target.Clear(Colors::kBlue);
        Graphics::FullScreenPass(target, material);
        return target.ReadPixels()->Pixel(0, 0);
    }
};

TEST_F(ShaderTest, EveryBuiltInShaderCompiles) {
    int count = 0;
    for (const std::string& key : BuiltinResources::List("Shaders/")) {
        // Include files are fragments for other shaders and would not compile alone.
        if (Contains(key, "Include/")) continue;
        EXPECT_NE(BuiltinResources::Require<Shader>(key)->Program({}), nullptr) << key;
        ++count;
    }
    // Guards against an empty listing, with which the loop would pass without testing anything.
    EXPECT_GT(count, 10);
}

TEST_F(ShaderTest, DefaultsGlobalsKeywordsAndBlendFactorsReachThePixel) {
    BuiltinResources::Add("Shaders/Probe.shader", R"(
@default _Red 0.2
uniform float _Red, _Green;
uniform int _Quarters;
@fragment
void main() {
    oColor = vec4(_Red, _Green, 0.0, float(_Quarters) / 4.0);
#ifdef SWAP
    oColor = oColor.grba;
#endif
})");
    const auto material = Material::Create("Probe");
    GlobalProperties().SetFloat("_Green", 0.6f);
    // Red comes from the @default line, green from the globals, and the unset _Quarters counts as
    // 0, hence the alpha of 0.
    EXPECT_THAT(Draw(*material), IsColor({0.2f, 0.6f, 0, 0}));

    // The material's own value now wins over the global 0.6. The shader gets (0.2, 1, 0, 0.5), and
    // SWAP exchanges red and green.
    material->SetFloat("_Green", 1);
    material->SetInt("_Quarters", 2);
    material->SetKeyword("SWAP", true);
    EXPECT_THAT(Draw(*material), IsColor({1, 0.2f, 0, 0.5f}));

    material->SetKeyword("SWAP", false);
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    // Half of (0.2, 1, 0) plus half of blue. Alpha comes out as 0.5 + 0.5 * 1 = 1, where plain
    // halves would give 0.75.
    EXPECT_THAT(Draw(*material), IsColor({0.1f, 0.5f, 0.5f, 1}));
}

TEST_F(ShaderTest, OneThatDoesNotCompileIsLoggedOnceWithItsLineAndDrawsNothing) {
    BuiltinResources::Add("Shaders/Bad.shader",
                          "@include Shaders/Include/lighting\n@fragment\n\nvoid main() { oops; }");
    const auto material = Material::Create("Bad");
    // Drawn twice, so that a second log entry would be noticed.
    Draw(*material);
    EXPECT_THAT(Draw(*material), IsColor(Colors::kBlue));
    // The faulty main is on the fourth line of the source, so the included text must not shift the
    // count.
    EXPECT_THAT(log.Take(LogType::Error), ElementsAre(AllOf(HasSubstr("Bad.shader"), HasSubstr("0:4("))));
}

TEST_F(ShaderTest, MalformedFilesAreRefused) {
    BuiltinResources::Add("Loop.glsl", "@include Loop");
    const std::pair<const char*, const char*> cases[] = {
        {"void main() {}", "@fragment"},   {"\n@blend sideways", "line 2"}, {"@queue", "@queue"},
        {"@default _A x", "not a number"}, {"@include Nowhere", "Nowhere"}, {"@include Loop", "circle"}};
    for (const auto& [source, complaint] : cases) {
        EXPECT_THAT([source = source] { Shader("Test", source, Service<BuiltinResources>()); },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    }
    EXPECT_EQ(Shader::Find("Nowhere"), nullptr);
}

}  // namespace
}  // namespace tarn
