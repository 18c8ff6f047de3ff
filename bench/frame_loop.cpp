/*
 * Times one step of the frame loop over 10,000 components against a plain loop of virtual calls on
 * the same objects.
 */
#include "engine/base/frame_loop.h"

#include "comparison.h"
#include "engine/base/services.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

constexpr int kCount = 10'000;

struct Ticking {
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
};

// The same objects serve both loops, so that only the way of calling them differs.
template <int step>
struct Counter final : Component, Ticking {
    void OnFrame() override { count += step; }
    void Tick() override { count += step; }
    long count = 0;
};

const Comparison kFrameLoop("frame-loop", 3, [] {
    std::vector<Ticking*> plain;
    for (int i = 0; i < kCount; ++i) {
        SceneObject& object = SceneObject::Create("Counter");
        // Half the objects are of one type and half of another, so neither loop can settle on a
        // single call target. The cast gives both branches of the conditional a common pointer
        // type.
        plain.push_back(i < kCount / 2 ? static_cast<Ticking*>(&object.AddComponent<Counter<1>>())
                                       : &object.AddComponent<Counter<2>>());
    }

    const auto frame = [&loop = Service<FrameLoop>()] { loop.Step(1.0 / 60); };
    RequireNoAllocation(frame);
    return TimeRatio(frame, [&] {
        for (Ticking* counter : plain) counter->Tick();
    });
});

}  // namespace
}  // namespace tarn
