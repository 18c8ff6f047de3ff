/*
 * Finds states by name, where the first of equal names wins, and checks a loaded graph's
 * transitions.
 */
#include "engine/animation/state_graph.h"

#include "engine/base/error.h"

namespace tarn {

size_t StateGraph::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &GraphState::name);
    if (found == states.end()) throw Error("The state graph {} has no state \"{}\"", Name(), stateName);
    return found - states.begin();
}

void StateGraph::OnFieldsLoaded() {
    for (const GraphState& state : states) {
        if (state.clip && state.clip->Name().empty()) state.clip->SetName(state.name);
    }
    for (const GraphTransition& transition : transitions) {
        // Called just for the error it throws. An empty `from` means any state, so only `to` must
        // always name one.
        if (!transition.from.empty()) IndexOf(transition.from);
        IndexOf(transition.to);
    }
}

}  // namespace tarn
