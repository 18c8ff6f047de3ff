/*
 * Tells the type registry about the ocean's three components and its render feature, each under a
 * string name with pointers to the fields that can be set by name. DescribeOceanTypes is the entry
 * point: it adds the ocean shaders first and then describes the types one after another.
 */
#include "world/ocean/types.h"

#include "engine/reflect/describe.h"
#include "world/ocean/grab_srceen.h"
#include "world/ocean/mul_foam_gen.h"
#include "world/ocean/ocean_renderer.h"
#include "world/ocean/phillips_ocean.h"

namespace tarn {

// Stands outside the unnamed namespace on purpose: inside, it would declare a separate function
// local to this source, and the call below would not link to the generated one.
void AddOceanShaders();  // generated from shaders/

namespace {

// Some of these fields are inherited, and a pointer such as &OceanRenderer::resolution has the
// type of a pointer to a member of the base that declares it. The strings are independent of the
// C++ names, so renaming a member does not rename its field. The errors of CheckCounts use the
// same strings and should be kept in step.
void DescribeOceanRenderer(TypeRegistry& types) {
    types.Describe<OceanRenderer, Component>("OceanRenderer")
        .Field("mult", &OceanRenderer::mult)
        .Field("tile_patch", &OceanRenderer::tile_patch)
        .Field("patch_offset", &OceanRenderer::patch_offset)
        .Field("unitWidth", &OceanRenderer::unitWidth)
        .Field("tile", &OceanRenderer::tile)
        .Field("resolution", &OceanRenderer::resolution)
        .Field("length", &OceanRenderer::length)
        .Field("choppiness", &OceanRenderer::choppiness)
        .Field("amplitude", &OceanRenderer::amplitude)
        .Field("wind", &OceanRenderer::wind)
        .Field("initialShader", &OceanRenderer::initialShader)
        .Field("spectrumShader", &OceanRenderer::spectrumShader)
        .Field("spectrumHeightShader", &OceanRenderer::spectrumHeightShader)
        .Field("fftShader", &OceanRenderer::fftShader)
        .Field("dispersionShader", &OceanRenderer::dispersionShader)
        .Field("normalShader", &OceanRenderer::normalShader)
        .Field("whiteShader", &OceanRenderer::whiteShader)
        .Field("RenderMat", &OceanRenderer::RenderMat)
        .Field("LightWrappingValue", &OceanRenderer::LightWrappingValue)
        .Field("ColorTint", &OceanRenderer::ColorTint)
        .Field("SpecularColor", &OceanRenderer::SpecularColor)
        .Field("Glossiness", &OceanRenderer::Glossiness)
        .Field("RimColor", &OceanRenderer::RimColor)
        .Field("OceanGradientTex", &OceanRenderer::OceanGradientTex)
        .Field("WaveDepthThreahold", &OceanRenderer::WaveDepthThreahold)
        .Field("B", &OceanRenderer::B)
        .Field("Amp", &OceanRenderer::Amp)
        .Field("K", &OceanRenderer::K)
        .Field("T", &OceanRenderer::T)
        .Field("R", &OceanRenderer::R)
        .Field("FoamTexesSize", &OceanRenderer::FoamTexesSize)
        .Field("MaxDistance", &OceanRenderer::MaxDistance)
        .Field("FoamHeightGenShader", &OceanRenderer::FoamHeightGenShader)
        .Field("FoamNormalGenShader", &OceanRenderer::FoamNormalGenShader)
        .Field("WaveSourcePos", &OceanRenderer::WaveSourcePos);
}

}  // namespace

void DescribeOceanTypes(TypeRegistry& types) {
    AddOceanShaders();
    DescribeOceanRenderer(types);

    using PhillipsOcean::Ocean;
    // The registered name separates the namespace with a dot. N and the wave settings come from
    // WaveFieldSettings; the grid and the mesh are left out, because OnStart builds them.
    types.Describe<Ocean, Component>("PhillipsOcean.Ocean")
        .Field("m_mat", &Ocean::m_mat)
        .Field("m_numGridsX", &Ocean::m_numGridsX)
        .Field("m_numGridsZ", &Ocean::m_numGridsZ)
        .Field("m_GridSize", &Ocean::m_GridSize)
        .Field("m_offset", &Ocean::m_offset)
        .Field("N", &Ocean::N)
        .Field("m_length", &Ocean::m_length)
        .Field("m_waveAmp", &Ocean::m_waveAmp)
        .Field("m_windSpeed", &Ocean::m_windSpeed);

    // `foams` is left out, because GenMeshes fills it anew from these fields.
    types.Describe<MulFoamGen, Component>("MulFoamGen")
        .Field("FoamSize", &MulFoamGen::FoamSize)
        .Field("Duration", &MulFoamGen::Duration)
        .Field("PosRange_X", &MulFoamGen::PosRange_X)
        .Field("PosRange_Y", &MulFoamGen::PosRange_Y)
        .Field("Gap", &MulFoamGen::Gap)
        .Field("RenderShader", &MulFoamGen::RenderShader)
        .Field("Tex", &MulFoamGen::Tex);

    // Has no fields to set, and its base is RenderFeature, not Component.
    types.Describe<GrabSrceen, RenderFeature>("GrabSrceen");
}

}  // namespace tarn
