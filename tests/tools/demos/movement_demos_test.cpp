/*
 * Drives the ships of two sample scenes by key presses and checks their place, their heading and
 * the times written to the log.
 */
#include "demo_test.h"
#include "engine/base/time.h"
#include "tools/demos/movement/path_tween_test.h"
#include "tools/demos/movement/ship_line_contrl.h"

namespace tarn {
namespace {

// One test, since this scene takes a second to fill its collections.
TEST_F(DemoTest, TheShipSailsByItsClockAndKeysTimeThePasses) {
    Open("ShipLine");
    auto& control = Named("Ship").Require<ShipLineContrl>();
    // The ship reads its time through this pointer. With the unscaled clock in place it sails on
    // although the time scale is 0.
    control.clock = &Time::UnscaledNow;
    Time::SetScale(0);
    Press("Space");
    Run(5);
    EXPECT_NEAR(PlaceOf("Ship").z, 5, 0.1);
    EXPECT_THAT(Named("Ship").GetTransform().Forward(), IsAt(kForward));
    Run(5.1);
    // The frames run past 10 seconds, yet the ship must stand at exactly 10, without overshoot.
    EXPECT_EQ(PlaceOf("Ship"), Vector3(0, 0, 10));
    EXPECT_EQ(Count("计时=10."), 1);

    Press("Space");
    control.offsetTime = 1;
    Press("A");
    Run(1);
    EXPECT_EQ(PlaceOf("Ship"), Vector3(0, 0, 20));
    // The dot matters: it keeps the first pass, logged as 计时=10., from matching here.
    EXPECT_EQ(Count("计时=1."), 1);

    Press("Q");
    Press("W");
    const SceneObject& last = Named("/9999");
    Press("E");
    EXPECT_FALSE(last.IsActive());
    Press("T");
    Press("R");
    EXPECT_TRUE(last.IsActive());
    EXPECT_EQ(Count("时间1："), 2);
    EXPECT_EQ(Count("时间2："), 2);
}

TEST_F(DemoTest, SpaceStartsThePathAgain) {
    Open("PathTween");
    const Transform& ship = Named("Ship").GetTransform();
    Press("Space");
    Run(4);
    const Vector3 halfway = ship.Position();
    Step();
    // One more frame gives the direction of travel, which the ship must face.
    EXPECT_LT(AngleBetween(ship.Forward(), ship.Position() - halfway), 10);

    Press("Space");
    Run(4);
    // The same place after the same time shows that the second Space began the path from its
    // start.
    EXPECT_THAT(ship.Position(), IsAt(halfway));
    Run(4.1);
    EXPECT_THAT(ship.Position(), IsAt(ship.Require<PathTweenTest>().wpsList.back()));
}

}  // namespace
}  // namespace tarn
