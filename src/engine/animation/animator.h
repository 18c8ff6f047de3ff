#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/state_graph.h"

namespace tarn {

// Plays the states of a graph on its object, steered by flags and triggers. Disabling it makes it start
// afresh.
class Animator final : public Animated {
public:
    std::shared_ptr<StateGraph> graph;
    float speed = 1;

    void SetFlag(std::string_view name, bool on);
    bool Flag(std::string_view name) const { return flags_.contains(name); }
    // It waits until a transition takes it.
    void Trigger(std::string_view name) { triggers_.emplace(name); }

    // Empty without a graph.
    std::string StateName() const;
    // Back to the first state and the resting pose, with every flag off and no trigger waiting.
    void Reset();

protected:
    void OnDisable() override;

private:
    void Advance(float seconds) override;
    void Forget();
    const GraphState* Current() const;
    bool Holds(const std::string& condition) const;
    const GraphTransition* NextTransition(const GraphState& state) const;
    void Take(const GraphTransition& transition);

    std::set<std::string, std::less<>> flags_, triggers_;
    size_t state_ = 0;
    float time_ = 0;
    bool justEntered_ = true;
    // The pose that was left, which fades out.
    std::vector<Vector4> left_;
    float blend_ = 0;
};

}  // namespace tarn
