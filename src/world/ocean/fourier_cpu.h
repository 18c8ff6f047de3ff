#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace tarn::PhillipsOcean {

// Two rows of size x size values; each pass reads one and writes the other.
template <class T>
using FourierBuffer = std::array<std::vector<T>, 2>;

// The unscaled two-dimensional inverse FFT, radix 2. A Vector2 is a complex number and a Vector4 two of them.
// Any thread.
class FourierCPU {
public:
    // A size that is no power of two is rounded up, with a line in the log.
    explicit FourierCPU(int size);

    int Size() const { return m_size; }
    int BitReverse(int i) const;

    // a + w b
    static Vector2 FFT(Vector2 w, Vector2 a, Vector2 b) {
        return a + w.x * b + Vector2(-w.y, w.y) * Vector2(b.y, b.x);
    }
    static Vector4 FFT(Vector2 w, Vector4 a, Vector4 b) {
        return a + w.x * b + Vector4(-w.y, w.y, -w.y, w.y) * Vector4(b.y, b.x, b.w, b.z);
    }

    // The input is in row (startIdx + 1) mod 2. Gives the row that holds the result.
    int PeformFFT(int startIdx, FourierBuffer<Vector2>& data0, FourierBuffer<Vector4>& data1,
                  FourierBuffer<Vector4>& data2) const;

private:
    // One output of one pass: FFT(w, input[first], input[second]).
    struct Butterfly {
        int first, second;
        Vector2 w;
    };

    void ComputeButterflyLookupTable();
    template <class T>
    int Transform(int startIdx, FourierBuffer<T>& data) const;

    int m_size, m_passes;
    std::vector<Butterfly> m_butterflyLookupTable;  // m_size for each pass
};

}  // namespace tarn::PhillipsOcean
