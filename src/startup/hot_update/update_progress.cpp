/*
 * Turns the shares reported for single files into one running byte count, from which come the
 * overall fraction and a sampled speed. Begin sets the baseline, then BeginFile precedes the
 * Advance calls of each file.
 */
#include "startup/hot_update/update_progress.h"

#include <algorithm>

#include "engine/base/random.h"

namespace tarn {

void UpdateProgress::Begin(double remaining, double storedTotal, double now) {
    // With 30 bytes remaining of a stored 100, the count starts at 70; with nothing stored, the
    // total is 30 and the count starts at 0.
    totalSize = std::max(remaining, storedTotal);
    alreadyDownloadSize = totalSize - remaining;
    lastAlreadyDownloadSize = alreadyDownloadSize;
    lastTime = now;
}

void UpdateProgress::BeginFile(double present) {
    downloadPercent = present;
}

void UpdateProgress::Advance(double size, double fraction, bool isComplete, double now) {
    // Adds only the gain since the last call: from 0.25 to 0.5 of a 400-byte file is 100 bytes.
    alreadyDownloadSize += (fraction - downloadPercent) * size;
    alreadyDownloadSize = isComplete ? totalSize : std::min(alreadyDownloadSize, totalSize);
    downloadPercent = fraction;

    const double elapsed = now - lastTime;
    // Returning before lastTime moves lets the bytes gather for the next sample.
    if (elapsed < offsetTime_show) return;
    speed = (alreadyDownloadSize - lastAlreadyDownloadSize) / 1024 / elapsed;
    // A stalled download shows a trickle, so that the game does not look hung.
    if (speed <= 0) speed = Random::Range(10, 20);
    lastTime = now;
    lastAlreadyDownloadSize = alreadyDownloadSize;
}

float UpdateProgress::Fraction(double pending) const {
    return totalSize > 0
               ? static_cast<float>(std::clamp((alreadyDownloadSize + pending) / totalSize, 0.0, 1.0))
               : 1;
}

}  // namespace tarn
