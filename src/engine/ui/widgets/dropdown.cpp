/*
 * Shows the chosen option in a caption and lets the user pick another from a list. Opening covers
 * the root canvas with a backdrop and puts a copy of the list template below it, with a row for
 * each option. Picking a row or clicking the backdrop closes the list by destroying the backdrop,
 * which `backdrop_` refers to while the list is open.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/control_factory.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

constexpr int kListSortingOrder = 30000;

// The clear image fills the canvas, so a click beside the list lands on the button that Open adds.
SceneObject& MakeBackdrop(Canvas& root) {
    Image& image = ControlFactory::MakeImage(root.GetTransform());
    image.SetColor(Colors::kClear);
    image.GetLayoutRect().Stretch();

    SceneObject& backdrop = image.Owner();
    backdrop.SetName("DropdownBackdrop");
    auto& canvas = backdrop.AddComponent<Canvas>();
    canvas.hasOwnOrder = true;
    canvas.sortingOrder = kListSortingOrder;
    return backdrop;
}

// A list that would leave the canvas at the bottom opens upwards.
void KeepInside(LayoutRect& list, const LayoutRect& control, const LayoutRect& area) {
    const auto bottomOf = [&](const LayoutRect& rect) { return area.PointToLocal(rect.WorldCorners()[0]).y; };
    if (bottomOf(list) >= area.GetRect().y) return;
    const float controlTop = area.PointToLocal(control.WorldCorners()[1]).y;
    // Puts the list's bottom on the control's top: with these at -330 and -200 it rises by 130.
    // The shift is in the area's units, which fit because the area is the list's parent.
    list.SetLocalPosition(list.LocalPosition() + kUp * (controlTop - bottomOf(list)));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows hold indices into the old options, so they go first.
    Close();
    options_ = std::move(options);
    value_ = Clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    ShowValue();
}

void Dropdown::SetValue(int index) {
    const int value = Clamp(index, 0, static_cast<int>(options_.size()) - 1);
    // Choosing the current value again tells no one. Otherwise the caption is updated before
    // listeners run.
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    if (IsRunning()) onValueChanged(value);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(*this);
    if (IsOpen() || !canvas || !IsRunning() || options_.empty()) return;

    const LayoutRect& original = Required(listTemplate, "listTemplate");
    backdrop_ = MakeBackdrop(canvas->Root());
    backdrop_->AddComponent<Button>().onClick.AddListener({this, &Dropdown::Close});

    // Its anchors mean something only below the template's parent, so it is measured there and moved after.
    LayoutRect& list = Instantiate(original.Owner(), original.Parent()).GetLayoutRect();
    const Vector2 size = list.Size();
    const Vector3 position = list.Position();
    list.SetParent(backdrop_->GetTransform());
    list.SetAnchorMin(Vector2(0.5f));
    list.SetAnchorMax(Vector2(0.5f));
    // With both anchors at one point, the size delta is the size itself. The position comes last,
    // as the calls before it can move the list.
    list.SetSizeDelta(size);
    list.SetPosition(position);

    list.Owner().SetName("List");
    FillRows(list);
    // Needs the final height, which FillRows sets.
    KeepInside(list, GetLayoutRect(), backdrop_->GetLayoutRect());
    list.Owner().SetActive(true);
}

void Dropdown::Close() {
    if (!backdrop_) return;
    backdrop_->SetActive(false);
    Destroy(std::exchange(backdrop_, {}));
}

void Dropdown::OnPointerClick(PointerData& data) {
    if (data.button == MouseButton::Left) OnSubmit(data);
}

void Dropdown::OnSubmit(EventData&) {
    if (AcceptsInput()) Open();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    // The list hangs below the root canvas, not below this control, so it would otherwise stay.
    Close();
    Selectable::OnDisable();
}

void Dropdown::ShowValue() {
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::FillRows(LayoutRect& list) {
    const LayoutRect& original =
        Required(list.GetComponentBelow<Toggle>(true), "The list's row").GetLayoutRect();
    const float rowHeight = original.Size().y;
    for (int i = 0; i < std::ssize(options_); ++i) {
        SceneObject& row = Instantiate(original.Owner(), original.Parent());
        row.SetName(options_[i]);
        row.GetLayoutRect().SetAnchoredPosition(original.AnchoredPosition() - Vector2(0, rowHeight * i));
        Required(row.GetComponentBelow<Text>(true), "The row's text").SetText(options_[i]);

        auto& toggle = row.Require<Toggle>();
        // Silent, so that marking the current row does not count as a choice.
        toggle.SetOnSilently(i == value_);
        toggle.onValueChanged.AddListener({this, [this, i](bool) {
                                               Close();
                                               SetValue(i);
                                           }});
    }
    // Only now, after it has served as the model for every row.
    original.Owner().SetActive(false);

    const float height = rowHeight * static_cast<float>(options_.size());
    // Three rows of 30 shrink a list of 150 to 90; ten leave it at 150, with content of 300.
    list.SetSize(1, std::min(height, list.Size().y));
    if (LayoutRect& content = original.Parent()->GetLayoutRect(); &content != &list)
        content.SetSize(1, height);
}

}  // namespace tarn
