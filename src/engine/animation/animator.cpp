/*
 * Steps through a state graph, taking at most one transition a frame, then samples the current
 * state's clip over the resting pose. Taking a transition keeps a copy of the pose, which is mixed
 * in ever more weakly while the new state plays. Disabling forgets the state, flags and triggers
 * but leaves the object posed as it was; Reset also restores the resting pose.
 */
#include "engine/animation/animator.h"

namespace tarn {

void Animator::SetFlag(std::string_view name, bool on) {
    if (on) {
        flags_.emplace(name);
    } else {
        flags_.erase(std::string(name));
    }
}

const GraphState* Animator::Current() const {
    return graph && state_ < graph->states.size() ? &graph->states[state_] : nullptr;
}

std::string Animator::StateName() const {
    return Current() ? Current()->name : std::string();
}

void Animator::Reset() {
    Forget();
    GetPose().Rest();
    GetPose().Apply();
}

void Animator::Forget() {
    flags_.clear();
    triggers_.clear();
    state_ = 0;
    time_ = blend_ = 0;
    justEntered_ = true;
}

void Animator::OnDisable() {
    Animated::OnDisable();
    Forget();
}

bool Animator::Holds(const std::string& condition) const {
    // Negation looks at flags alone: a waiting trigger "hit" does not make "!hit" false.
    if (condition.starts_with('!')) return !Flag(condition.substr(1));
    return Flag(condition) || triggers_.contains(condition);
}

const GraphTransition* Animator::NextTransition(const GraphState& state) const {
    if (state.isFinal) return nullptr;
    // `time_` is not wrapped for a looping clip, so this holds from the end of its first round on.
    // A state without a clip has ended at once.
    const bool ended = !state.clip || time_ >= state.clip->length;
    for (const GraphTransition& transition : graph->transitions) {
        if (!transition.from.empty() && transition.from != state.name) continue;
        const auto holds = [this](const std::string& condition) { return Holds(condition); };
        if (transition.when.empty() ? ended : std::ranges::all_of(transition.when, holds)) return &transition;
    }
    return nullptr;
}

void Animator::Take(const GraphTransition& transition) {
    state_ = graph->IndexOf(transition.to);
    // Only triggers are used up; a flag of the same name stays on.
    for (const std::string& condition : transition.when) triggers_.erase(condition);
    left_ = GetPose().Values();
    blend_ = transition.blend;
    time_ = 0;
    justEntered_ = true;
}

void Animator::Advance(float seconds) {
    if (!Current()) return;
    if (const GraphTransition* transition = NextTransition(*Current())) Take(*transition);

    // FireEvents leaves out `from` itself, so -1 is what lets an event at time 0 fire on entry.
    const float from = std::exchange(justEntered_, false) ? -1 : time_;
    const float to = time_ += seconds * std::max(speed, 0.0f);
    const std::shared_ptr<Clip> clip = Current()->clip;
    Pose& pose = GetPose();
    pose.Rest();
    if (clip) pose.Sample(clip, to);
    // With a blend of 0.4 and `to` at 0.1, the old pose weighs 0.75. A blend of 0 skips the
    // division.
    if (to < blend_) pose.Mix(left_, 1 - to / blend_);
    pose.Apply();
    if (clip) FireEvents(*clip, from, to);
}

}  // namespace tarn
