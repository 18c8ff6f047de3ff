/*
 * Exercises the map and the cameras above it: the numbering and outlines of the ring areas, the
 * map's lines, selection and marks, and the components that move, zoom or widen a camera. The
 * first tests are plain calculations; the rest build a small scene, send input or step frames and
 * compare the outcome. Several expected positions rest on a camera that shows ten pixels to the
 * unit, so a drag of 100 pixels stands for 10 units.
 */
#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"
#include "world/camera/camera_control.h"
#include "world/camera/camera_rig.h"
#include "world/camera/keep_in_view.h"
#include "world/camera/touch_move.h"
#include "world/map/map_line.h"
#include "world/map/ring_areas.h"
#include "world/map/world_map_control.h"
#include "world/map/world_mark.h"

namespace tarn {
namespace {

using namespace testing;

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

TEST(RingAreasTest, ABoundaryBelongsToTheInnerRingAndToTheAreaThatBeginsThere) {
    // Offsets are from the map's centre. Area 13 is the inner disc, 9 to 12 are quarters and 1 to
    // 8 are eighths, counted clockwise from +y. The point 150, 150 lies on the border of 1 and 2
    // and belongs to 2, while 149, 150 is still 1. A radius of 250 is on the map; 251 and NaN give
    // 0.
    const std::pair<Vector2, int> cases[] = {
        {{0, 0}, 13},    {{0, 83}, 13},     {{0, 84}, 9},    {{100, 0}, 10},   {{0, -100}, 11},
        {{-100, 0}, 12}, {{0, 167}, 1},     {{150, 150}, 2}, {{250, 0}, 3},    {{150, -150}, 4},
        {{0, -200}, 5},  {{-150, -150}, 6}, {{-200, 0}, 7},  {{-150, 150}, 8}, {{-1, 200}, 8},
        {{149, 150}, 1}, {{251, 0}, 0},     {{NAN, 0}, 0}};
    for (const auto& [offset, area] : cases) {
        EXPECT_EQ(RingAreas::AreaAt(RingAreas::kMapCenter + offset), area) << offset.x << ", " << offset.y;
    }
}

TEST(RingAreasTest, EveryOutlineLiesInsideItsArea) {
    for (int area = 1; area <= RingAreas::kCount; ++area) {
        for (const auto& line : RingAreas::Outline(area, 250, 0.5f, 120)) {
            for (const Vector2& point : line)
                EXPECT_EQ(RingAreas::AreaAt(RingAreas::kMapCenter + point), area);
        }
    }
    // 120 segments need 121 points to close the circle; a quarter gets 30 segments and 31 points,
    // an eighth 15 and 16.
    EXPECT_THAT(RingAreas::Outline(13, 250, 0.5f, 120), ElementsAre(SizeIs(121)));
    // A quarter has two arcs and two straight sides. The side at x = 0.5 keeps the inset from the
    // border at x = 0.
    EXPECT_THAT(RingAreas::Outline(9, 250, 0.5f, 120),
                ElementsAre(SizeIs(31), SizeIs(31),
                            ElementsAre(Near(Vector2(0.5, 83.8349)), Near(Vector2(0.5, 166.1674))), _));
    EXPECT_THAT(RingAreas::Outline(1, 250, 0.5f, 120)[1],
                AllOf(SizeIs(16), Contains(Near(Vector2(176.0692, 176.7763)))));
    // Twelve segments would give an eighth one and a half, and are refused.
    EXPECT_THROW(RingAreas::Outline(1, 250, 0.5f, 12), Error);
}

class MapTest : public UiTest {
protected:
    MapTest() { UseSample(); }

    // Looks straight down on the origin, one unit to ten pixels.
    Camera& AddCamera(Ref<Transform> parent = {}) {
        // The orthographic size is half the height, so 72 units fill 720 pixels.
        return Build(
                   R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 50, 0], "rotation": [90, 0, 0]},
            "components": {"Camera": {"orthographic": true, "orthographicSize": 36}}})",
                   parent)
            .Require<Camera>();
    }
};

TEST_F(MapTest, LinesAreRebuiltAndColouredBySide) {
    auto& map = Build(R"({"name": "Map", "template": "Map/Lines"})").Require<MapLine>();
    EXPECT_EQ(map.Child("Cells/2_3").GetTransform().Position(), Vector3(250, 0, 350));
    map.SetLine();
    map.SetAreaColor(5, 2);
    map.SetLine();
    Step();
    // Eight eighths and four quarters with four lines each, and one circle, make 49. The second
    // SetLine has replaced the first lines instead of adding to them, and the colour set in
    // between outlasts it.
    EXPECT_EQ(map.lineAreaParent->ChildCount(), 49);
    EXPECT_FALSE(map.Child("Areas/circle").IsActive());

    const auto material = [&](std::string name) {
        return map.Child("Areas/" + name).Require<LineRenderer>().SharedMaterial();
    };
    // Sides 0 and 3 of the area take the outer material of its colour, sides 1 and 2 the inner
    // one.
    EXPECT_THAT(
        (std::vector{material("5_0"), material("5_1"), material("5_2"), material("5_3"), material("circle")}),
        ElementsAre(map.mat_out[2], map.mat_in[2], map.mat_in[2], map.mat_out[2], map.mat_in[0]));
    EXPECT_THAT([&] { map.SetMaterial(1, 9); }, ThrowsMessage<Error>(HasSubstr("mat_out")));
}

