#pragma once

// The margins that the UI keeps free on wide screens, in UI units.
namespace tarn::SDK::SDKHelper {

struct SideWidths {
    int width_notch = 0;
    int width_wx = 0;  // the side bars of the mini-game layout
};

SideWidths& Widths();

// A notch is assumed on phones whose UI is wider than 2:1.
void SetNotchWidth();
int GetNotchWidthByDevice();
void SetWidth_WX();

}  // namespace tarn::SDK::SDKHelper
