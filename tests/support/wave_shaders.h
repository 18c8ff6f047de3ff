/*
 * Takes wave settings by value, looks up the shader of each pass by its name and returns the
 * changed copy, so the caller's own settings and the remaining fields stay as they were.
 */
#pragma once

#include "world/ocean/wave_passes.h"

namespace tarn {

// The settings with the ocean's own seven pass shaders.
inline WaveSettings WithWaveShaders(WaveSettings settings) {
    settings.initialShader = Shader::Require("Ocean/Initial");
    settings.dispersionShader = Shader::Require("Ocean/Dispersion");
    settings.spectrumShader = Shader::Require("Ocean/Spectrum");
    settings.spectrumHeightShader = Shader::Require("Ocean/SpectrumHeight");
    settings.fftShader = Shader::Require("Ocean/Fft");
    settings.normalShader = Shader::Require("Ocean/Normal");
    settings.whiteShader = Shader::Require("Ocean/White");
    return settings;
}

}  // namespace tarn
