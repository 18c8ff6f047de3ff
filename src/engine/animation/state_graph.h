#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace tarn {

struct GraphState {
    std::string name;
    std::shared_ptr<Clip> clip;
    bool isFinal = false;  // no transition leaves it
};

struct GraphTransition {
    std::string from;  // empty: from any state
    std::string to;
    // All must hold: the name of a flag that is on or of a waiting trigger, or "!" and a flag that is off.
    // Without any, the transition is taken when the state's clip ends.
    std::vector<std::string> when;
    float blend = 0.1f;  // seconds
};

// An animator's controller: its states, of which the first is the one it starts in, and the transitions
// between them, of which the first that can be taken is.
class StateGraph final : public Asset {
public:
    std::vector<GraphState> states;
    std::vector<GraphTransition> transitions;

    // An error when there is no such state.
    size_t IndexOf(std::string_view stateName) const;

    // Names a state's clip after the state when it has no name, and refuses a transition without its states.
    void OnFieldsLoaded() override;
};

}  // namespace tarn
