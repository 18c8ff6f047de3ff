/*
 * Computes the side margins and stores them in one SideWidths shared through Widths(). They do not
 * follow a change of layout until a setter runs again.
 */
#include "platform/window/sdk_helper.h"

#include "core/ui/ui_root.h"
#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/scene/layout_rect.h"
#include "platform/launch_settings.h"

namespace tarn::SDK::SDKHelper {
namespace {

// Without a UI root or background panel the answer is false, so the notch margin becomes 0. The
// test is strict: 2400 x 1080 passes and 2000 x 1000 does not.
bool IsWiderThanTwoToOne() {
    const Ref<UIRoot> root = UIRoot::Instance;
    if (!root || !root->TrBgPanel) return false;
    const Vector2 size = root->TrBgPanel->GetLayoutRect().GetRect().Size();
    return size.x > 2 * size.y;
}

}  // namespace

SideWidths& Widths() {
    return Service<SideWidths>();
}

void SetNotchWidth() {
    const bool isPhone = App().platform == Platform::Android || App().platform == Platform::IPhone;
    Widths().width_notch = isPhone && IsWiderThanTwoToOne() ? GetNotchWidthByDevice() : 0;
}

int GetNotchWidthByDevice() {
    return App().platform == Platform::IPhone && Contains(Device().model, "iPhone15") ? 130 : 100;
}

void SetWidth_WX() {
    Widths().width_wx = LaunchSettings::Current().UsesMiniGameLayout() ? 400 : 0;
}

}  // namespace tarn::SDK::SDKHelper
