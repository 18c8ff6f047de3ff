#pragma once

#include <string>
#include <vector>

#include "engine/reflect/scene_event.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/controls/selectable.h"

namespace tarn {

class Text;

// One choice from a list that opens over everything else. `listTemplate` is an inactive child, with its pivot
// at the top, holding one row: a toggle with a text, at the top of its parent. That parent may be a scroll
// view's content. The open list is as high as its rows, but no higher than the template.
class Dropdown final : public Selectable,
                       public PointerClickHandler,
                       public SubmitHandler,
                       public CancelHandler {
public:
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    // An index into the options, clamped to them; onValueChanged is raised when it is then another.
    int GetValue() const { return value_; }
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(backdrop_); }
    void Open();
    void Close();

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;
    void OnCancel(EventData&) override { Close(); }

    Ref<Text> caption;  // shows the chosen option
    Ref<LayoutRect> listTemplate;
    SceneEvent<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowValue();
    void FillRows(LayoutRect& list);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> backdrop_;  // catches clicks beside the open list, which is its child
};

}  // namespace tarn
