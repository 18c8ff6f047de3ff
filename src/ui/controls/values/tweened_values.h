#pragma once

#include "engine/scene/scene_object.h"

// With `autoPlay` each of these plays when it is enabled, and goes back to `start` when it is disabled.
namespace tarn {

class Slider;
class Text;

// A number that counts up on a label.
class TweenValue final : public Component {
public:
    void Play(float endValue);

    bool step = true;  // shows whole numbers only
    float start = 0, end = 5;
    float wait = 0;  // before it plays by itself
    float duration = 0.2f;
    Ref<Text> text;  // its own when empty
    bool autoPlay = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task PlayLater();
    void Show(float value);
};

// A slider that glides to a value.
class TweenSlider final : public Component {
public:
    void Play(float endValue);

    bool step = true;  // has no effect, but templates set it
    float start = 0, end = 1, duration = 0.2f;
    Ref<Slider> slider;  // its own when empty
    bool autoPlay = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(float value);
};

// An object that is switched along with this component's.
class TweenActive final : public Component {
public:
    void Play(bool active);

    Ref<SceneObject> go;
    bool start = false, end = true, autoPlay = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
