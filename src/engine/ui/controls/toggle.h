#pragma once

#include <vector>

#include "engine/reflect/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace tarn {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    bool IsOn() const { return on_; }
    // Raises onValueChanged when the value is another, after the rest of its group has gone off. The last
    // one on in a group that allows no switching off stays on, and raises it with true.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;

    Ref<Graphic> checkmark;  // seen only while it is on
    SceneEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void Join();
    void Leave();
    void ShowValue();

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

// Keeps at most one of its running toggles on.
class ToggleGroup : public Component {
public:
    // Empty when all are off.
    Ref<Toggle> ActiveToggle() const;
    // Whether or not switching off is allowed.
    void SwitchAllOff();

    bool allowsNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace tarn
