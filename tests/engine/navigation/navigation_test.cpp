/*
 * Sends agents over a flat walkable field and checks the paths they are given and where they end
 * up. A destination set on an agent is taken up in a later Step; from then on RemainingDistance
 * tells the length of the path, which the tests compare with lengths worked out by hand. Obstacles
 * cut holes into the field while they carve, and agents also keep clear of each other.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

// A field of 20 by 20.
class NavigationTest : public EngineTest {
protected:
    NavAgent& AgentAt(Vector3 position) {
        NavAgent& agent = Spawn<NavAgent>();
        agent.GetTransform().SetPosition(position);
        return agent;
    }

    static Vector3 Where(const Component& component) { return component.GetTransform().Position(); }

    // The plane mesh is 10 by 10, so a scale of 2 makes the field reach from -10 to 10 both ways.
    SceneObject& field = Build(R"({"name": "Field", "transform": {"scale": [2, 1, 2]},
        "components": {"MeshRenderer": {"mesh": "Meshes/Plane"}, "NavSurface": {}}})");
};

TEST_F(NavigationTest, APathIsMeasuredFromCornerToCorner) {
    EXPECT_FLOAT_EQ(PathLength(std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}, {3, 0, 10}}), 11);
}

TEST_F(NavigationTest, AnAgentWalksTurnsAndStopsShort) {
    NavAgent& agent = AgentAt({-6, 0, 1});
    agent.stoppingDistance = 2;
    EXPECT_EQ(agent.RemainingDistance(), 0);
    agent.SetDestination({6, 0, 1});
    EXPECT_TRUE(agent.IsPathPending());
    Step();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.3);

    Run(1.5);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 0.4);
    Run(4);
    // Stopping 2 short of x = 6 means coming to rest at about x = 4.
    EXPECT_THAT(Where(agent).x, testing::AllOf(testing::Gt(3.9), testing::Lt(5)));
    EXPECT_NEAR(Where(agent).y, 0, 0.001);
    EXPECT_LT(AngleBetween(agent.GetTransform().Forward(), kRight), 10);
}

TEST_F(NavigationTest, FiguresThatMakeNoSenseLeaveAnAgentOnTheField) {
    for (const float figure : {NAN, INFINITY, -1.0f}) {
        NavAgent& agent = AgentAt({-6, 0, 1});
        NavObstacle& rock = Spawn<NavObstacle>();
        agent.speed = agent.acceleration = agent.radius = agent.height = agent.angularSpeed = figure;
        rock.radius = rock.height = figure;
        for (const Vector3& destination : {Vector3(6, 0, 1), Vector3(figure)}) {
            agent.SetDestination(destination);
            Step(5);
            // The field's corners are about 14.1 from the middle, so 15 is surely off it. A NaN
            // position fails too, since it compares false.
            EXPECT_LT(glm::length(Where(agent)), 15) << figure;
        }
        // Otherwise this rock would still be standing in the next round.
        rock.SetEnabled(false);
    }
}

TEST_F(NavigationTest, PathsLeadRoundAHoleOnlyWhileItIsThere) {
    NavObstacle& rock = Spawn<NavObstacle>();
    rock.radius = 3;
    NavAgent& agent = AgentAt({-6, 0, 0});
    // The agent must stay where it is while paths from the same spot are compared.
    agent.speed = 0;
    const auto length = [&] {
        agent.SetDestination({6, 0, 0});
        Step(5);
        return agent.RemainingDistance();
    };
    // Straight across it is 12. Round a circle of radius 3 it takes two tangents of 5.196 and an
    // arc of 3.142, about 13.53 in all.
    EXPECT_GT(length(), 13.5);
    rock.GetTransform().SetPosition({0, 0, 8});
    EXPECT_LT(length(), 12.5);
    rock.GetTransform().SetPosition({0, 0, 0});
    rock.carving = false;
    EXPECT_LT(length(), 12.5);

    // No destination is set again, so the agent has to get round the hole although its last path
    // was laid while there was none.
    rock.carving = true;
    agent.speed = 4;
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        ASSERT_GT(glm::length(Where(agent)), 3);
    }
    EXPECT_NEAR(Where(agent).x, 6, 0.2);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent &one = AgentAt({-5, 0, 1}), &other = AgentAt({5, 0, 1});
    // Both destinations are read before any Step, so each agent gets the other's starting place.
    one.SetDestination(Where(other));
    other.SetDestination(Where(one));
    for (int frame = 0; frame < 420; ++frame) {
        Step();
        ASSERT_GT(glm::distance(Where(one), Where(other)), 0.85);
    }
    EXPECT_NEAR(Where(one).x, 5, 0.2);
    EXPECT_NEAR(Where(other).x, -5, 0.2);
}

TEST_F(NavigationTest, OffTheMeshThereIsNoPathAndAFarDestinationMeansTheEdge) {
    NavAgent& agent = AgentAt({50, 0, 0});
    agent.SetDestination({0, 0, 100});
    Step();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));

    // The destination at z = 100 still holds; the agent makes for it and stops a little inside the
    // edge at 10.
    agent.GetTransform().SetPosition({0, 0, 5});
    Run(3);
    EXPECT_NEAR(Where(agent).z, 9.4, 0.3);

    DestroyAtOnce(field);
    agent.SetDestination({0, 0, 0});
    Run(0.5);
    EXPECT_NEAR(Where(agent).z, 9.4, 0.3);
}

}  // namespace
}  // namespace tarn
