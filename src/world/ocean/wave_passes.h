#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace tarn {

struct WaveSettings {
    int resolution = 256;  // vertices per side of a mesh tile; the wave maps have 8 times as many texels
    float length = 256;    // of the simulated field, in the world
    float choppiness = 1.5f;
    float amplitude = 1;
    Vector2 wind{0};
    std::shared_ptr<Shader> initialShader, spectrumShader, spectrumHeightShader, fftShader, dispersionShader,
        normalShader, whiteShader;
};

// The chain of full-screen passes that turns a wave spectrum into the maps of one moment. Nothing is read
// back from the graphics device.
class WavePasses {
public:
    // A missing shader is an error naming its field.
    explicit WavePasses(const WaveSettings& settings);

    // Texels per side: a power of two.
    int Size() const { return size_; }

    void RenderInitial();
    // Moves the phases on and draws the four maps.
    void Advance(float seconds);
    // Takes over what may change while it runs. Another length, wind or amplitude redraws the initial
    // spectrum.
    void Refresh(const WaveSettings& settings);
    // The unscaled inverse transform of `spectrumTexture`, whose texels hold two complex numbers each.
    void Transform(RenderTexture& output);

    Material initialMat, spectrumMat, heightMat, fftMat, dispersionMat, normalMat, whiteMat;
    std::shared_ptr<RenderTexture> initialTexture, pingPhaseTexture, pongPhaseTexture, pingTransformTexture,
        pongTransformTexture, spectrumTexture, heightTexture, displacementTexture, normalTexture,
        whiteTexture;

private:
    void CreateTextures();
    void SetConstants(const WaveSettings& settings);
    void SetInitialSpectrum(const WaveSettings& settings);

    int size_;
    bool currentPhase = false;
    float oldLength = 0, oldAmplitude = 0;
    Vector2 oldWind{0};
};

}  // namespace tarn
