#pragma once

#include <string>
#include <vector>

#include "core/state_machine/sequential_fsm_control.h"

namespace tarn::SequentialFSM {

// A state that lasts from one to four seconds, drawn when it is entered, and reports on the console.
class TimedStep : public IState {
public:
    void OnEnter() override;
    void OnExit() override;
    bool OnExecute(float deltaTime) override;

    float time = 0;  // spent in it so far
    int val = 0;     // its length in seconds

protected:
    explicit TimedStep(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

struct Step1 final : TimedStep {
    Step1() : TimedStep("Step1") {}
};

struct Step2 final : TimedStep {
    Step2() : TimedStep("Step2") {}
};

struct Step3 final : TimedStep {
    Step3() : TimedStep("Step3") {}
};

namespace Demo::Demo {

// Runs the three steps in real time, and then idles.
[[noreturn]] void Main(const std::vector<std::string>& strg);

}  // namespace Demo::Demo
}  // namespace tarn::SequentialFSM