TEST_F(MapTest, ATapSelectsMovesAndClearsTheSelection) {
    auto& control =
        Build(
            R"({"name": "Map", "components": {"WorldMapControl": {"area": "@A", "info": "@I"}}, "children": [
        {"name": "A", "children": [{"name": "3", "template": "Map/Area"}, {"name": "5", "template": "Map/Area"}]},
        {"name": "I", "children": [{"name": "3", "template": "Map/AreaInfo"}]}]})")
            .Require<WorldMapControl>();
    const auto edge = [&](const char* path) {
        return control.Child(path).Require<MeshRenderer>().properties.GetColor("_NormalEdgeColor");
    };
    int deselected = 0;
    const auto tap = [&](int area) { control.TapArea(area, [&] { ++deselected; }); };

    control.ShowAreaCampColor(3, 2);
    tap(3);
    // There is no object for area 4, so the selection stays on 3.
    tap(4);
    EXPECT_EQ(edge("A/3"), WorldMapControl::clickColor[2]);
    // Moving the selection clears area 3 without calling the callback; only the second tap on 5
    // calls it, as the count of 1 shows.
    tap(5);
    EXPECT_EQ(std::pair(edge("A/3"), edge("A/5")), std::pair(Colors::kClear, WorldMapControl::clickColor[0]));
    tap(5);
    EXPECT_TRUE(edge("A/5") == Colors::kClear && control.curChooseAreaId == 0 && deselected == 1);

    const SceneObject& badges = control.Child("I/3/AreaInfo/Bg");
    // A blank text counts as nothing to show, so this badge stays hidden when its kind is switched
    // on.
    badges.Child("Info_bandit/Text").Require<Text>().SetText(" ");
    badges.Child("Info_res/Text").Require<Text>().SetText("4");
    control.ShowEnemyInfo(true);
    control.ShowResInfo(true);
    EXPECT_TRUE(!badges.Child("Info_bandit").IsActive() && badges.Child("Info_res").IsActive());
}

TEST_F(MapTest, AMarkStandsOverItsTarget) {
    Camera& camera = AddCamera();
    SceneObject& view =
        Build(R"({"name": "View", "rect": {}, "components": {"Canvas": {"mode": "Camera", "camera": "@Ui"}},
        "children": [{"name": "Ui", "components": {"Camera": {"orthographic": true}}}, {"name": "Mark", "template": "Map/Mark"}]})");
    Camera& uiCamera = view.Child("Ui").Require<Camera>();
    // Taken out of the view, so that the camera does not move along with the canvas it shows.
    uiCamera.GetTransform().SetParent({});
    Step();

    auto& mark = view.Child("Mark").Require<WorldMark>();
    mark.Init(SceneObject::Create("Ship"), view.GetLayoutRect(), camera, uiCamera, {10, 0, -5});
    EXPECT_LT(glm::distance(mark.GetTransform().LocalPosition(), {100, -50, 0}), 0.1f);
    Screen().width *= 2;
    mark.Init({}, view.GetLayoutRect(), camera, uiCamera, {});
    EXPECT_EQ(mark.scale, 2);
}

TEST_F(MapTest, TheRigFollowsDragsAndPinchesWithinItsBounds) {
    Transform& rig =
        Build(
            R"({"name": "Rig", "transform": {"position": [-20, 35, 310], "scale": [2.5, 2.5, 2.5]}, "components": {
        "WheelPinch": {"ratioPerNotch": 1.5}, "MoveWorldDrag": {}, "ScaleWorldPinch": {}, "GameTouchComponent": {"MoveRange": [400, 0, 300]}}})")
            .GetTransform();
    // Without a camera the drag cannot move the rig, but its position is still brought into the
    // range: -20 becomes 0 and 310 becomes 300.
    Drag({600, 300}, {500, 300});
    EXPECT_TRUE(log.Has("Failed to find camera"));
    EXPECT_EQ(rig.Position(), Vector3(0, 0, 300));

    AddCamera(rig);
    // The rig moves against the pointer, as if the ground were held: 100 pixels left give +10 in
    // x, 50 up give -5 in z.
    Drag({600, 300}, {500, 350});
    EXPECT_THAT(rig.Position(), Near(Vector3(10, 0, 295)));
    TurnWheel({600, 300}, {0, -1});
    // The scale ends at 3, short of the 3.75 that 2.5 times 1.5 would give.
    EXPECT_EQ(rig.LocalScale(), Vector3(3));
}

