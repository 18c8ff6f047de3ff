/*
 * Computes one repeating tile of sea by summing waves with an inverse-style Fourier transform. The
 * constructor tabulates what does not depend on time: frequencies, random amplitudes and rest
 * positions. EvaluateWavesFFT then turns the amplitudes to the given time, transforms height,
 * slope and displacement together, and writes vertices and normals. The tables have N + 1 entries
 * a side, the transform buffers only N, so the two are indexed differently.
 */
#include "world/ocean/wave_field.h"

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace tarn::PhillipsOcean {
namespace {

constexpr float GRAVITY = 9.81f;
constexpr float kSmallestWaveNumber = 1e-6f;
// Every frequency is a multiple of this one, so the sea repeats after 200 s.
constexpr float kBaseFrequency = 2 * kPi / 200;

}  // namespace

WaveField::WaveField(const WaveFieldSettings& settings) : WaveFieldSettings(settings), m_fourier(settings.N) {
    N = m_fourier.Size();
    // Each cell takes about 120 bytes, so the largest field takes some 130 MB and one of 4096 two gigabytes.
    constexpr int kLargestN = 1024;
    if (N > kLargestN) throw Error("A wave field of N = {} is larger than {}", settings.N, kLargestN);
    // The transform works between two rows. FillSpectra writes row 1, and PeformFFT returns the
    // row that holds the result.
    for (const int row : {0, 1}) {
        m_heightBuffer[row].resize(N * N);
        m_slopeBuffer[row].resize(N * N);
        m_displacementBuffer[row].resize(N * N);
    }

    // The amplitudes are drawn in loop order, so the same sea needs the same seed and the same
    // order of the calls below.
    Random::Seed(0);
    for (int m = 0; m <= N; ++m) {
        for (int n = 0; n <= N; ++n) {
            m_dispersionTable.push_back(Dispersion(n, m));
            m_spectrum.push_back(GetSpectrum(n, m));
            // Multiplying by (1, -1) takes the complex conjugate.
            m_spectrum_conj.push_back(GetSpectrum(-n, -m) * Vector2(1, -1));
            m_position.push_back(m_GridSize * (m_length * Vector3(n, 0, m) / static_cast<float>(N)));
        }
    }
    m_vertices = m_position;
    m_normals.assign(m_position.size(), kUp);
}

// Index N / 2 is the zero wave. With N and m_length both 64, n = 0 gives -π, n = 32 gives 0, and
// each step adds 2π / 64.
Vector2 WaveField::WaveNumber(int n, int m) const {
    return Vector2(2 * n - N, 2 * m - N) * kPi / m_length;
}

// Deep-water waves have the frequency sqrt(g k), here rounded down to a multiple of the base
// frequency. For k = 1 that is 3.132, or 99.7 multiples, which becomes 99 of them, about 3.110.
float WaveField::Dispersion(int n, int m) const {
    return std::floor(std::sqrt(GRAVITY * glm::length(WaveNumber(n, m))) / kBaseFrequency) * kBaseFrequency;
}

float WaveField::PhillipsSpectrum(int n, int m) const {
    const Vector2 k = WaveNumber(n, m);
    // The zero wave has no direction and would divide by zero below.
    if (glm::length(k) < kSmallestWaveNumber) return 0;

    const float k2 = glm::dot(k, k);
    // The longest wave scale that the wind sustains is V² / g: a wind of (32, 32) gives 2048 /
    // 9.81, about 209. Much longer waves and those near a thousandth of it are damped by the two
    // exponentials.
    const float longest = glm::dot(m_windSpeed, m_windSpeed) / GRAVITY, shortest = 0.001f * longest;
    // An even power, so waves that run against the wind keep their energy.
    const float alongWind = std::pow(glm::dot(Normalized(k), Normalized(m_windSpeed)), 6.0f);
    return m_waveAmp * std::exp(-1 / (k2 * longest * longest)) / (k2 * k2) * alongWind *
           std::exp(-k2 * shortest * shortest);
}

Vector2 WaveField::GaussianRandomVariable() {
    while (true) {
        const float x1 = 2 * Random::Value() - 1;
        const float x2 = 2 * Random::Value() - 1;
        const float w = x1 * x1 + x2 * x2;
        // The polar method: points outside the unit circle are drawn again, as is the centre,
        // whose logarithm is infinite. About 79% are accepted, and each gives two independent
        // normal values.
        if (w > 0 && w < 1) return Vector2(x1, x2) * std::sqrt(-2 * std::log(w) / w);
    }
}

Vector2 WaveField::GetSpectrum(int n, int m) const {
    return GaussianRandomVariable() * std::sqrt(PhillipsSpectrum(n, m) / 2);
}

Vector2 WaveField::InitSpectrum(int n, int m, float t) const {
    const int i = n + m * (N + 1);
    const float angle = m_dispersionTable.at(i) * t, cos = std::cos(angle), sin = std::sin(angle);
    // The two parts turn in opposite directions, by +angle and -angle, and the second call carries
    // on from the first's result.
    const Vector2 forwards = FourierCPU::FFT({cos, sin}, Vector2(0), m_spectrum[i]);
    return FourierCPU::FFT({cos, -sin}, forwards, m_spectrum_conj[i]);
}

void WaveField::FillSpectra(float t) {
    for (int m = 0; m < N; ++m) {
        for (int n = 0; n < N; ++n) {
            // `turned` is h times i, so `slope` holds i k h: its first two numbers are the slope
            // along x, the last two along z.
            const Vector2 k = WaveNumber(n, m), h = InitSpectrum(n, m, t), turned(-h.y, h.x);
            const Vector4 slope(k.x * turned, k.y * turned);
            const float length = glm::length(k);
            m_heightBuffer[1][n + m * N] = h;
            m_slopeBuffer[1][n + m * N] = slope;
            // Dividing by the wave number leaves only its direction, which the zero wave lacks.
            m_displacementBuffer[1][n + m * N] = length < kSmallestWaveNumber ? Vector4(0) : -slope / length;
        }
    }
}

void WaveField::EvaluateWavesFFT(float t) {
    FillSpectra(t);
    const int row = m_fourier.PeformFFT(0, m_heightBuffer, m_slopeBuffer, m_displacementBuffer);
    for (int m = 0; m <= N; ++m) {
        for (int n = 0; n <= N; ++n) {
            // Wave numbers begin at -N / 2, which flips the sign of every other value.
            const float sign = (n % N + m % N) % 2 == 0 ? 1 : -1;
            // The remainder makes the last row and column repeat the first, so tiles meet without
            // a seam. With N = 64, n = 64 and m = 0, vertex 64 reads source 0.
            const int source = n % N + m % N * N, vertex = n + m * (N + 1);
            const Vector4 shift = m_displacementBuffer[row][source] * sign,
                          slope = m_slopeBuffer[row][source] * sign;
            m_vertices[vertex] =
                m_position[vertex] + Vector3(-shift.x, m_heightBuffer[row][source].x * sign, -shift.z);
            m_normals[vertex] = Normalized(Vector3(-slope.x, 1, -slope.z));
        }
    }
}

void WaveField::RunThreaded(float t) {
    EvaluateWavesFFT(t);
    // Must come last: the store hands the finished arrays to the main thread, which tests the flag
    // before it reads them.
    done = true;
}

}  // namespace tarn::PhillipsOcean
