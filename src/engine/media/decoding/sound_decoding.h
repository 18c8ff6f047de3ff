#pragma once

#include "engine/media/audio_clip.h"
#include "engine/media/decoding/track_reader.h"

namespace tarn {

// The rest of a sound track, in the mixer's format; nothing for a file without one. Any thread.
AudioClip::Samples DecodeSound(TrackReader& reader);

}  // namespace tarn
