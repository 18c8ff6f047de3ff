/*
 * Checks the ocean's processor and shader transforms against FFTW, which serves as the reference.
 * Inputs are random values or spectra read back from a wave field, and results are compared by
 * their largest error relative to the largest reference value. Later tests follow a whole frame,
 * from the spectrum to heights, normals and whitecaps, and the processor's wave field down to its
 * vertices.
 */
#include <complex>

#include <fftw3.h>

#include "engine/base/random.h"
#include "support/pixel_test.h"
#include "support/wave_shaders.h"
#include "world/ocean/wave_field.h"

namespace tarn {
namespace {

using PhillipsOcean::FourierBuffer;
using PhillipsOcean::FourierCPU;
using Field = std::vector<std::complex<double>>;

using FourierTest = PixelTest;

// The first or the second complex number of each value.
template <class T>
Field Pair(const std::vector<T>& values, int pair) {
    // Pair 0 is components 0 and 1, pair 1 is components 2 and 3. A Vector2 therefore has pair 0
    // only.
    Field field;
    for (const T& value : values) field.emplace_back(value[2 * pair], value[2 * pair + 1]);
    return field;
}

// Works in place on its own copy of the field, which must be square. FFTW does not divide by the
// number of values, so the code under test must not either. FFTW_ESTIMATE matters because other
// planning modes may overwrite the data before it is transformed.
Field InverseByFftw(Field field) {
    const int size = RoundToInt(std::sqrt(field.size()));
    auto* data = reinterpret_cast<fftw_complex*>(field.data());
    const fftw_plan plan = fftw_plan_dft_2d(size, size, data, data, FFTW_BACKWARD, FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    return field;
}

// The largest error, over the largest value.
double RelativeError(const Field& ours, const Field& reference) {
    double error = 0, largest = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        const double difference = std::abs(ours.at(i) - reference[i]);
        // std::max(error, NaN) would keep the old error and hide the broken value, so a NaN counts
        // as an infinite error.
        if (std::isnan(difference)) return HUGE_VAL;
        error = std::max(error, difference);
        largest = std::max(largest, std::abs(reference[i]));
    }
    return error / largest;
}

// Fills a square of size x size values, each component between -1 and 1.
template <class T>
std::vector<T> RandomValues(int size) {
    std::vector<T> values(size * size);
    for (T& value : values) {
        for (int i = 0; i < T::length(); ++i) value[i] = Random::Range(-1.0f, 1.0f);
    }
    return values;
}

// Takes the texels as four floats each, row after row, and copies them out before the pixel buffer
// goes away.
std::vector<Vector4> Read(RenderTexture& texture) {
    const auto pixels = texture.ReadPixels();
    const auto* first = reinterpret_cast<const Vector4*>(pixels->Data().data());
    return {first, first + texture.Width() * texture.Height()};
}

TEST_F(FourierTest, ProcessorAgreesWithFftw) {
    // Size 1 is the edge case: transforming a single value leaves it as it is.
    for (const auto& [size, startIdx] : {std::pair{1, 0}, {2, 0}, {8, 1}, {64, 0}, {256, 0}}) {
        SCOPED_TRACE(size);
        const auto heights = RandomValues<Vector2>(size);
        const auto slopes = RandomValues<Vector4>(size), shifts = RandomValues<Vector4>(size);
        // Both rows start with the same input, so the result does not depend on which one is read
        // first.
        FourierBuffer<Vector2> data0{heights, heights};
        FourierBuffer<Vector4> data1{slopes, slopes}, data2{shifts, shifts};

        const int row = FourierCPU(size).PeformFFT(startIdx, data0, data1, data2);
        // The returned row says where the result lies: a start of 0 ends in row 1, a start of 1 in
        // row 0. It indexes the buffers below, hence the ASSERT.
        ASSERT_EQ(row, 1 - startIdx);
        EXPECT_LT(RelativeError(Pair(data0[row], 0), InverseByFftw(Pair(heights, 0))), 1e-4);
        for (const int pair : {0, 1}) {
            EXPECT_LT(RelativeError(Pair(data1[row], pair), InverseByFftw(Pair(slopes, pair))), 1e-4);
            EXPECT_LT(RelativeError(Pair(data2[row], pair), InverseByFftw(Pair(shifts, pair))), 1e-4);
        }
    }
}

TEST_F(FourierTest, ShaderChainAgreesWithFftw) {
    for (const int resolution : {4, 32}) {
        WavePasses passes(WithWaveShaders({.resolution = resolution}));
        const auto spectrum = RandomValues<Vector4>(passes.Size());
        // Writing the spectrum straight into its texture tests the transform alone, without the
        // passes that normally fill it.
        passes.spectrumTexture->Write(
            {reinterpret_cast<const std::uint8_t*>(spectrum.data()), spectrum.size() * sizeof(Vector4)});
        passes.Transform(*passes.heightTexture);
        for (const int pair : {0, 1}) {
            const Field ours = Pair(Read(*passes.heightTexture), pair);
            EXPECT_LT(RelativeError(ours, InverseByFftw(Pair(spectrum, pair))), 1e-4) << resolution;
        }
    }
}

TEST_F(FourierTest, AFramesHeightMapIsTheRealTransformOfItsSpectrum) {
    WavePasses passes(WithWaveShaders({.resolution = 8, .length = 64, .wind = {8, 3}}));
    passes.RenderInitial();
    passes.Advance(0.7f);

    Field real = InverseByFftw(Pair(Read(*passes.spectrumTexture), 0));
    // The height map keeps only the real part. Clearing the imaginary part here also demands that
    // the map's second component is 0.
    for (auto& height : real) height.imag(0);
    EXPECT_LT(RelativeError(Pair(Read(*passes.heightTexture), 0), real), 1e-4);
}

TEST_F(FourierTest, NormalsStandOnTheDisplacedSurfaceAndWhitecapsOnItsCrests) {
    WavePasses passes(WithWaveShaders({.resolution = 8, .length = 64, .amplitude = 3, .wind = {8, 3}}));
    passes.RenderInitial();
    passes.Advance(0.7f);
    const auto heights = Read(*passes.heightTexture), shifts = Read(*passes.displacementTexture);
    const auto normals = Read(*passes.normalTexture), white = Read(*passes.whiteTexture);
    // With a resolution of 8 the maps are 64 texels wide, and a length of 64 puts neighbours one
    // unit apart, so column and row serve directly as x and z.
    const auto point = [&](int i) {
        return Vector3(i % 64 + shifts[i].x, heights[i].x, i / 64 + shifts[i].z);
    };

    float error = 0, lean = 0, heightUnderWhite = 0;
    // The border is left out because the differences below need a neighbour on each side.
    for (int z = 1; z < 63; ++z) {
        for (int i = z * 64 + 1; i < z * 64 + 63; ++i) {
            // The z difference comes first, since z cross x points up. Swapping the two would turn
            // the normal downwards.
            const Vector3 normal = glm::cross(point(i + 64) - point(i - 64), point(i + 1) - point(i - 1));
            error += AngleBetween(normal, normals[i]);
            lean += AngleBetween(normal, kUp);
            heightUnderWhite += white[i].r * heights[i].x;
        }
    }
    // Normals that all pointed straight up would give a ratio of 1, so passing takes a map that
    // really follows the slopes.
    EXPECT_LT(error / lean, 0.2f);
    EXPECT_GT(heightUnderWhite, 1);
}

TEST_F(FourierTest, WaveFieldsHeightsAreTheSumOfItsWaves) {
    const int size = 16;
    PhillipsOcean::WaveField field({.N = size, .m_waveAmp = 0.001f, .m_windSpeed = {9, 4}});
    field.EvaluateWavesFFT(3);

    // FFTW wants the wave number 0 first, where the field has it in the middle.
    Field heights, shiftsX, ourHeights, ourShiftsX;
    for (int m = 0; m < size; ++m) {
        for (int n = 0; n < size; ++n) {
            // Moves the middle to the front: with size 16, n = 0 reads column 8 and n = 8 wraps
            // round to column 0.
            const glm::ivec2 at = (glm::ivec2(n, m) + size / 2) % size;
            const Vector2 h = field.InitSpectrum(at.x, at.y, 3);
            heights.emplace_back(h.x, h.y);
            // The sideways shift is the height's wave turned by a quarter period and scaled by the
            // x part of its direction.
            shiftsX.push_back(heights.back() * std::complex<double>(0, Normalized(Vector2(at - size / 2)).x));
            // Rows are size + 1 vertices long, as the grid repeats its first column and row at the
            // far edge. The extra ones are not compared.
            const Vector3 moved = field.m_vertices[n + m * (size + 1)] - field.m_position[n + m * (size + 1)];
            ourHeights.emplace_back(moved.y);
            ourShiftsX.emplace_back(moved.x);
        }
    }
    for (const auto& [ours, spectrum] : {std::pair{ourHeights, heights}, {ourShiftsX, shiftsX}}) {
        Field reference = InverseByFftw(spectrum);
        for (auto& value : reference) value.imag(0);
        EXPECT_LT(RelativeError(ours, reference), 1e-4);
    }
}

TEST_F(FourierTest, SizesAreRoundedUpAndBuffersChecked) {
    const FourierCPU rounded(100);
    EXPECT_EQ(rounded.Size(), 128);
    EXPECT_TRUE(log.Has("Fourier grid size must be pow2 number"));
    // In three bits 3 is 011, which reads 110 backwards, and that is 6.
    EXPECT_EQ(FourierCPU(8).BitReverse(3), 6);
    EXPECT_THROW(FourierCPU(0), Error);

    // Buffers without values cannot hold the 128 x 128 grid and must be refused before they are
    // indexed.
    FourierBuffer<Vector2> small;
    FourierBuffer<Vector4> other;
    EXPECT_THROW(rounded.PeformFFT(0, small, other, other), Error);
}

}  // namespace
}  // namespace tarn
