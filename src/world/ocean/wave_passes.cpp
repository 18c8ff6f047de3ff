/*
 * Computes the wave maps on the graphics device through a chain of full-screen passes. The
 * constructor creates the materials and textures and binds what stays the same; RenderInitial
 * draws the starting spectrum, which must exist before Advance is first called. Advance moves the
 * phases on, builds and transforms the displacement and height spectra, and derives the normal and
 * white maps from them. Refresh takes over changed settings and redraws the starting spectrum only
 * if it has to.
 */
#include "world/ocean/wave_passes.h"

#include <bit>

#include "engine/base/error.h"
#include "engine/render/graphics.h"

namespace tarn {
namespace {

constexpr int kTexelsPerVertex = 8;

// Checks the shader first, so that a missing one is reported under its field name.
Material MaterialOf(const std::shared_ptr<Shader>& shader, std::string_view field) {
    Required(shader, field);
    return Material(shader);
}

// Rounded up, since the transform halves its size all the way down.
int MapSize(int resolution) {
    // Checked before multiplying, so the product cannot pass the texture limit or overflow. A
    // resolution of 100 then needs 800 texels and gets 1024.
    if (resolution < 2 || resolution > Texture::kMaxSize / kTexelsPerVertex) {
        throw Error("OceanRenderer.resolution cannot be {}", resolution);
    }
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(resolution * kTexelsPerVertex)));
}

}  // namespace

WavePasses::WavePasses(const WaveSettings& settings)
    : initialMat(MaterialOf(settings.initialShader, "OceanRenderer.initialShader")),
      spectrumMat(MaterialOf(settings.spectrumShader, "OceanRenderer.spectrumShader")),
      heightMat(MaterialOf(settings.spectrumHeightShader, "OceanRenderer.spectrumHeightShader")),
      fftMat(MaterialOf(settings.fftShader, "OceanRenderer.fftShader")),
      dispersionMat(MaterialOf(settings.dispersionShader, "OceanRenderer.dispersionShader")),
      normalMat(MaterialOf(settings.normalShader, "OceanRenderer.normalShader")),
      whiteMat(MaterialOf(settings.whiteShader, "OceanRenderer.whiteShader")),
      size_(MapSize(settings.resolution)) {
    // The textures must exist before SetConstants, which binds several of them to the materials.
    CreateTextures();
    SetConstants(settings);
    SetInitialSpectrum(settings);
}

void WavePasses::CreateTextures() {
    // A phase is one number for each texel; the other maps keep four channels.
    for (auto* texture : {&pingPhaseTexture, &pongPhaseTexture}) {
        *texture = std::make_shared<RenderTexture>(RenderTextureSpec{size_, size_, TextureFormat::RFloat});
    }
    for (auto* texture : {&initialTexture, &pingTransformTexture, &pongTransformTexture, &spectrumTexture,
                          &heightTexture, &displacementTexture, &normalTexture, &whiteTexture}) {
        *texture = std::make_shared<RenderTexture>(RenderTextureSpec{size_, size_, TextureFormat::RgbaFloat});
    }
    for (const auto& map : {heightTexture, displacementTexture, normalTexture})
        map->SetWrap(TextureWrap::Repeat);
    // What only the passes read is read texel by texel.
    for (const auto& texture : {initialTexture, pingPhaseTexture, pongPhaseTexture, pingTransformTexture,
                                pongTransformTexture, spectrumTexture}) {
        texture->SetFilter(TextureFilter::Nearest);
    }
}

// Binds what stays the same from frame to frame. Inputs that alternate, such as `_Phase` and
// `_Input`, are set just before their passes.
void WavePasses::SetConstants(const WaveSettings& settings) {
    for (Material* material :
         {&initialMat, &dispersionMat, &spectrumMat, &heightMat, &normalMat, &whiteMat}) {
        material->SetInt("_Resolution", size_);
        material->SetFloat("_Length", settings.length);
    }
    for (Material* material : {&spectrumMat, &heightMat}) {
        material->SetFloat("_Choppiness", settings.choppiness);
        material->SetTexture("_Initial", initialTexture);
    }
    initialMat.SetFloat("_RandomSeed1", 1);
    initialMat.SetFloat("_RandomSeed2", 2);
    fftMat.SetInt("_TransformSize", size_);
    normalMat.SetTexture("_DisplacementMap", displacementTexture);
    normalMat.SetTexture("_HeightMap", heightTexture);
    whiteMat.SetTexture("_Displacement", displacementTexture);
    whiteMat.SetTexture("_Bump", normalTexture);
    // The white pass measures in mesh cells, not in world units.
    whiteMat.SetInt("_Length", settings.resolution);
}

