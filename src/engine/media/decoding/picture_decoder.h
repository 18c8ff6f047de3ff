#pragma once

#include <memory>
#include <string>

#include "engine/media/decoding/track_reader.h"

struct SwsContext;

namespace tarn {

// Walks through the pictures of a video file as time passes. Failures throw.
class PictureDecoder {
public:
    // It stands before the first picture.
    explicit PictureDecoder(const std::string& path);
    ~PictureDecoder();

    // Moves on to the picture that shows at this time. False when that is still the same one.
    bool AdvanceTo(double seconds);
    // Whether the last picture has had its time.
    bool IsOver(double seconds) const { return !next_ && seconds >= end_; }

    // The current picture at this size, as RGBA with the bottom row first.
    Bytes Pixels(int width, int height);

private:
    TrackReader reader_;
    AVFrame* next_;  // the reader's; null after the last
    AVFrame* current_ = nullptr;
    SwsContext* scaler_ = nullptr;
    double end_ = 0;  // when the current picture's time is up
};

}  // namespace tarn
