/*
 * Opens a media file, from disk or from memory, picks the first track of the wanted kind and hands
 * out its decoded frames. Next asks the decoder for a frame and feeds it packets until one comes
 * out; at the end of the file the decoder is drained before Next returns null. For bytes in memory
 * FFmpeg reads through the two callbacks, which share contentOffset_. FFmpeg's results pass
 * through CheckDecoding, except where an end or a request for more input is expected.
 */
#include "engine/media/decoding/track_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/base/error.h"

namespace tarn {
namespace {

constexpr int kInputBufferSize = 32 * 1024;
// Playlists and the like are left out: they would let a downloaded file name other files and hosts.
constexpr const char* kContainers = "mov,matroska,ogg,wav,mp3,flac";

// Whether the track's index reaches past the end of the file.
bool IsCutShort(AVFormatContext& format, int track) {
    AVStream* stream = format.streams[track];
    // An empty index asks for entry -1, which gives null, so such a file does not count as cut
    // short.
    const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
    // An entry at 9000 with 500 bytes needs a file of at least 9500.
    return last && last->pos + last->size > avio_size(format.pb);
}

}  // namespace

int CheckDecoding(int result) {
    // Results of 0 or more may be counts that the caller goes on to use.
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, text, sizeof text);
    throw Error(text);
}

TrackReader::TrackReader(const std::string& path, Kind kind) {
    // The prefix keeps a path with a colon in it from being read as the name of another protocol.
    Open("file:" + path, kind);
}

TrackReader::TrackReader(ByteView content, Kind kind) : content_(content) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kInputBufferSize));
    // FFmpeg keeps `this` for the callbacks, so a reader made from bytes must stay at its address.
    input_.reset(avio_alloc_context(buffer, kInputBufferSize, 0, this, ReadContent, nullptr, SeekContent));
    Open("", kind);
}

void TrackReader::Open(const std::string& url, Kind kind) {
    // The log level belongs to the whole process, and the static sets it just once.
    [[maybe_unused]] static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);

    AVFormatContext* format = avformat_alloc_context();
    // This is null for a path, and FFmpeg then opens the file itself.
    format->pb = input_.get();
    // The context frees this string, so it gets a copy from FFmpeg's own allocator.
    format->format_whitelist = av_strdup(kContainers);
    CheckDecoding(avformat_open_input(&format, url.c_str(), nullptr, nullptr));  // frees it on failure
    // Ownership starts only after a successful open; earlier, a failure would free the context
    // twice.
    format_.reset(format);
    CheckDecoding(avformat_find_stream_info(format, nullptr));

    const AVMediaType wanted = kind == Kind::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    for (AVStream* stream : std::span(format->streams, format->nb_streams)) {
        if (track_ < 0 && stream->codecpar->codec_type == wanted) {
            track_ = stream->index;
        } else {
            // Packets of the other tracks are of no use, and the demuxer may drop them early.
            stream->discard = AVDISCARD_ALL;
        }
    }
    // A missing track is no error: codec_ stays null, HasTrack is false and Next returns null at
    // once.
    if (track_ < 0) return;

    const AVStream& stream = *format->streams[track_];
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder) throw Error("There is no decoder for {}", avcodec_get_name(stream.codecpar->codec_id));
    codec_.reset(avcodec_alloc_context3(decoder));
    CheckDecoding(avcodec_parameters_to_context(codec_.get(), stream.codecpar));
    // The decoder needs the unit of the packets' time stamps to make sense of them.
    codec_->pkt_timebase = stream.time_base;
    // The decoder's own threads work a few pictures ahead of the caller.
    codec_->thread_count = kind == Kind::Picture ? 3 : 1;
    CheckDecoding(avcodec_open2(codec_.get(), decoder, nullptr));
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
}

AVFrame* TrackReader::Next() {
    while (HasTrack()) {
        // One packet may give no frame or several, so what the decoder already holds is taken
        // first. EAGAIN means that it wants more input.
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == AVERROR_EOF) break;
        if (result != AVERROR(EAGAIN)) {
            CheckDecoding(result);
            return frame_.get();
        }
        FeedDecoder();
    }
    return nullptr;
}

void TrackReader::FeedDecoder() {
    int result = 0;
    do {
        // The packet is reused, so its last content is released before each read, also when a
        // packet of another track is skipped.
        av_packet_unref(packet_.get());
        result = av_read_frame(format_.get(), packet_.get());
    } while (result >= 0 && packet_->stream_index != track_);

    if (result != AVERROR_EOF) CheckDecoding(result);
    // A demuxer can report a plain end for a truncated file; the index shows that more should have
    // come.
    if (result == AVERROR_EOF && IsCutShort(*format_, track_)) throw Error("The file is cut short");
    // Null tells the decoder that no more will come. It then gives out the frames it held back and
    // after them EOF, which ends Next before it could feed again.
    CheckDecoding(avcodec_send_packet(codec_.get(), result == AVERROR_EOF ? nullptr : packet_.get()));
}

double TrackReader::StartOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const AVStream& stream = *format_->streams[track_];
    const double first = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // Times count from the track's own start: with a time base of 1/1000 and a start of 500, a
    // stamp of 1500 is due at 1 second.
    return (frame.best_effort_timestamp - first) * av_q2d(stream.time_base);
}

double TrackReader::LengthOf(const AVFrame& frame) const {
    return frame.pkt_duration * av_q2d(format_->streams[track_]->time_base);
}

int TrackReader::ReadContent(void* reader, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<TrackReader*>(reader);
    const ByteView rest = self.content_.subspan(self.contentOffset_);
    const size_t count = std::min<size_t>(rest.size(), size);
    std::copy_n(rest.begin(), count, buffer);
    self.contentOffset_ += count;
    // FFmpeg expects the end as AVERROR_EOF, not as a count of 0.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t TrackReader::SeekContent(void* reader, std::int64_t offset, int origin) {
    auto& self = *static_cast<TrackReader*>(reader);
    const std::int64_t size = std::ssize(self.content_);
    // Here FFmpeg only asks for the size, so the offset stays. IsCutShort gets its file size this
    // way.
    if (origin == AVSEEK_SIZE) return size;
    // An offset equal to the size is allowed; the next read then reports the end.
    if (origin != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    self.contentOffset_ = offset;
    return offset;
}

void TrackReader::Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void TrackReader::Release::operator()(AVFormatContext* format) const {
    // format_ is declared after input_ and so destroyed before it, which keeps the input alive
    // while the file is closed.
    avformat_close_input(&format);
}

void TrackReader::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void TrackReader::Release::operator()(AVIOContext* input) const {
    // avio_context_free leaves the buffer alone. It is freed through the context, as FFmpeg may
    // have replaced the one first passed in.
    av_freep(&input->buffer);
    avio_context_free(&input);
}

void TrackReader::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

}  // namespace tarn
