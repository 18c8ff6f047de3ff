/*
 * Gives the demo tests a fixture that opens a sample scene, finds its objects by path, types into
 * its fields and counts log lines, along with a matcher for positions. Open has to come before the
 * lookups, which search the scene that is open.
 */
#pragma once

#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/base/strings.h"
#include "engine/scene/transform.h"
#include "support/ui_test.h"

namespace tarn {

// A user in one of the sample's scenes.
class DemoTest : public UiTest {
protected:
    void Open(const std::string& scene) {
        UseSample();
        BuiltinResources::Require<SceneAsset>("Scenes/" + scene)->Open(SceneMode::Single);
        Step(2);
    }

    static SceneObject& Named(std::string_view path) { return Required(SceneObject::Find(path), path); }
    static Vector3 PlaceOf(std::string_view path) { return Named(path).GetTransform().Position(); }

    // In place of what the field holds.
    void Fill(std::string_view field, std::string text) {
        Click(Named(field));
        // Selecting everything first makes the typed text replace the old value instead of joining
        // it.
        Press("Control+A");
        Type(std::move(text));
        Press("Return");
    }

    // The log's lines that hold this text.
    int Count(std::string_view text) const {
        return std::ranges::count_if(log.Lines(),
                                     [&](const std::string& line) { return Contains(line, text); });
    }
    [[nodiscard]] bool Logs(std::string_view text, int times = 1) {
        // A minimum over the whole log: lines from before the call count too, and three matches
        // satisfy times = 2.
        return StepUntil([&] { return Count(text) >= times; });
    }
};

MATCHER_P(IsAt, place, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is on the distance as a whole, not on each coordinate.
    return glm::distance(arg, place) < 0.02f;
}

}  // namespace tarn
