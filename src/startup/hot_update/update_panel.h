#pragma once

#include <string>

#include "engine/base/task.h"
#include "engine/scene/scene_object.h"

namespace tarn {

class Slider;
class Text;
struct UpdateProgress;

// The parts of the hot update's panel. All but Open need it to be open.
class UpdatePanel {
public:
    // With an empty, hidden bar, and its music as the player has set it.
    void Open();

    void SetDescription(std::string text);
    void ShowBar(bool shown);
    // The bar and the percent line.
    void SetFraction(float fraction);
    // The line of sizes and speed.
    void SetFigures(const UpdateProgress& progress);
    void ClearFigures();
    // Moves the bar evenly from where it stands to its end.
    Task FillBar(float seconds);

private:
    Ref<SceneObject> hotUpdatePanel;
    Ref<Text> text_desc, text_percent, text_progress;
    Ref<Slider> slider;
};

}  // namespace tarn
