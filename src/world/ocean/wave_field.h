#pragma once

#include <atomic>

#include "world/ocean/fourier_cpu.h"

namespace tarn::PhillipsOcean {

struct WaveFieldSettings {
    int N = 64;            // the size of the transform
    float m_length = 64;   // of one tile, in the world
    float m_GridSize = 1;  // scales the rest positions
    float m_waveAmp = 2;
    Vector2 m_windSpeed{32, 32};
};

// One tile of waves with a Phillips spectrum, as (N + 1) x (N + 1) vertices whose last row and column repeat
// the first. Wave numbers and vertices are addressed by n along x and m along z.
//
// The main thread makes it. While `done` is clear, a worker owns the vertices and normals.
class WaveField : public WaveFieldSettings {
public:
    // N is rounded up to a power of two. It reseeds the shared random generator, so the waves are the same
    // in every run.
    explicit WaveField(const WaveFieldSettings& settings);

    float Dispersion(int n, int m) const;
    float PhillipsSpectrum(int n, int m) const;
    static Vector2 GaussianRandomVariable();
    Vector2 GetSpectrum(int n, int m) const;
    // The height spectrum at a time.
    Vector2 InitSpectrum(int n, int m, float t) const;

    void EvaluateWavesFFT(float t);
    // The same, and then sets `done`.
    void RunThreaded(float t);

    std::vector<Vector3> m_position, m_vertices, m_normals;
    std::atomic<bool> done = true;

private:
    Vector2 WaveNumber(int n, int m) const;
    void FillSpectra(float t);

    FourierCPU m_fourier;
    FourierBuffer<Vector2> m_heightBuffer;
    FourierBuffer<Vector4> m_slopeBuffer, m_displacementBuffer;
    std::vector<Vector2> m_spectrum, m_spectrum_conj;
    std::vector<float> m_dispersionTable;
};

}  // namespace tarn::PhillipsOcean
