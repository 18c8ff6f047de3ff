#include "ui/controls/behaviours/power_promote_ani.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

// The task may belong to another component and outlive the label, so it holds only handles.
Task Promote(Ref<Text> label, std::int64_t start, std::int64_t end, int steps) {
    const Ref<Transform> panel = Required(label->GetTransform().Parent(), "The panel");
    const Ref<CanvasGroup> group = panel->Require<CanvasGroup>();
    const Vector3 home = panel->LocalPosition();
    group->SetAlpha(0);

    for (int i = 0; i < steps; ++i) {
        // The difference of two 64-bit numbers takes more than 64 bits.
        const auto shown = static_cast<std::int64_t>(start + (__int128{end} - start) / steps * i);
        label->SetText(std::to_string(shown));
        panel->SetLocalPosition(panel->LocalPosition() + kUp * 7.0f);
        group->SetAlpha(group->Alpha() + 0.1f);
        co_await Seconds(0.05);
        if (!label) co_return;
    }
    label->SetText(std::to_string(end));
    co_await Seconds(0.8);
    if (!label) co_return;

    label->SetText("");
    for (const int child : {1, 3}) label->GetTransform().GetChild(child).Require<Text>().SetText("");
    panel->SetLocalPosition(home);
    Required(panel->Parent(), "The panel's parent").Owner().SetActive(false);
}

}  // namespace

Task PowerPromoteAni::IPromoteAni(std::int64_t start, std::int64_t end, int speed) {
    return Promote(Require<Text>(), start, end, speed);
}

}  // namespace tarn
