#include "support/engine_test.h"

#include <thread>

#include "engine/assets/asset_packages.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "support/prepare_run.h"
#include "support/process.h"

namespace tarn {

EngineTest::EngineTest() {
    PrepareRun(folder);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(log.Lines(LogType::Exception), testing::IsEmpty());
    if (HasFailure()) {
        for (const std::string& line : log.Lines()) fmt::print("log: {:.400}\n", line);
    }
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) engine.Step(kFrame);
}

void EngineTest::Run(double seconds) {
    Step(CeilToInt(seconds / kFrame - 1e-6));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    for (const double end = Time::Real() + 20; !condition(); Step()) {
        if (Time::Real() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

SceneObject& EngineTest::Build(std::string_view json, Ref<Transform> parent) {
    const std::string path = fmt::format("Test/Built{}", ++builtCount_);
    BuiltinResources::Add(path + ".template.json", json);
    const auto original = std::static_pointer_cast<Template>(Service<BuiltinResources>().Load(path));

    SceneObject& object = CopyBackstage(original->Root());
    if (parent) {
        object.GetTransform().SetParent(parent, false);
    } else {
        GetWorld().ActiveScene().Adopt(object);
    }
    return object;
}

void EngineTest::UseSample() {
    App().dataPath = SamplePath("app");
    AssetPackages::UseUnpublishedPackages();
}

}  // namespace tarn
