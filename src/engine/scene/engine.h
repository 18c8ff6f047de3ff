#pragma once

namespace tarn {

// One run of the engine; there is one at a time. Its end destroys every object, joins the workers and
// ends every service.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame that stands for `seconds` of unscaled time.
    void Step(double seconds);
};

}  // namespace tarn
