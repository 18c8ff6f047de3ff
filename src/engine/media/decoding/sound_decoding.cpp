/*
 * Decodes what is left of a sound track into one block of 16-bit stereo samples. The first frame
 * decides how the resampler is set up, each frame is then appended in turn, and a last call
 * without a frame fetches the tail.
 */
#include "engine/media/decoding/sound_decoding.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "engine/base/error.h"

namespace tarn {
namespace {

// Turns frames of one format into the mixer's.
class Resampler {
public:
    explicit Resampler(AVFrame& first) : format_(first.format), channels_(first.ch_layout.nb_channels) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, AudioClip::kChannels);
        SwrContext* context = nullptr;
        CheckDecoding(swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, AudioClip::kSampleRate,
                                          &first.ch_layout, static_cast<AVSampleFormat>(first.format),
                                          first.sample_rate, 0, nullptr));
        // Ownership passes on before the next check, so a failure there still frees the context.
        context_.reset(context);
        CheckDecoding(swr_init(context));
    }

    // Null flushes what the resampler still holds.
    void Append(const AVFrame* frame, AudioClip::Samples& samples) {
        // The context reads its input by the first frame's layout and would misread the memory of
        // another.
        if (frame && (frame->format != format_ || frame->ch_layout.nb_channels != channels_)) {
            throw Error("The sound changes its format part-way");
        }
        const int count = frame ? frame->nb_samples : 0;
        // This is an upper bound in frames, so the vector grows by twice as many samples and is
        // cut back below to what was made. With room for 1100 frames and 1024 made, 2200 samples
        // are added and 2048 remain.
        const int room = CheckDecoding(swr_get_out_samples(context_.get(), count));
        const size_t start = samples.size();
        samples.resize(start + static_cast<size_t>(room) * AudioClip::kChannels);

        // Interleaved output has a single plane, so one pointer is enough.
        auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
        const size_t made = CheckDecoding(swr_convert(context_.get(), &output, room, input, count));
        samples.resize(start + made * AudioClip::kChannels);
    }

private:
    struct Release {
        // swr_free wants the address of a pointer and clears it; here that is the parameter's own
        // copy.
        void operator()(SwrContext* context) const { swr_free(&context); }
    };

    std::unique_ptr<SwrContext, Release> context_;
    int format_, channels_;
};

}  // namespace

AudioClip::Samples DecodeSound(TrackReader& reader) {
    AudioClip::Samples samples;
    AVFrame* frame = reader.Next();
    // Without a track, or with nothing left in it, there is no format to set a resampler up for.
    if (!frame) return samples;

    Resampler resampler(*frame);
    for (; frame; frame = reader.Next()) resampler.Append(frame, samples);
    // Changing the sample rate holds some samples back; without this the end of the sound would be
    // lost.
    resampler.Append(nullptr, samples);
    return samples;
}

}  // namespace tarn