TEST_F(MapTest, TheCameraControlZoomsInStepsAndDrags) {
    Camera& camera = AddCamera();
    SceneObject& pad =
        Show(R"({"name": "Pad", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Image": {}}})");
    // In the cases below a notch changes the size by 5 at 120 and by 2.5 at 80 and under.
    pad.AddComponent<CameraControl>().camera = camera;
    // A notch that would take the size to zero or below it is not taken.
    for (const auto& [size, notches, result] : {std::tuple(120.0f, -1, 125.0f),
                                                {120, 1, 115},
                                                {80, 1, 77.5},
                                                {3, 1, 0.5},
                                                {2.5, 1, 2.5},
                                                {2, 1, 2}}) {
        camera.orthographicSize = size;
        TurnWheel({5, 5}, {0, notches});
        EXPECT_EQ(camera.orthographicSize, result);
    }
    MouseDown({100, 100});
    // The first move only starts the drag. The camera's shift of -40, -20 comes from the second
    // one, 100 by 50 pixels.
    MouseTo({200, 200});
    MouseTo({300, 250});
    MouseUp();
    EXPECT_THAT(camera.GetTransform().Position(), Near(Vector3(-40, 50, -20)));
}

// A box 20 wide, 4 high and 4 deep, 20 in front of a camera with a field of 36 degrees: on a screen of 16:9
// it shows whole with the camera's own field, on narrower ones the field widens until it does.
TEST_F(MapTest, AKeptBoxShowsWholeOnEveryShapeOfScreen) {
    auto& camera = Build(R"({"name": "Camera", "components": {"Camera": {"fieldOfView": 36},
        "KeepInView": {"box": {"min": [-10, -2, 18], "max": [10, 2, 22]}}}})")
                       .Require<Camera>();
    for (const auto& [width, height] : {std::pair(1280, 720), {3440, 1440}, {800, 600}, {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen() = {width, height};
        Step();
        float widest = 0;
        for (const float x : {-10, 10}) {
            for (const float y : {-2, 2}) {
                // The near face at z = 18 looks largest, so its corners decide. At 36 degrees the
                // view there reaches about 5.85 up and, at 16:9, 10.4 sideways, just enough for
                // the 10 of the box; at 4:3 it would reach only 7.8.
                const Vector3 seen = camera.WorldToViewport({x, y, 18});
                widest = std::max({widest, std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)});
            }
        }
        if (width * 9 >= height * 16) {
            EXPECT_EQ(camera.fieldOfView, 36);
            EXPECT_LT(widest, 0.5f);
        } else {
            EXPECT_GT(camera.fieldOfView, 36);
            EXPECT_NEAR(widest, 0.5f, 1e-3f);
        }
    }
    // Nothing of a box behind the camera can be shown, and the field stays.
    camera.Require<KeepInView>().box = {{-1, -1, -5}, {1, 1, -3}};
    Step();
    EXPECT_EQ(camera.fieldOfView, 36);
}

TEST_F(MapTest, AHeadingStaysLockedAndTheMainCameraDropsFarUi) {
    const Camera& camera = AddCamera();
    Transform& parent = SceneObject::Create("Ship").GetTransform();
    const SceneObject& flag = Build(R"({"name": "Flag", "transform": {"rotation": [20, 5, 30]},
        "components": {"LockRotation": {"angle": 70}, "LayerBlankingDistance": {}}})",
                                    parent);
    Step();
    parent.SetEulerAngles({40, 90, 0});
    Step();
    // The parent's turn of 40 and 90 leaves no trace: the heading is held at 70, and the flag's
    // own 20 and 30 stay as they were in world space.
    EXPECT_THAT(flag.GetTransform().EulerAngles(), Near(Vector3(20, 70, 30)));
    ASSERT_THAT(camera.layerCullDistances, AllOf(SizeIs(32), Contains(0).Times(31)));
    EXPECT_EQ(camera.layerCullDistances[5], 10);
}

TEST_F(MapTest, TheMouseDragsAnObjectAndLetsGo) {
    AddCamera().Owner().AddComponent<TouchMove>();
    const Transform& box =
        Build(R"({"name": "Box", "components": {"Collider": {"size": [6, 6, 6]}}})").GetTransform();
    Drag({640, 360}, {740, 410});
    // This drag starts away from the box, so the box must stay where the first one left it.
    Drag({100, 100}, {200, 200});
    EXPECT_THAT(box.Position(), Near(Vector3(10, 0, 5)));
}

}  // namespace
}  // namespace tarn
