/*
 * Plays clips through one state per clip name, made when first looked up. Play leaves a single
 * state enabled, but a caller can enable more through State, and Sample then feeds them all into
 * one pose in order of name. Advance moves the times, poses the object, and only then switches off
 * finished clips and fires events.
 */
#include "engine/animation/legacy_animation.h"

#include "engine/base/error.h"

namespace tarn {

std::shared_ptr<ClipState> LegacyAnimation::FindState(std::string_view name) {
    const auto clip = std::ranges::find_if(clips, [&](const auto& c) { return c && c->Name() == name; });
    if (clip == clips.end()) return nullptr;
    std::shared_ptr<ClipState>& state = states_[std::string(name)];
    // A different clip under the same name gets a fresh state, with time and speed at their
    // defaults.
    if (!state || state->clip != *clip) state = std::make_shared<ClipState>(*clip);
    return state;
}

ClipState& LegacyAnimation::State(std::string_view name) {
    const auto state = FindState(name);
    if (!state) throw Error("{} has no clip \"{}\"", Path(), name);
    return *state;
}

bool LegacyAnimation::Play(std::string_view name) {
    const auto played = FindState(name);
    if (!played) return false;
    // Read before Stop, which sets the times to 0. A clip started with negative speed begins at
    // its end.
    const float time = played->enabled ? played->time : played->speed < 0 ? played->clip->length : 0;
    Stop();
    played->enabled = true;
    played->time = time;
    return true;
}

void LegacyAnimation::Stop() {
    for (const auto& [name, state] : states_) state->enabled = false;
    Rewind();
}

bool LegacyAnimation::IsPlaying() const {
    return std::ranges::any_of(states_, [](const auto& entry) { return entry.second->enabled; });
}

void LegacyAnimation::Rewind() {
    for (const auto& [name, state] : states_) state->time = 0;
}

void LegacyAnimation::Sample() {
    if (!IsPlaying()) return;
    GetPose().Rest();
    for (const auto& [name, state] : states_) {
        if (state->enabled) GetPose().Sample(state->clip, state->time);
    }
    GetPose().Apply();
}

void LegacyAnimation::OnEnable() {
    Animated::OnEnable();
    if (!autoPlay || clips.empty() || !clips.front()) return;
    // Without this, a clip that was playing when the component was disabled would go on from its
    // old time.
    Stop();
    Play(clips.front()->Name());
}

void LegacyAnimation::Advance(float seconds) {
    struct Stretch {
        std::shared_ptr<ClipState> state;
        float from, to;
    };
    // Collected first, so that event receivers can play or stop clips without disturbing the walk
    // over `states_`.
    std::vector<Stretch> played;
    for (const auto& [name, state] : states_) {
        if (!state->enabled) continue;
        const float from = state->time;
        state->time += seconds * state->speed;
        if (state->time != from) played.push_back({state, from == 0 ? -1 : from, state->time});
    }
    // Must come before finished states are switched off: Sample skips disabled states, so the last
    // pose would not be applied.
    Sample();
    for (const auto& [state, from, to] : played) {
        if (!state->clip->loop && (state->speed < 0 ? to <= 0 : to >= state->clip->length)) {
            // Done before the events fire, so a receiver that plays this clip again starts it
            // afresh and is not undone.
            state->enabled = false;
            state->time = 0;
        }
        FireEvents(*state->clip, from, to);
    }
}

}  // namespace tarn
