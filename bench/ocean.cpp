/*
 * Compares the ocean's wave work on two fronts: the processor's Fourier transform against FFTW,
 * and the graphics passes of a frame against plain texture copies.
 */
#include <fftw3.h>

#include "comparison.h"
#include "engine/base/random.h"
#include "engine/render/graphics.h"
#include "support/wave_shaders.h"
#include "world/ocean/fourier_cpu.h"

namespace tarn {
namespace {

// Against FFTW's five transforms. Both begin by copying their input, or it would grow without bound.
const Comparison kCpuFft("cpu-fft", 8, [] {
    constexpr int kSize = 64, kCount = kSize * kSize;
    std::vector<Vector2> singles(kCount);
    std::vector<Vector4> pairs(kCount);
    for (Vector2& value : singles) value = {Random::Value(), Random::Value()};
    for (Vector4& value : pairs) value = {Random::Value(), Random::Value(), Random::Value(), Random::Value()};

    const PhillipsOcean::FourierCPU fourier(kSize);
    PhillipsOcean::FourierBuffer<Vector2> heights{singles, singles};
    PhillipsOcean::FourierBuffer<Vector4> slopes{pairs, pairs}, shifts{pairs, pairs};
    const auto ours = [&] {
        heights[1] = singles;
        slopes[1] = shifts[1] = pairs;
        fourier.PeformFFT(0, heights, slopes, shifts);
    };

    fftwf_complex *input = fftwf_alloc_complex(kCount), *output = fftwf_alloc_complex(kCount);
    // Planning with FFTW_MEASURE overwrites both arrays, so the input is filled only afterwards.
    // It also takes time, which stays outside the timed work.
    const fftwf_plan plan = fftwf_plan_dft_2d(kSize, kSize, input, output, FFTW_BACKWARD, FFTW_MEASURE);
    const double ratio = TimeRatio(ours, [&] {
        // Five transforms match ours: one complex number per point in the heights, and two each in
        // the slopes and shifts.
        for (int transform = 0; transform < 5; ++transform) {
            // Copies each Vector2 as two adjacent floats, the layout of fftwf_complex.
            std::copy_n(&singles[0].x, 2 * kCount, &input[0][0]);
            fftwf_execute(plan);
        }
    });
    fftwf_destroy_plan(plan);
    fftwf_free(input);
    fftwf_free(output);
    return ratio;
});

// A frame's wave passes at N = 256, against as many unfiltered copies between textures of the same kind.
const Comparison kGpuOcean("gpu-ocean", 2, [] {
    WavePasses waves(WithWaveShaders({.resolution = 32, .wind = {9, 6}}));
    waves.RenderInitial();
    const auto ours = [&] {
        waves.Advance(1 / 30.0f);
        Graphics::Finish();
    };
    const long long before = Graphics::DrawCallCount();
    ours();
    // The draw calls of one real frame set the number of copies, so the reference follows when the
    // passes change in number.
    const long long passes = Graphics::DrawCallCount() - before;

    RenderTexture ping(waves.heightTexture->Spec()), pong(waves.heightTexture->Spec());
    ping.SetFilter(TextureFilter::Nearest);
    pong.SetFilter(TextureFilter::Nearest);
    return TimeRatio(ours, [&] {
        // The two textures swap roles each time, so each copy reads what the one before it wrote.
        for (int pass = 0; pass < passes; ++pass)
            Graphics::Copy(pass % 2 ? ping : pong, pass % 2 ? pong : ping);
        Graphics::Finish();
    });
});

}  // namespace
}  // namespace tarn
