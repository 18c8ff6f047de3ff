#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace tarn {

// Decodes the first picture or sound track of a media file, frame by frame. Failures throw.
// One thread at a time.
class TrackReader {
public:
    enum class Kind { Picture, Sound };

    TrackReader(const std::string& path, Kind kind);
    // The bytes must outlive the reader.
    TrackReader(ByteView content, Kind kind);

    bool HasTrack() const { return codec_ != nullptr; }
    // Null at the end. The frame lasts until the next call.
    AVFrame* Next();
    // When a frame of this track is due, and for how long, in seconds.
    double StartOf(const AVFrame& frame) const;
    double LengthOf(const AVFrame& frame) const;

private:
    struct Release {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVIOContext* input) const;
        void operator()(AVPacket* packet) const;
    };

    void Open(const std::string& url, Kind kind);
    void FeedDecoder();
    static int ReadContent(void* reader, std::uint8_t* buffer, int size);
    static std::int64_t SeekContent(void* reader, std::int64_t offset, int origin);

    ByteView content_;
    size_t contentOffset_ = 0;
    std::unique_ptr<AVIOContext, Release> input_;
    std::unique_ptr<AVFormatContext, Release> format_;
    std::unique_ptr<AVCodecContext, Release> codec_;
    std::unique_ptr<AVPacket, Release> packet_;
    std::unique_ptr<AVFrame, Release> frame_;
    int track_ = -1;
};

// Gives back a result of FFmpeg's, or throws the error that a negative one stands for.
int CheckDecoding(int result);

}  // namespace tarn
