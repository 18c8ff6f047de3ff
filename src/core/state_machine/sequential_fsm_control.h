#pragma once

#include <deque>
#include <memory>

namespace tarn::SequentialFSM {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // True when the state is finished.
    virtual bool OnExecute(float deltaTime) = 0;
};

// Runs queued states one after another. A state is first executed in the tick that enters it, and a tick
// enters at most one.
class SequentialFSMControl {
public:
    void EnState(std::shared_ptr<IState> state) { fsmQueue.push_back(std::move(state)); }
    void Update(float deltaTime);

private:
    std::deque<std::shared_ptr<IState>> fsmQueue;
    std::shared_ptr<IState> curState;
};

}  // namespace tarn::SequentialFSM
