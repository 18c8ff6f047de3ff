/*
 * Runs a two-dimensional FFT from a butterfly table that the constructor computes once. Transform
 * takes the first half of its passes along the lines of the grid and the second half across them,
 * swapping the two rows of the buffer after each. The transforms only read the table, so their
 * working state is entirely in the caller's buffers.
 */
#include "world/ocean/fourier_cpu.h"

#include <bit>
#include <span>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace tarn::PhillipsOcean {
namespace {

constexpr int kMaxSize = 4096;

}  // namespace

FourierCPU::FourierCPU(int size) {
    if (size < 1 || size > kMaxSize) throw Error("A Fourier grid cannot have the size {}", size);
    // The bits of size - 1 give the exponent of the next power of two: 100 needs 7 bits for 99 and
    // becomes 128, while 128 needs 7 for 127 and stays. A size of 1 gives no passes and an empty
    // table.
    m_passes = static_cast<int>(std::bit_width(static_cast<unsigned>(size - 1)));
    m_size = 1 << m_passes;
    if (m_size != size) Log::Info("Fourier grid size must be pow2 number, changing to nearest pow2 number");
    ComputeButterflyLookupTable();
}

int FourierCPU::BitReverse(int i) const {
    int reversed = 0;
    // With three passes, 1 (binary 001) becomes 4 (100), and 6 (110) becomes 3 (011).
    for (int bit = 0; bit < m_passes; ++bit) reversed = reversed << 1 | (i >> bit & 1);
    return reversed;
}

void FourierCPU::ComputeButterflyLookupTable() {
    m_butterflyLookupTable.resize(m_size * m_passes);
    for (int pass = 0; pass < m_passes; ++pass) {
        Butterfly* entries = &m_butterflyLookupTable[m_size * pass];
        const int inputs = 1 << pass;
        for (int block = 0; block < m_size; block += 2 * inputs) {
            for (int k = 0; k < inputs; ++k) {
                const int i1 = block + k, i2 = i1 + inputs;
                // Only the first pass reads in bit-reversed order; its output is already placed
                // for the later ones. For size 8, outputs 0 and 1 of pass 0 read inputs 0 and 4,
                // and in pass 1 output 0 reads 0 and 2.
                const int first = pass == 0 ? BitReverse(i1) : i1, second = pass == 0 ? BitReverse(i2) : i2;
                // The positive angle makes this the inverse transform.
                const float angle = kPi * k / inputs;
                const Vector2 w(std::cos(angle), std::sin(angle));
                entries[i1] = {first, second, w};
                // The second output lies half a turn further on, which only flips the sign of the
                // factor.
                entries[i2] = {first, second, -w};
            }
        }
    }
}

template <class T>
int FourierCPU::Transform(int startIdx, FourierBuffer<T>& data) const {
    const size_t size = m_size;
    if (data[0].size() != size * size || data[1].size() != size * size) {
        throw Error("A buffer does not fit a Fourier grid of size {}", m_size);
    }

    // Picks the row opposite to startIdx: 0 gives 1, and 1 gives 0.
    int row = ~startIdx & 1;
    for (int pass = 0; pass < 2 * m_passes; ++pass, row ^= 1) {
        const T* __restrict read = data[row].data();
        T* __restrict write = data[row ^ 1].data();
        const Butterfly* entries = &m_butterflyLookupTable[size * (pass % m_passes)];
        for (size_t y = 0; y < size; ++y, write += size) {
            if (pass < m_passes) {
                const T* line = read + y * size;
                for (size_t x = 0; x < size; ++x)
                    write[x] = FFT(entries[x].w, line[entries[x].first], line[entries[x].second]);
            } else {
                // One factor serves a whole line here, so entire lines are combined and memory is
                // read in sequence instead of down each column.
                const T *first = read + entries[y].first * size, *second = read + entries[y].second * size;
                for (size_t x = 0; x < size; ++x) write[x] = FFT(entries[y].w, first[x], second[x]);
            }
        }
    }
    // The number of passes is even, so the result lies in the row that held the input.
    return row;
}

int FourierCPU::PeformFFT(int startIdx, FourierBuffer<Vector2>& data0, FourierBuffer<Vector4>& data1,
                          FourierBuffer<Vector4>& data2) const {
    // One buffer after the other, so that each stays in the cache through its passes.
    Transform(startIdx, data0);
    Transform(startIdx, data1);
    // All three transforms end in the same row, so one return value covers them.
    return Transform(startIdx, data2);
}

}  // namespace tarn::PhillipsOcean
