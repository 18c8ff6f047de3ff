/*
 * Three timed steps are queued in a state machine, which an endless loop then updates. Each step
 * draws its length on entry and adds up the deltas it is given until that is reached.
 */
#include "tools/demos/state_machine/state_machine_demo.h"

#include <iostream>
#include <random>
#include <thread>

namespace tarn::SequentialFSM {

void TimedStep::OnEnter() {
    std::random_device generator;
    val = std::uniform_int_distribution(1, 4)(generator);
    std::cout << name_ << " OnEnter" << std::endl;
}

void TimedStep::OnExit() {
    std::cout << name_ << " OnExit" << std::endl;
}

bool TimedStep::OnExecute(float deltaTime) {
    std::cout << name_ << " OnExecute" << std::endl;
    time += deltaTime;
    // At 0.3 per update, a length of 1 is reached on the fourth, at 1.2.
    return time >= static_cast<float>(val);
}

void Demo::Demo::Main(const std::vector<std::string>&) {
    std::cout << "Demo Main Start" << std::endl;
    SequentialFSMControl machine;
    machine.EnState(std::make_shared<Step1>());
    machine.EnState(std::make_shared<Step2>());
    machine.EnState(std::make_shared<Step3>());
    while (true) {
        // The delta is fixed, not measured, so it has to match the sleep below.
        machine.Update(0.3f);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

}  // namespace tarn::SequentialFSM
