/*
 * Moves the front state from the queue to curState, executes it each tick and drops it after
 * OnExit once it reports being finished.
 */
#include "core/state_machine/sequential_fsm_control.h"

namespace tarn::SequentialFSM {

void SequentialFSMControl::Update(float deltaTime) {
    if (!curState && !fsmQueue.empty()) {
        curState = std::move(fsmQueue.front());
        fsmQueue.pop_front();
        if (curState) curState->OnEnter();
    }
    if (curState && curState->OnExecute(deltaTime)) {
        curState->OnExit();
        curState.reset();
    }
}

}  // namespace tarn::SequentialFSM