void WavePasses::SetInitialSpectrum(const WaveSettings& settings) {
    // Remembered so that Refresh can tell whether the starting spectrum is out of date. This sets
    // only the material; the texture changes when RenderInitial runs.
    oldLength = settings.length;
    oldAmplitude = settings.amplitude;
    oldWind = settings.wind;
    initialMat.SetFloat("_Amplitude", settings.amplitude / 10000);
    initialMat.SetFloat("_Length", settings.length);
    initialMat.SetVector("_Wind", {settings.wind, 0, 0});
}

void WavePasses::RenderInitial() {
    Graphics::FullScreenPass(*initialTexture, initialMat);
}

void WavePasses::Advance(float seconds) {
    // The two phase textures swap roles on each call, since a pass should not read the texture
    // that it draws into. When the flag turns true, ping is drawn from pong; on the next call pong
    // is drawn from ping.
    currentPhase = !currentPhase;
    const auto& phase = currentPhase ? pingPhaseTexture : pongPhaseTexture;
    dispersionMat.SetTexture("_Phase", currentPhase ? pongPhaseTexture : pingPhaseTexture);
    dispersionMat.SetFloat("_DeltaTime", seconds);
    Graphics::FullScreenPass(*phase, dispersionMat);

    spectrumMat.SetTexture("_Phase", phase);
    Graphics::FullScreenPass(*spectrumTexture, spectrumMat);
    // Must finish before the height pass below, which draws its own spectrum over the same
    // texture.
    Transform(*displacementTexture);

    heightMat.SetTexture("_Phase", phase);
    Graphics::FullScreenPass(*spectrumTexture, heightMat);
    Transform(*heightTexture);

    // The normal pass reads the new displacement and height, and the white pass reads the
    // displacement and these normals, so neither can run earlier.
    Graphics::FullScreenPass(*normalTexture, normalMat);
    Graphics::FullScreenPass(*whiteTexture, whiteMat);
}

// Runs a two-dimensional transform of `spectrumTexture` into the output, all rows first and then
// all columns.
void WavePasses::Transform(RenderTexture& output) {
    // The size is a power of two, so its trailing zeros are its logarithm: 2048 gives 11 steps and
    // 22 passes, 0 to 10 horizontal and 11 to 21 vertical.
    const int steps = std::countr_zero(static_cast<unsigned>(size_));
    for (int pass = 0; pass < 2 * steps; ++pass) {
        const bool isOdd = pass % 2 == 1, isLast = pass == 2 * steps - 1;
        fftMat.SetKeyword("_HORIZONTAL", pass < steps);
        fftMat.SetKeyword("_VERTICAL", pass >= steps);
        // The shift applies after the remainder, so the size runs 2, 4, 8 up to the full size and
        // then starts again at 2 for the columns.
        fftMat.SetInt("_SubTransformSize", 2 << pass % steps);
        // Pass 0 reads the spectrum and draws ping, pass 1 reads ping and draws pong, pass 2 reads
        // pong and draws ping. The number of passes is even, so the last one is odd, reads ping
        // and draws straight into the output.
        fftMat.SetTexture("_Input", pass == 0 ? spectrumTexture
                                    : isOdd   ? pingTransformTexture
                                              : pongTransformTexture);
        Graphics::FullScreenPass(isLast  ? output
                                 : isOdd ? *pongTransformTexture
                                         : *pingTransformTexture,
                                 fftMat);
    }
}

// The resolution is read only on construction, so a change to it does not alter the size of the
// maps here.
void WavePasses::Refresh(const WaveSettings& settings) {
    dispersionMat.SetFloat("_Length", settings.length);
    spectrumMat.SetFloat("_Length", settings.length);
    spectrumMat.SetFloat("_Choppiness", settings.choppiness);
    // An exact comparison is enough, because the old values are plain copies of the settings.
    if (settings.length == oldLength && settings.wind == oldWind && settings.amplitude == oldAmplitude)
        return;
    SetInitialSpectrum(settings);
    RenderInitial();
}

}  // namespace tarn
