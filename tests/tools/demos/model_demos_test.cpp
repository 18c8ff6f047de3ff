/*
 * Presses the keys of the model and batching scenes and checks materials, mesh data, poses and log
 * lines. Some tests take a reference to a live material or transform once and read it again after
 * each key, so they see the change without a new lookup. Two tests open no scene: one switches
 * modes on a fresh material, the other builds objects from JSON text.
 */
#include "demo_test.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tools/demos/models/fade_model.h"

namespace tarn {
namespace {

// Returns the renderer's own material, not a copy, so a reference kept across frames shows later
// changes. The object needs a MeshRenderer with a material.
const Material& MaterialOf(const SceneObject& object) {
    return *object.Require<MeshRenderer>().SharedMaterial();
}

TEST_F(DemoTest, AFadeTouchesOneModelAndShowingStopsIt) {
    Open("Models");
    const Material& keel = MaterialOf(Named("Ghost/Hull/Keel"));
    Press("Space");
    Run(0.5);
    EXPECT_TRUE(keel.HasKeyword("_ALPHABLEND_ON"));
    // The same part on the other model keeps its full alpha, so the fade must not work on a
    // material that both share.
    EXPECT_EQ(MaterialOf(Named("Carrier/Hull/Keel")).MainColor().a, 1);

    Press("A");
    const float reached = keel.MainColor().a;
    EXPECT_TRUE(reached > 0 && reached < 1) << reached;
    Run(2);
    EXPECT_FALSE(keel.HasKeyword("_ALPHABLEND_ON"));
    // Exact equality after two more seconds: showing the model halts the fade where it is and does
    // not bring the alpha back to 1.
    EXPECT_EQ(keel.MainColor().a, reached);

    Press("Space");
    // A new fade starts over from a higher alpha instead of going on from where the last one
    // stopped.
    EXPECT_GT(keel.MainColor().a, reached);
    Run(2);
    EXPECT_EQ(keel.MainColor().a, 0);
    // Another part of the same model has faded as well, and only in alpha: its colour is still
    // white.
    EXPECT_EQ(MaterialOf(Named("Ghost/Hull/Sail")).MainColor(), Color(1, 1, 1, 0));
}

TEST_F(DemoTest, EachRenderingModeUndoesTheLast) {
    using enum FadeModel::RenderingMode;
    const auto material = Material::Create("Engine/Lit");
    const struct {
        FadeModel::RenderingMode mode;
        // _SrcBlend, _DstBlend and _ZWrite in that order, packed as a vector so that one IsAt
        // compares all three.
        Vector3 sourceDestinationDepth;
        std::vector<std::string> keywords;
        // For Opaque this is the queue read before any mode was set, so the last case must bring
        // the material back to where it began.
        int queue;
    } cases[] = {{Fade, {5, 10, 0}, {"_ALPHABLEND_ON"}, 3000},
                 {Cutout, {1, 0, 1}, {"_ALPHATEST_ON"}, 2450},
                 {Transparent, {1, 10, 0}, {"_ALPHAPREMULTIPLY_ON"}, 3000},
                 {Opaque, {1, 0, 1}, {}, material->Queue()}};
    // All cases run on one material, so what a mode leaves behind shows up in the next: after
    // Fade, Cutout must list _ALPHATEST_ON alone.
    for (const auto& c : cases) {
        FadeModel::SetRenderingMode(*material, c.mode);
        const Vector3 state(material->GetFloat("_SrcBlend"), material->GetFloat("_DstBlend"),
                            material->GetFloat("_ZWrite"));
        EXPECT_THAT(state, IsAt(c.sourceDestinationDepth));
        EXPECT_EQ(material->Keywords(), c.keywords);
        EXPECT_EQ(material->Queue(), c.queue);
    }
}

TEST_F(DemoTest, TwoGridsBecomeOneMeshThatFacesUp) {
    Open("Models");
    const MeshData& mesh = Named("Raft").Require<MeshRenderer>().mesh->Data();
    // A grid of 8 by 8 cells has 9 * 9 = 81 vertices. Its 486 indices are six for each vertex,
    // while 64 cells use 64 * 6 = 384; the others must add nothing to the area summed below.
    ASSERT_EQ(mesh.vertices.size(), 2 * 81);
    ASSERT_EQ(mesh.indices.size(), 2 * 486);
    // Vertex 81 is the first one of the second grid, which begins 8 units further along z.
    EXPECT_THAT(mesh.vertices[81], IsAt(Vector3(0, 0, 8)));
    EXPECT_EQ(Count("1.00000\t8.00000"), 1);

    // Half the cross product is a triangle's area pointing along its normal, so a triangle that
    // faces down would take away from the sum. Two grids of 64 unit cells facing up give 128 along
    // kUp.
    Vector3 area(0);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
    }
    EXPECT_THAT(area, IsAt(kUp * 128.0f));
}

// Any number of copies, as long as they make no more vertices than two of the largest grid.
TEST_F(DemoTest, CombinedGridsAreBoundedByTheirVerticesInAll) {
    // The text given becomes the body of CombineMesh, and a field that it leaves out keeps its
    // default. Doubled braces are fmt's way to write single ones.
    const auto raft = [&](std::string_view fields) {
        return fmt::format(
            R"({{"name": "Raft", "components": {{"MeshRenderer": {{}}, "CombineMesh": {{{}}}}}}})", fields);
    };
    // The count is grids * (cells + 1) squared: 65 grids of 2 cells make 65 * 9 = 585 vertices,
    // and two of 1024 cells make 2,101,250, which is exactly the limit.
    const std::pair<const char*, size_t> taken[] = {
        {R"("mesh_num": 65, "mesh_grid_num": 2)", 65 * 9},
        {R"("mesh_num": 2, "mesh_grid_num": 1024)", 2 * 1025 * 1025},
        {R"("mesh_num": 0)", 0}};
    for (const auto& [fields, vertices] : taken) {
        SceneObject& built = Build(raft(fields));
        Step();
        EXPECT_THAT(log.Take(LogType::Exception), testing::IsEmpty()) << fields;
        const auto& mesh = built.Require<MeshRenderer>().mesh;
        // With no grids the renderer may have no mesh at all, which counts as 0 vertices.
        EXPECT_EQ(mesh ? mesh->Data().vertices.size() : 0, vertices) << fields;
        DestroyAtOnce(built);
    }

    // Each fails as it is read, before it takes the memory that it asks for.
    const std::pair<const char*, const char*> refused[] = {
        {R"("mesh_grid_num": -3)", "CombineMesh: mesh_grid_num: -3 is not from 1 to 1024"},
        {R"("mesh_grid_num": 1025)", "CombineMesh: mesh_grid_num: 1025"},
        {R"("mesh_num": -1)", "CombineMesh: mesh_num: -1 is below 0"},
        {R"("mesh_num": 2147483647)", "CombineMesh: mesh_num: 2147483647 grids of 8 cells"},
        {R"("mesh_num": 3, "mesh_grid_num": 1024)", "CombineMesh: mesh_num: 3 grids of 1024 cells"},
    };
    // Three grids of 1024 cells would make 3,151,875 vertices. For 2147483647 grids of 81 vertices
    // the product is far beyond 32 bits, so the bound must hold without the product wrapping
    // round.
    for (const auto& [fields, error] : refused) {
        const std::string scene = raft(fields);
        EXPECT_THAT([&] { Build(scene); }, testing::ThrowsMessage<Error>(testing::HasSubstr(error)))
            << fields;
    }
}

TEST_F(DemoTest, SpaceHoldsTheCarrierInItsFirstPose) {
    Open("Models");
    const Transform& hull = Named("Carrier/Hull").GetTransform();
    Run(0.5);
    // The hull has to be tilted by now, or finding it upright after Space would prove nothing.
    EXPECT_GT(AngleBetween(hull.Up(), kUp), 10);
    Press("Space");
    Run(0.5);
    EXPECT_THAT(hull.Up(), IsAt(kUp));
}

TEST_F(DemoTest, TheDriftingCoordinateIsLoggedEveryFrame) {
    Open("Models");
    Click(Named("Drift"));
    // Counted after the click, so that only the lines of the next three frames make the
    // difference.
    const int before = Count("(-0.41, -0.61)");
    Step(3);
    EXPECT_EQ(Count("(-0.41, -0.61)"), before + 3);
    StepBy(2);  // past the edge, where it wraps
    EXPECT_EQ(Count("(0.80, 0.20)"), 1);
}

TEST_F(DemoTest, EachPressAddsArrows) {
    Open("Batching");
    // A is pressed twice and B once, so the 40 sprites are 20 for each A and the 500 meshes come
    // from the one B.
    for (const char* key : {"A", "B", "A"}) Press(key);
    const auto sprites = Named("Sprites").GetComponentsBelow<SpriteRenderer>();
    const auto meshes = Named("Meshes").GetComponentsBelow<MeshRenderer>();
    ASSERT_EQ(sprites.size(), 40);
    ASSERT_EQ(meshes.size(), 500);

    for (const auto& sprite : sprites) {
        const float length = sprite->GetTransform().Parent()->LocalScale().z;
        EXPECT_TRUE(length >= 10 && length <= 99) << length;
        // The sprite's own scale cancels its size: a size.y of 29 needs a y scale of 1/29. The
        // parent's z scale is then left to set the length.
        EXPECT_FLOAT_EQ(sprite->size.y * sprite->GetTransform().LocalScale().y, 1);
    }
    EXPECT_EQ(sprites[19]->size, Vector2(1, 29));
    EXPECT_THAT(sprites[0]->GetTransform().Parent()->LocalPosition(), IsAt(Vector3(-12, 0, 0)));
    EXPECT_THAT(meshes[499]->GetTransform().Parent()->LocalPosition(), IsAt(Vector3(24.9f, 0, 0)));
    EXPECT_NE(meshes[0]->properties.GetColor("_Color"), meshes[1]->properties.GetColor("_Color"));
    EXPECT_NE(meshes[0]->SharedMaterial(), meshes[1]->SharedMaterial());
    EXPECT_EQ(meshes[0]->SharedMaterial()->GetVector("_MainTexTiling"), Vector4(1, 100, 0, 0));
}

}  // namespace
}  // namespace tarn
