#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace tarn {

class Button;
class Slider;
class Text;

// A slider of whole numbers, with optional minus and plus buttons and a label.
class InOrDecreaseSlider final : public Component {
public:
    void SetMinMaxValue(int min, int max);
    void SetValue(int value);
    // {0} stands for the value and {1} for the maximum.
    void SetTextNum(std::string format) { m_strFormat = std::move(format); }

    Ref<Button> decrease, Increase;
    Ref<Slider> slider;
    Ref<Text> txtShow;
    Event<int> actionCallback;      // after every change
    Action onIncrease, onDecrease;  // before a button's step, even at the limit

private:
    void OnStart() override;
    void OnDestroy() override;
    void Refresh(int value);
    void StepUp();
    void StepDown();
    void MoveSlider(int value);

    int m_nMin = 0, m_nMax = 0, m_nValue = 0, m_nUnit = 1;
    std::string m_strFormat;
};

}  // namespace tarn
