#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarn {

// A fresh run of the engine with every type described, its own application and data folders, and no window.
// An exception that the engine logs fails the test unless the test takes it from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    // One frame of this length.
    void StepBy(double seconds) { engine.Step(seconds); }
    // Frames of kFrame until this much unscaled time has passed.
    void Run(double seconds);
    // Steps until the condition holds, for work on other threads; false after 20 s of real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

    // A T on a new root object.
    template <class T>
    T& Spawn(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).AddComponent<T>();
    }
    // An instance of one object written as in a template file, under the name written there.
    SceneObject& Build(std::string_view json, Ref<Transform> parent = {});
    // Makes the packed sample the application's folder. Call it before anything is loaded.
    void UseSample();

    TempFolder folder;  // "app" and "data" below it are the application's and the persistent folder
    LogCapture log;
    Engine engine;

private:
    int builtCount_ = 0;
};

}  // namespace tarn
