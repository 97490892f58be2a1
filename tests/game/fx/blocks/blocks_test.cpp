/*
 * Checks the block components that write tiled texture coordinates, swap meshes, shift render
 * queues and look up art by name. Each test builds its own TestWorld, adds components to
 * primitives or bare objects, and reads the outcome back from the mesh filter, renderer, sprite or
 * log. The tiling tests step a frame so that the component starts, and those on cubes then ask for
 * a recalculation by hand. A recurring concern is that primitive meshes are shared between
 * objects, so a component has to edit a copy and leave the standard mesh as it was.
 */
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/fx/blocks/assign_atlas.hpp"
#include "game/fx/blocks/assign_sprite.hpp"
#include "game/fx/blocks/assign_texture.hpp"
#include "game/fx/blocks/generate_tiled_uv.hpp"
#include "game/fx/blocks/generate_tiled_uv_quad.hpp"
#include "game/fx/blocks/mesh_reassign.hpp"
#include "game/fx/blocks/render_queue_offset.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

// Compares within 1e-5, since the coordinates come from float divisions and sums. The trace puts
// the vertex number into a failure, which would otherwise point at the same two lines for any
// vertex.
void ExpectUV(const engine::Mesh& mesh, int index, Vector2 expected) {
    SCOPED_TRACE("vertex " + std::to_string(index));
    EXPECT_NEAR(mesh.uv()[index].x, expected.x, 1e-5f);
    EXPECT_NEAR(mesh.uv()[index].y, expected.y, 1e-5f);
}

// Scale and position are set before the caller adds its component, so the component finds the
// final size when it starts.
engine::SceneObject& Block(engine::TestWorld& world, PrimitiveType type, Vector3 scale, Vector3 position) {
    auto& o = engine::CreatePrimitive(world, type);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalPosition(position);
    return o;
}

TEST(GenerateTiledUVQuad, AQuadTwiceAsWideAsHighRepeatsTwoByOneShiftedByHalfItsSizeAndAHalf) {
    engine::TestWorld world;
    auto& quad = Block(world, PrimitiveType::Quad, {24, 12, 1}, {0, 0, 0});
    quad.Add<GenerateTiledUVQuad>();
    world.StepFrame();
    const engine::Mesh& mesh = *quad.Get<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.name, "Quad Instance");
    EXPECT_NE(&mesh, engine::Mesh::Primitive(PrimitiveType::Quad).get()) << "the standard quad was edited";
    ExpectUV(mesh, 0, {0.5f, -1});
    ExpectUV(mesh, 1, {-1.5f, 0});
    ExpectUV(mesh, 2, {-1.5f, -1});
    ExpectUV(mesh, 3, {0.5f, 0});
    // Different pointers alone would not reveal a copy made after the standard quad had been
    // written to, so its own first corner is read too.
    EXPECT_EQ(engine::Mesh::Primitive(PrimitiveType::Quad)->uv()[0], Vector2(0, 0));
}

TEST(GenerateTiledUV, EachCubeFaceSpansItsTwoSizesPlusTheOffsetOfItsPlane) {
    engine::TestWorld world;
    // Scale 10 x 20 x 30 at (5, 10, 15) with scaleMod 5: w 2, h 4, d 6; offsets -1 - w/2 - 0.5 etc.
    auto& cube = Block(world, PrimitiveType::Cube, {10, 20, 30}, {5, 10, 15});
    // scaleMod stays at its default here, and the sizes expected below rest on that default being
    // 5.
    auto& tiled = cube.Add<GenerateTiledUV>();
    world.StepFrame();
    EXPECT_EQ(cube.Get<engine::MeshFilter>()->sharedMesh, engine::Mesh::Primitive(PrimitiveType::Cube))
        << "starting only records the scale";
    tiled.reCalcCubeTexture();
    const engine::Mesh& mesh = *cube.Get<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.name, "Cube Instance");
    // Each term is minus the position over 5, minus half the size, minus a half: for x, -5/5 - 2/2
    // - 0.5 = -2.5, for y -4.5 and for z -6.5. The faces differ in which pair of axes they take.
    const Vector2 xy{-1 - 1 - 0.5f, -2 - 2 - 0.5f}, xz{-1 - 1 - 0.5f, -3 - 3 - 0.5f},
        zy{-3 - 3 - 0.5f, -2 - 2 - 0.5f};
    struct Row {
        int vertex;
        Vector2 uv;
    };
    // Vertices come four to a face in the order low-low, high-low, low-high, high-high. Vertex 3
    // expects (-2.5, -4.5) + (2, 4) = (-0.5, -0.5), and vertex 17 expects (-6.5 + 6, -4.5) =
    // (-0.5, -4.5).
    const Row rows[] = {
        // back and front faces: x and y
        {0, xy + Vector2(0, 0)},
        {1, xy + Vector2(2, 0)},
        {2, xy + Vector2(0, 4)},
        {3, xy + Vector2(2, 4)},
        {4, xy + Vector2(0, 0)},
        {5, xy + Vector2(2, 0)},
        {6, xy + Vector2(0, 4)},
        {7, xy + Vector2(2, 4)},
        // top and bottom: x and z
        {8, xz + Vector2(0, 0)},
        {9, xz + Vector2(2, 0)},
        {10, xz + Vector2(0, 6)},
        {11, xz + Vector2(2, 6)},
        {12, xz + Vector2(0, 0)},
        {13, xz + Vector2(2, 0)},
        {14, xz + Vector2(0, 6)},
        {15, xz + Vector2(2, 6)},
        // left and right: z and y
        {16, zy + Vector2(0, 0)},
        {17, zy + Vector2(6, 0)},
        {18, zy + Vector2(0, 4)},
        {19, zy + Vector2(6, 4)},
        {20, zy + Vector2(0, 0)},
        {21, zy + Vector2(6, 0)},
        {22, zy + Vector2(0, 4)},
        {23, zy + Vector2(6, 4)},
    };
    for (const Row& r : rows) ExpectUV(mesh, r.vertex, r.uv);

    // Without the offset every face starts at (0, 0) again.
    tiled.offsetByLocalPosition = false;
    // The scale is the same as at the last call, so the changed flag alone has to bring about new
    // coordinates.
    tiled.reCalcCubeTexture();
    // Fetched again instead of reusing the earlier reference, because a recalculation may put
    // another mesh into the filter.
    const engine::Mesh& plain = *cube.Get<engine::MeshFilter>()->sharedMesh;
    // The first vertex of a face is at face * 4, so this visits 0, 4, 8, 12, 16 and 20.
    for (int face = 0; face < 6; ++face) ExpectUV(plain, face * 4, {0, 0});
    // The far corner of the last face shows that the size still applies: depth 30/5 = 6 and height
    // 20/5 = 4.
    ExpectUV(plain, 23, {6, 4});
}

