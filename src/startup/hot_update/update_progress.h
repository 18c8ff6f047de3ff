#pragma once

namespace tarn {

// How far the copy or the download has come, and how fast it goes. Sizes are bytes, and times unscaled
// seconds.
struct UpdateProgress {
    static constexpr double offsetTime_show = 0.25;  // between two samples of the speed

    // `remaining` bytes are to come, of the `storedTotal` that an earlier start set out to fetch (or 0). The
    // speed counts only what comes from `now` on, across the files.
    void Begin(double remaining, double storedTotal, double now);
    // The next file, of which the share `present` has been counted already.
    void BeginFile(double present);
    // That file, `size` bytes long, has come to this fraction.
    void Advance(double size, double fraction, bool isComplete, double now);

    // From 0 to 1, with `pending` further bytes.
    float Fraction(double pending = 0) const;

    double totalSize = 0;
    double alreadyDownloadSize = 0;
    double downloadPercent = 0;  // of the current file
    double speed = 0;            // KiB/s
    double lastAlreadyDownloadSize = 0, lastTime = 0;
};

inline double ToMiB(double bytes) {
    return bytes / (1024 * 1024);
}

}  // namespace tarn
