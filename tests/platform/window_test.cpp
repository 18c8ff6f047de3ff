/*
 * Replaces the system's window functions with a recorder and compares the calls as lines of text,
 * then checks the notch width and the dragging of a window handle. Calls that come some frames
 * after the request show up only after stepping, and TakeCalls empties the record between stages.
 */
#include "core/ui/ui_root.h"
#include "engine/base/application.h"
#include "engine/host/device.h"
#include "platform/window/sdk_helper.h"
#include "platform/window/window_pointers.h"
#include "platform/window/windows_tools.h"
#include "support/engine_test.h"
#include "support/framework.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using WindowTest = EngineTest;

class RecordedWindow final : public WindowFunctions {
public:
    WindowHandle GetForegroundWindow() override { return 7; }
    bool ShowWindow(WindowHandle window, int command) override { return Note("show {} {}", window, command); }
    int SetWindowLong(WindowHandle window, int index, int value) override {
        return Note("long {} {} {:x}", window, index, value);
    }
    bool SetWindowPos(WindowHandle window, int, int x, int y, int width, int height,
                      unsigned flags) override {
        return Note("place {} {},{} {}x{} {:x}", window, x, y, width, height, flags);
    }
    bool ReleaseCapture() override { return Note("release"); }
    int SendMessage(WindowHandle window, int message, int word, int) override {
        return Note("send {} {:x} {}", window, message, word);
    }
    // The odd width shows how centring rounds: (1921 - 1024) / 2 is 448.5 and becomes 448, while
    // (1080 - 768) / 2 is 156.
    glm::ivec2 DisplaySize() override { return {1921, 1080}; }
    bool IsFullScreen() override { return fullScreen_; }
    void SetDisplayMode(glm::ivec2 size, bool fullScreen) override {
        // The assignment inside the argument both stores the mode, which IsFullScreen then
        // reports, and records it.
        Note("mode {}x{} {}", size.x, size.y, fullScreen_ = fullScreen);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

private:
    // The pattern arrives as a parameter and can't be checked at compile time, hence fmt::runtime.
    // The result is true, so callers see each call succeed.
    bool Note(std::string_view format, const auto&... values) {
        calls_.push_back(fmt::format(fmt::runtime(format), values...));
        return true;
    }

    std::vector<std::string> calls_;
    bool fullScreen_ = false;
};

TEST_F(WindowTest, LeavingTheFullScreenEndsInACentredWindowWithoutAFrame) {
    const auto system = std::make_shared<RecordedWindow>();
    Provide<WindowFunctions>(system);
    StartRegistry();
    WindowsToolMgr manager;

    manager.FullScreen();
    Step(5);
    EXPECT_THAT(system->TakeCalls(), ElementsAre("mode 1921x1080 true"));
    manager.FullScreen();
    EXPECT_THAT(system->TakeCalls(), ElementsAre("mode 1024x768 false"));
    // The mode changes at once, but the frame is removed and the window placed only in later
    // steps. Style and flags are recorded in hexadecimal.
    Step(5);
    EXPECT_THAT(system->TakeCalls(), ElementsAre("long 7 -16 800000", "place 7 448,156 1024x768 40"));

    manager.Start();
    manager.Drag();
    WindowsToolMgr::MinWindows();
    EXPECT_THAT(system->TakeCalls(), ElementsAre("release", "send 7 a1 2", "send 7 202 0", "show 7 2"));
}

TEST_F(WindowTest, OnlyPhonesWiderThanTwoToOneKeepRoomForANotch) {
    SDK::SDKHelper::SetNotchWidth();
    EXPECT_EQ(SDK::SDKHelper::Widths().width_notch, 0) << "without a UI root";

    AddCoreRoots();
    LayoutRect& panel = UIRoot::Instance->TrBgPanel->GetLayoutRect();
    // With both anchors at one point the size delta is the panel's whole size, so the widths
    // below, over a height of 100, set the ratio directly.
    panel.SetAnchorMax(panel.AnchorMin());
    const struct {
        Platform platform;
        const char* model;
        float width;
        int notch;
    } cases[] = {
        {Platform::Android, "iPhone15,2", 201, 100},
        {Platform::Android, "", 200, 0},
        {Platform::IPhone, "iPhone15,2", 201, 130},
        {Platform::IPhone, "iPhone14,2", 201, 100},
        {Platform::Windows, "", 300, 0},
    };
    for (const auto& row : cases) {
        App().platform = row.platform;
        Device().model = row.model;
        panel.SetSizeDelta({row.width, 100});
        SDK::SDKHelper::SetNotchWidth();
        EXPECT_EQ(SDK::SDKHelper::Widths().width_notch, row.notch) << row.model << " " << row.width;
    }
}

TEST_F(WindowTest, ADragMovesItsObjectOnlyInTheTopRightCorner) {
    auto& handle = SceneObject::CreateUi("Handle").AddComponent<WindowOnDrag>();
    PointerData drag;
    // Only the first position is accepted, and it lies right on the left and lower limits. The
    // others miss by one, at 879, 319 and 1281, and must leave the object where the first put it.
    for (const Vector2& position :
         {Vector2(880, 320), Vector2(879, 700), Vector2(1000, 319), Vector2(1281, 700)}) {
        drag.position = position;
        handle.OnDrag(drag);
        EXPECT_EQ(handle.GetTransform().Position(), Vector3(880, 320, 0));
    }
}

}  // namespace
}  // namespace tarn
