/*
 * Shows a video's pictures by the clock: one picture is current, and the one after it is already
 * decoded, so its start tells when to move on. AdvanceTo takes every picture that is due and keeps
 * the last, and Pixels converts that one. Pixels therefore needs an AdvanceTo that has returned
 * true before it.
 */
#include "engine/media/decoding/picture_decoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "engine/base/error.h"

namespace tarn {
namespace {

// A damaged time stamp must not hold a picture, and whoever waits for the end, for hours.
constexpr double kLongestPicture = 10;
// The scaler writes whole vectors, which may reach past a row's end.
constexpr size_t kScalerSlack = 128;

}  // namespace

PictureDecoder::PictureDecoder(const std::string& path)
    : reader_(path, TrackReader::Kind::Picture), next_(reader_.Next()) {
    if (!next_) throw Error("The file has no pictures");
    // This comes after the throw, because a constructor that throws runs no destructor to free it.
    current_ = av_frame_alloc();
}

PictureDecoder::~PictureDecoder() {
    av_frame_free(&current_);
    sws_freeContext(scaler_);
}

bool PictureDecoder::AdvanceTo(double seconds) {
    bool moved = false;
    while (next_) {
        // A start is capped at ten seconds past the current picture's end: with an end of 3, a
        // stamp of 5000 becomes 13. The first picture is capped at 0, so it shows at once even if
        // its stamp is later.
        const double latest = current_->data[0] ? end_ + kLongestPicture : 0;
        const double start = std::min(reader_.StartOf(*next_), latest);
        if (start > seconds) break;
        end_ = start + std::clamp(reader_.LengthOf(*next_), 0.0, kLongestPicture);
        av_frame_unref(current_);
        // The content moves out of the reader's frame before the reader is asked for another, as
        // that call reuses the frame.
        av_frame_move_ref(current_, std::exchange(next_, nullptr));
        next_ = reader_.Next();
        moved = true;
    }
    return moved;
}

Bytes PictureDecoder::Pixels(int width, int height) {
    const AVFrame& picture = *current_;
    // The scaler is kept from call to call and replaced only when a size or format changes.
    scaler_ = sws_getCachedContext(scaler_, picture.width, picture.height,
                                   static_cast<AVPixelFormat>(picture.format), width, height, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!scaler_) throw Error("The picture cannot be scaled to {}x{}", width, height);
    const int* weights = sws_getCoefficients(picture.colorspace);
    const bool fullRange = picture.color_range == AVCOL_RANGE_JPEG;
    // The source keeps its own range, the output is full range; 1 << 16 is 1.0 in fixed point,
    // leaving contrast and saturation as they are.
    sws_setColorspaceDetails(scaler_, weights, fullRange, weights, 1, 0, 1 << 16, 1 << 16);

    const size_t rowSize = static_cast<size_t>(width) * 4;
    Bytes pixels(rowSize * height + kScalerSlack);
    std::uint8_t* planes[4] = {pixels.data()};
    const int strides[4] = {static_cast<int>(rowSize)};
    CheckDecoding(sws_scale(scaler_, picture.data, picture.linesize, 0, picture.height, planes, strides));
    pixels.resize(rowSize * height);

    // The scaler writes the top row first, so rows trade places from the outside in. With 5 rows,
    // 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto top = pixels.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, pixels.end() - (row + 1) * rowSize);
    }
    return pixels;
}

}  // namespace tarn
