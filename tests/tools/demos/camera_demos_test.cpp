/*
 * Plays finger, mouse and keyboard input into two sample scenes and checks where the rig, the
 * camera and the mark end up. TouchCameraTest opens the touch scene for each test and keeps the
 * rig's CameraMove; every Touch posts one event and steps one frame, so a gesture is seen in the
 * order of the calls. Speeds are typed into the scene's fields first, because the expected
 * distances are worked out from them. The last test uses the plain DemoTest fixture and a scene of
 * its own.
 */
#include "app/wiring/wiring.h"
#include "demo_test.h"
#include "engine/render/camera.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/canvas/screen_space.h"
#include "tools/demos/camera/camera_move.h"

namespace tarn {
namespace {

using enum TouchPhase;

class TouchCameraTest : public DemoTest {
protected:
    TouchCameraTest() {
        WireFolders();
        Open("TouchCamera");
        rig = Named("Rig").Require<Shearing::CameraMove>();
    }

    // One frame for each.
    void Touch(int id, TouchPhase phase, Vector2 position) {
        Input::Post(TouchChanged{id, phase, position});
        Step();
    }

    Ref<Shearing::CameraMove> rig;
};

TEST_F(TouchCameraTest, TheRigGlidesAgainstTheFingerAtTheTypedSpeed) {
    Fill("DragSpeed", "0.5");
    Fill("DragSpeed", "fast");
    EXPECT_THAT(log.Lines(LogType::Error), testing::IsSupersetOf({"0.5", "fast"}));

    Touch(0, Began, {600, 300});
    Touch(0, Moved, {640, 280});
    // The finger went (40, -20). At 0.5 that is (20, -10), and the rig goes the opposite way with
    // screen y on world z, so its goal is (-20, 0, 10); the word "fast" must have left the 0.5 in
    // force. The first frame covers only a share of 5 * kFrame.
    EXPECT_THAT(PlaceOf("Rig"), IsAt(Vector3(-20, 0, 10) * 5.0f * float(kFrame)));
    Touch(0, Ended, {640, 280});
    Run(3);
    EXPECT_THAT(PlaceOf("Rig"), IsAt(Vector3(-20, 0, 10)));
}

TEST_F(TouchCameraTest, APinchZoomsAndTheFingerThatStaysDragsOnMoreFinely) {
    Fill("PinchSpeed", "0.25");
    rig->lerpMoveSpeed_1 = rig->lerpScaleSpeed_1 = 1000;  // no lag
    const Transform& camera = *rig->cameraScaleTrans;
    // A copy from before the pinch, whereas camera is a reference that follows the live transform.
    const Vector3 start = camera.Position();

    Touch(0, Began, {500, 300});
    Touch(1, Began, {600, 300});
    Touch(1, Moved, {700, 300});
    // The gap grows from 100 to 200, and 100 * 0.25 = 25 units forward.
    EXPECT_THAT(camera.Position(), IsAt(start + camera.Forward() * 25.0f));

    Touch(0, Ended, {500, 300});
    Touch(1, Moved, {710, 300});
    // The remaining finger moves from 700 to 710. That drag is scaled by the present height over
    // the starting height, so the nearer the sea, the finer it gets.
    EXPECT_THAT(PlaceOf("Rig"), IsAt(Vector3(-10 * rig->moveSpeed_1 * camera.Position().y / start.y, 0, 0)));
}

// Fingers that go on parting take the camera down towards the sea; it stops above the surface and still looks
// at the sea, and parting them again takes it no lower.
TEST_F(TouchCameraTest, APinchStopsTheCameraAboveTheSea) {
    Fill("PinchSpeed", "0.25");
    rig->lerpMoveSpeed_1 = rig->lerpScaleSpeed_1 = 1000;  // no lag
    const Transform& camera = *rig->cameraScaleTrans;
    Touch(0, Began, {600, 300});
    Touch(1, Began, {700, 300});
    // The gap widens from 100 to 1400, which would be 1300 * 0.25 = 325 units forward if nothing
    // stopped the camera.
    for (int x = 800; x <= 2000; x += 100) Touch(1, Moved, {x, 300});
    const float height = camera.Position().y;
    EXPECT_GT(height, 0.5f);
    EXPECT_LT(height, 2);
    Touch(1, Moved, {2400, 300});
    EXPECT_FLOAT_EQ(camera.Position().y, height);
    EXPECT_GT(camera.Forward().y, -1);

    // Closing the fingers from 1800 to 400 must lift the camera again, so the stop holds only on
    // the way down.
    Touch(1, Moved, {1000, 300});
    EXPECT_GT(camera.Position().y, height + 10);
}

TEST_F(TouchCameraTest, TheMouseStandsInForFingers) {
    const float height = PlaceOf("Boom/Camera").y;
    Drag({100, 46}, {400, 300});  // from an input field
    EXPECT_THAT(PlaceOf("Rig"), IsAt(Vector3(0)));
    Drag({700, 400}, {500, 400});
    EXPECT_GT(PlaceOf("Rig").x, 1);
    EXPECT_FLOAT_EQ(PlaceOf("Boom/Camera").y, height);

    // With Shift held the same mouse drag zooms instead of panning. No release is posted, so the
    // key stays down until the test ends.
    Input::Post(KeyChanged{Key::Shift, true});
    Drag({700, 400}, {900, 400});
    EXPECT_LT(PlaceOf("Boom/Camera").y, height - 1);
}

TEST_F(DemoTest, TheMapRigGoesToAPressedIsleOrATypedPlaceAndTheMarkFollowsOnSpace) {
    WireFolders();
    Open("MapNavigation");
    const LayoutRect& mark = Named("Mark").GetLayoutRect();
    // Projects through the main camera anew on each call, so the result changes as the rig moves.
    const auto onScreen = [](const char* isle) {
        return Vector2(Camera::Main()->WorldToScreen(PlaceOf(isle)));
    };
    EXPECT_LT(glm::distance(ScreenCenterOf(mark), onScreen("Home")), 1);

    Click(onScreen("East"));
    EXPECT_EQ(Count("On Click : East"), 1);
    EXPECT_THAT(PlaceOf("GameRoot"), IsAt(PlaceOf("East")));

    Fill("X", "30");
    // With 4.5 in Z the press on To moves nothing, not even along X; with 45 both coordinates are
    // taken together.
    Fill("Z", "4.5");
    Click(Named("To"));
    EXPECT_THAT(PlaceOf("GameRoot"), IsAt(PlaceOf("East")));
    Fill("Z", "45");
    Click(Named("To"));
    EXPECT_THAT(PlaceOf("GameRoot"), IsAt(Vector3(30, 0, 45)));

    EXPECT_GT(glm::distance(ScreenCenterOf(mark), onScreen("Home")), 100);
    Press("Space");
    EXPECT_LT(glm::distance(ScreenCenterOf(mark), onScreen("Home")), 1);
}

}  // namespace
}  // namespace tarn