TEST(GenerateTiledUV, TheTextureIsSetToRepeatAndAUnitBlockGoesBackToTheSharedMesh) {
    engine::TestWorld world;
    auto& cube = Block(world, PrimitiveType::Cube, {10, 5, 5}, {0, 0, 0});
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // The texture has to begin as Clamp, or the later check for Repeat would pass without the
    // component doing anything. Coordinates outside 0 to 1 tile only with Repeat.
    ASSERT_EQ(texture->wrapMode, engine::TextureWrapMode::Clamp);
    cube.Get<engine::MeshRenderer>()->sharedMaterial()->SetMainTexture(texture);
    auto& tiled = cube.Add<GenerateTiledUV>();
    world.StepFrame();
    tiled.reCalcCubeTexture();
    EXPECT_EQ(texture->wrapMode, engine::TextureWrapMode::Repeat);
    auto own = cube.Get<engine::MeshFilter>()->sharedMesh;
    ASSERT_NE(own, engine::Mesh::Primitive(PrimitiveType::Cube));

    // At a scale of one the recalculation is expected to give up the object's own copy. Reading a
    // corner of the standard cube afterwards shows that the earlier 10 by 5 by 5 result was not
    // written into the shared mesh.
    cube.transform().SetLocalScale(Vector3(1.0f));
    tiled.reCalcCubeTexture();
    EXPECT_EQ(cube.Get<engine::MeshFilter>()->sharedMesh, engine::Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(engine::Mesh::Primitive(PrimitiveType::Cube)->uv()[1], Vector2(1, 0));
}

TEST(GenerateTiledUV, AMeshOfAnotherShapeOrAScaleModOfZeroIsAContentErrorAndLeftAlone) {
    engine::TestWorld world;
    // A quad's four vertices under the cube's component: writing 24 would run past the arrays.
    auto& wrong = Block(world, PrimitiveType::Quad, {3, 3, 3}, {0, 0, 0});
    auto& cube = wrong.Add<GenerateTiledUV>();
    auto& zero = Block(world, PrimitiveType::Quad, {3, 3, 1}, {0, 0, 0});
    // Set in the initializer so that the zero is in place before the component starts. Dividing a
    // size by it would give infinite coordinates.
    auto& quad = zero.AddWith<GenerateTiledUVQuad>([](GenerateTiledUVQuad& q) { q.scaleMod = 0; });
    world.StepFrame();
    cube.reCalcCubeTexture();
    EXPECT_EQ(wrong.Get<engine::MeshFilter>()->sharedMesh, engine::Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_TRUE(world.log().Contains("the mesh has 4 vertices, not the standard 24"));
    // A scaleMod of 0 equals the never-written last one, so only a change of scale asks again.
    zero.transform().SetLocalScale({4, 3, 1});
    quad.reCalcQuadTexture();
    EXPECT_EQ(zero.Get<engine::MeshFilter>()->sharedMesh, engine::Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_TRUE(world.log().Contains("scaleMod 0.000000 must be above 0"));
}

// The results are checked straight after AddWith with no frame step, so the assignment has to
// happen during the add, once the initializer has set the name. Names are given without the "Art/"
// under which the pictures are registered; the components supply it.
TEST(AssetComponents, SpriteAndTextureComeFromArtByNameAndUnknownNamesLeaveThemEmpty) {
    engine::TestWorld world;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    world.resources().Register<engine::Texture>("Art/Stone", texture);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 2, 2});
    world.resources().Register<engine::Sprite>("Art/Leaf", sprite);

    auto& named = world.CreateObject("Named");
    named.Add<engine::SpriteRenderer>();
    named.AddWith<AssignSprite>([](AssignSprite& a) { a.spriteName = "Leaf"; });
    auto& unknown = world.CreateObject("Unknown");
    // The renderer begins with a valid sprite, so the null found later shows that an unknown name
    // clears the field and does not merely leave it alone.
    unknown.Add<engine::SpriteRenderer>().sprite = sprite;
    unknown.AddWith<AssignSprite>([](AssignSprite& a) { a.spriteName = "Nothing"; });
    EXPECT_EQ(named.Get<engine::SpriteRenderer>()->sprite, sprite);
    EXPECT_EQ(unknown.Get<engine::SpriteRenderer>()->sprite, nullptr);

    // With no override the material's name, without the copy's suffix, names the picture.
    auto& block = engine::CreatePrimitive(world, PrimitiveType::Cube);
    auto& renderer = *block.Get<engine::MeshRenderer>();
    // The order counts: the name is set first and the copy then takes it over with a suffix.
    // AssignTexture has to cut "Stone (Instance)" back to "Stone" to find "Art/Stone".
    renderer.sharedMaterial()->name = "Stone";
    renderer.material();  // the copy is named "Stone (Instance)"
    block.Add<AssignTexture>();
    EXPECT_EQ(renderer.sharedMaterial()->mainTexture(), texture);
    auto& overridden = engine::CreatePrimitive(world, PrimitiveType::Cube);
    // This material has not been renamed to match a picture, so the texture has to come through
    // the override.
    overridden.AddWith<AssignTexture>([](AssignTexture& a) { a.textureNameOverride = "Stone"; });
    EXPECT_EQ(overridden.Get<engine::MeshRenderer>()->sharedMaterial()->mainTexture(), texture);
}

TEST(AssetComponents, AtlasComesFromTheStoredTemplateSharedByEverySprite) {
    engine::TestWorld world;
    world.resources().RegisterTemplate("Atlases/Paper", [&](engine::SceneObject& root) {
        root.Add<engine::UIAtlas>().texture = "Art/PaperSheet";
    });
    // The UISprite goes on before AssignAtlas, because the atlas is written to it during the add
    // and the checks follow without a frame step.
    auto sprite = [&](const std::string& name, const std::string& atlasName) -> engine::UISprite& {
        auto& o = world.CreateObject(name);
        auto& s = o.Add<engine::UISprite>();
        o.AddWith<AssignAtlas>([&](AssignAtlas& a) { a.atlasName = atlasName; });
        return s;
    };
    engine::UISprite& first = sprite("First", "Paper");
    engine::UISprite& second = sprite("Second", "Paper");
    ASSERT_TRUE(first.atlas);
    EXPECT_EQ(first.atlas->texture, "Art/PaperSheet");
    EXPECT_EQ(first.atlas, second.atlas) << "one stored copy for every sprite";

    engine::UISprite& unknown = sprite("Unknown", "Ink");
    EXPECT_FALSE(unknown.atlas);
    EXPECT_TRUE(world.log().Contains("No template at 'Atlases/Ink'"));
}

TEST(AssetComponents, RenderQueueOffsetMovesTheOwnCopyAndMeshReassignSwapsEveryUse) {
    engine::TestWorld world;
    auto& a = engine::CreatePrimitive(world, PrimitiveType::Cube);
    auto& b = engine::CreatePrimitive(world, PrimitiveType::Quad);
    // Kept before the offset is added, because the renderer of a then switches to a material of
    // its own and no longer leads to the original.
    auto shared = a.Get<engine::MeshRenderer>()->sharedMaterial();
    const int queue = shared->renderQueue();
    a.AddWith<RenderQueueOffset>([](RenderQueueOffset& r) { r.offset = -3; });
    auto replacement = std::make_shared<engine::Mesh>("Rock");
    // The component sits on b while the mesh it looks for is on a, so Replace has to search beyond
    // its own object. The quad on b does not match toReplace, which is why a single log line is
    // expected.
    auto& reassign = b.AddWith<MeshReassign>([&](MeshReassign& m) {
        m.toReplace = engine::Mesh::Primitive(PrimitiveType::Cube);
        m.replaceWith = replacement;
    });
    world.StepFrame();
    EXPECT_EQ(a.Get<engine::MeshRenderer>()->sharedMaterial()->renderQueue(), queue - 3);
    EXPECT_EQ(shared->renderQueue(), queue) << "the shared original is untouched";
    EXPECT_TRUE(reassign.Call("Replace"));
    EXPECT_EQ(a.Get<engine::MeshFilter>()->sharedMesh, replacement);
    EXPECT_EQ(b.Get<engine::MeshFilter>()->sharedMesh, engine::Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_EQ(world.log().Count("Replaced a mesh!"), 1);
}

}  // namespace
}  // namespace game
