/*
 * Registers the animation types with the reflection registry: the names of their members, the
 * pointers that reach them and flags for their use. The strings are what lookups go by: a clip's
 * track names a component's field as type and field, such as "ParticleEmitter.rate", and Pose
 * finds it through the registry. Changing a string here therefore breaks the tracks that use it.
 * Base types such as Asset, Component and Renderer are named here but not described.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/timeline.h"
#include "engine/reflect/describe.h"

namespace tarn {
namespace {

// For members that need both flags spelled out, alone or with a further one, as `length` does with
// kReadOnly.
constexpr MemberFlags kOpen = kStored | kBound;

void DescribeClips(TypeRegistry& types) {
    types.Describe<ClipTrack>("ClipTrack")
        .Field("path", &ClipTrack::path)
        .Field("property", &ClipTrack::property)
        .Field("keys", &ClipTrack::keys)
        .Field("smooth", &ClipTrack::smooth);
    types.Describe<ClipEvent>("ClipEvent")
        .Field("time", &ClipEvent::time)
        .Field("method", &ClipEvent::method)
        .Field("argument", &ClipEvent::argument);
    types.Describe<Clip, Asset>("Clip")
        .Field("length", &Clip::length, kOpen | kReadOnly)
        .Field("loop", &Clip::loop)
        .Field("tracks", &Clip::tracks)
        .Field("events", &Clip::events);

    // These values belong to playback, so no field here carries kStored, unlike the clips of
    // LegacyAnimation below.
    types.Describe<ClipState, Object>("ClipState")
        .Field("enabled", &ClipState::enabled, kBound)
        .Field("time", &ClipState::time, kBound)
        .Field("speed", &ClipState::speed, kBound);
    types.Describe<LegacyAnimation, Component>("LegacyAnimation")
        .Field("clips", &LegacyAnimation::clips)
        .Field("autoPlay", &LegacyAnimation::autoPlay)
        .Property("isPlaying", &LegacyAnimation::IsPlaying, kBound)
        .Method("FindState", &LegacyAnimation::FindState, kBound)
        .Method("Play", &LegacyAnimation::Play, kBound)
        .Method("Stop", &LegacyAnimation::Stop, kBound)
        .Method("Rewind", &LegacyAnimation::Rewind, kBound)
        .Method("Sample", &LegacyAnimation::Sample, kBound);
}

void DescribeAnimator(TypeRegistry& types) {
    types.Describe<GraphState>("GraphState")
        .Field("name", &GraphState::name)
        .Field("clip", &GraphState::clip)
        .Field("isFinal", &GraphState::isFinal);
    // `from` and `to` hold state names and not indexes; StateGraph::OnFieldsLoaded checks that the
    // states exist.
    types.Describe<GraphTransition>("GraphTransition")
        .Field("from", &GraphTransition::from)
        .Field("to", &GraphTransition::to)
        .Field("when", &GraphTransition::when)
        .Field("blend", &GraphTransition::blend);
    types.Describe<StateGraph, Asset>("StateGraph")
        .Field("states", &StateGraph::states)
        .Field("transitions", &StateGraph::transitions);
    // `stateName` has a getter alone: the state is reported here, while flags and triggers are the
    // described ways to influence it.
    types.Describe<Animator, Component>("Animator")
        .Field("graph", &Animator::graph)
        .Field("speed", &Animator::speed, kOpen)
        .Property("stateName", &Animator::StateName, kBound)
        .Method("SetFlag", &Animator::SetFlag, kBound)
        .Method("Trigger", &Animator::Trigger, kBound);
}

void DescribeTimelines(TypeRegistry& types) {
    types.Describe<TimelineCue>("TimelineCue")
        .Field("start", &TimelineCue::start)
        .Field("clip", &TimelineCue::clip);
    // The duration is worked out from the cues on each call, so it has no setter and no kStored.
    types.Describe<Timeline, Asset>("Timeline")
        .Field("cues", &Timeline::cues)
        .Property("duration", &Timeline::Duration, kBound);
    // Each enumerator is paired with its name by hand, so a new one in TimelineWrap needs an entry
    // here too.
    types.DescribeEnum<TimelineWrap>(
        "TimelineWrap",
        {{"Hold", TimelineWrap::Hold}, {"Loop", TimelineWrap::Loop}, {"None", TimelineWrap::None}});
    // The timeline goes through its setter, so assigning it by reflection also stops the director.
    // The running `time` is not described, whereas `initialTime` is.
    types.Describe<TimelineDirector, Component>("TimelineDirector")
        .Property("timeline", &TimelineDirector::GetTimeline, &TimelineDirector::SetTimeline, kStored)
        .Field("wrap", &TimelineDirector::wrap)
        .Field("speed", &TimelineDirector::speed)
        .Field("initialTime", &TimelineDirector::initialTime)
        .Field("autoPlay", &TimelineDirector::autoPlay);
}

// The fields are the emitter's settings; the living particles and the round's progress stay
// private. `isPlaying` remains true after Stop until the last particle is gone, unless Clear
// removes them.
void DescribeParticles(TypeRegistry& types) {
    types.Describe<ParticleEmitter, Renderer>("ParticleEmitter")
        .Field("duration", &ParticleEmitter::duration)
        .Field("burst", &ParticleEmitter::burst)
        .Field("rate", &ParticleEmitter::rate)
        .Field("loop", &ParticleEmitter::loop)
        .Field("autoPlay", &ParticleEmitter::autoPlay)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("spread", &ParticleEmitter::spread)
        .Field("radius", &ParticleEmitter::radius)
        .Field("acceleration", &ParticleEmitter::acceleration)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Property("isPlaying", &ParticleEmitter::IsPlaying, kBound)
        .Method("Play", &ParticleEmitter::Play, kBound)
        .Method("Stop", &ParticleEmitter::Stop, kBound)
        .Method("Clear", &ParticleEmitter::Clear, kBound);
}

}  // namespace

// The one entry point: a new group of types in this folder needs its call here.
void DescribeAnimationTypes(TypeRegistry& types) {
    DescribeClips(types);
    DescribeAnimator(types);
    DescribeTimelines(types);
    DescribeParticles(types);
}

}  // namespace tarn
