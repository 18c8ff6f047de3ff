/*
 * Registers the platform layer's classes and functions in a TypeRegistry under fixed names.
 * DescribePlatformTypes is the way in and passes one registry through three groups: SDK, storage
 * and window. The names are plain strings beside C++ pointers and lambdas, and nothing ties the
 * two together, so renaming a C++ member leaves its registered name as it was.
 */
#include "platform/types.h"

#include "engine/reflect/describe.h"
#include "platform/bridge/bridge_info.h"
#include "platform/sdk/sdk_callback.h"
#include "platform/sdk/sdk_interface.h"
#include "platform/window/sdk_helper.h"
#include "platform/window/window_pointers.h"
#include "platform/window/windows_tools.h"
#include "platform/wx_input_field_adapter.h"
#include "platform/wx_tool.h"

namespace tarn {
namespace {

void DescribeSdk(TypeRegistry& types) {
    using namespace SDK;
    types.Describe<SDKInterface>("SDK.SDKInterface")
        .StaticProperty("Instance", &SDKInterface::Instance, kBound)
        .Method("SDKCall", &SDKInterface::SDKCall, kBound)
        .Method("SDKCallWithRet", &SDKInterface::SDKCallWithRet, kBound)
        .Method("GetAPPVersion", &SDKInterface::GetAPPVersion, kBound);
    types.Describe<SDKCallback, Component>("SDK.SDKCallback")
        .StaticMethod("Instance", &SDKCallback::Instance, kBound)
        .Method("SDKCallMessage", &SDKCallback::SDKCallMessage)
        .Method("SDKCallResult", &SDKCallback::SDKCallResult);
    // The three addresses go through lambdas that return a copy and come without a setter, whereas
    // Plat and ServerPlat are bound straight to their fields.
    types.Describe<BridgeInfo>("SDK.BridgeInfo")
        .Property(
            "ServerUrl", [](BridgeInfo& info) { return info.ServerUrl; }, kBound)
        .Property(
            "OrderUrl", [](BridgeInfo& info) { return info.OrderUrl; }, kBound)
        .Property(
            "PayNotifyUrl", [](BridgeInfo& info) { return info.PayNotifyUrl; }, kBound)
        .Field("Plat", &BridgeInfo::Plat, kBound)
        .Field("ServerPlat", &BridgeInfo::ServerPlat, kBound);
}

// Default arguments are not part of a function pointer, so the three getters are registered with
// two parameters, the key and the fallback. The file functions of WXTool are not in this list.
void DescribeStorage(TypeRegistry& types) {
    types.DescribeStatic("WXTool")
        .StaticMethod("Prefs_HasKey", &WXTool::Prefs_HasKey, kBound)
        .StaticMethod("Prefs_Get_String", &WXTool::Prefs_Get_String, kBound)
        .StaticMethod("Prefs_Get_Float", &WXTool::Prefs_Get_Float, kBound)
        .StaticMethod("Prefs_Get_Int", &WXTool::Prefs_Get_Int, kBound)
        .StaticMethod("Prefs_Set_String", &WXTool::Prefs_Set_String, kBound)
        .StaticMethod("Prefs_Set_Float", &WXTool::Prefs_Set_Float, kBound)
        .StaticMethod("Prefs_Set_Int", &WXTool::Prefs_Set_Int, kBound)
        .StaticMethod("Prefs_DeleteKey", &WXTool::Prefs_DeleteKey, kBound)
        .StaticMethod("Prefs_DeleteAll", &WXTool::Prefs_DeleteAll, kBound)
        .StaticMethod("Prefs_Save", &WXTool::Prefs_Save, kBound);
    types.Describe<WXInputFieldAdapter, Component>("WXInputFieldAdapter")
        .Field("defaultMsg", &WXInputFieldAdapter::defaultMsg);
}

void DescribeWindow(TypeRegistry& types) {
    using namespace SDK::SDKHelper;
    // Both widths read and write the shared SideWidths behind Widths(), so a value set by name
    // lasts only until SetNotchWidth or SetWidth_WX overwrites it.
    types.DescribeStatic("SDK.SDKHelper")
        .StaticProperty(
            "width_notch", [] { return Widths().width_notch; },
            [](int width) { Widths().width_notch = width; }, kBound)
        .StaticProperty(
            "width_wx", [] { return Widths().width_wx; }, [](int width) { Widths().width_wx = width; },
            kBound)
        .StaticMethod("SetNotchWidth", &SetNotchWidth, kBound)
        .StaticMethod("GetNotchWidthByDevice", &GetNotchWidthByDevice, kBound)
        .StaticMethod("SetWidth_WX", &SetWidth_WX, kBound);
    types.Describe<WindowsTools>("WindowsTools")
        .Constructor<>()
        .Method("SetMinWindows", &WindowsTools::SetMinWindows, kBound)
        .Method("SetNoFrameWindow", &WindowsTools::SetNoFrameWindow, kBound)
        .Method("DragWindow", &WindowsTools::DragWindow, kBound);
    // MinWindows is static, so it is registered without an instance. The others are called on an
    // object, yet the tool and the window handle behind them are static and shared by all
    // instances.
    types.Describe<WindowsToolMgr>("WindowsToolMgr")
        .Constructor<>()
        .StaticMethod("MinWindows", &WindowsToolMgr::MinWindows, kBound)
        .Method("Start", &WindowsToolMgr::Start, kBound)
        .Method("SetNoFrame", &WindowsToolMgr::SetNoFrame, kBound)
        .Method("FullScreen", &WindowsToolMgr::FullScreen, kBound)
        .Method("Drag", &WindowsToolMgr::Drag, kBound);
    // Registered by type alone; its drag handling comes in through the DragHandler interface.
    types.Describe<WindowOnDrag, Component>("WindowOnDrag");
    types.Describe<WindowOnPointDown, Component>("WindowOnPointDown")
        .Field("OrPoint", &WindowOnPointDown::OrPoint)
        .Field("mapSize", &WindowOnPointDown::mapSize)
        .Field("miniMapSize", &WindowOnPointDown::miniMapSize);
}

}  // namespace

void DescribePlatformTypes(TypeRegistry& types) {
    DescribeSdk(types);
    DescribeStorage(types);
    DescribeWindow(types);
}

}  // namespace tarn
