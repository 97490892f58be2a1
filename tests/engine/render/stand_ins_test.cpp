/*
 * Draws a SkinnedMeshRenderer and a TextMesh through PixelCamera and reads the render texture back
 * after each StepFrame, so changes made between steps must show in the next picture. The last test
 * draws nothing: it sets fields on a renderer and a camera and checks that they reach an
 * instantiated copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

TEST(SkinnedMeshRenderer, DrawsItsMeshRigidlyWhereItsObjectIs) {
    TestWorld world;
    // The world origin lands in the middle of the 32 x 32 target. A quad scaled to 8 at x = -8
    // therefore covers columns 4 to 11 and rows 12 to 19, so pixel (8, 16) is inside it and (24,
    // 16) is background.
    Camera& cam = testing::PixelCamera(world, 32, 32);
    auto& bead = world.CreateObject("Bead");
    auto& skin = bead.Add<SkinnedMeshRenderer>();
    skin.sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    skin.SetSharedMaterial(Material::Create("Engine/UnlitColor", Color::red()));
    skin.rootBone = Ref<Transform>(&bead.transform());
    bead.transform().SetLocalScale(Vector3(8.0f));
    bead.transform().SetPosition({-8, 0, 0});
    world.StepFrame();
    // The reference stays good for both frames, since the camera keeps drawing into the same
    // texture. The second frame must clear the red left by the first.
    const RenderTexture& rt = *cam.targetTexture;
    EXPECT_EQ(rt.GetPixel32(8, 16), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rt.GetPixel32(24, 16).a, 0);
    EXPECT_TRUE(skin.isVisible());
    skin.sharedMesh = nullptr;  // no mesh: nothing drawn, nothing wrong
    world.StepFrame();
    EXPECT_EQ(rt.GetPixel32(8, 16).a, 0);
}

TEST(TextMesh, StandsInTheWorldInItsColourAndSizedByItsCharacterSize) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 128, 64);
    auto& sign = world.CreateObject("Sign");
    auto& text = sign.AddWith<TextMesh>([](TextMesh& t) {
        t.text = "Tap";
        t.fontSize = 32;
        t.characterSize = 32;  // a picture pixel a world unit: a camera pixel
    });
    world.StepFrame();
    const Vector2 size = text.size();
    EXPECT_GT(size.x, 30);
    EXPECT_GT(size.y, 20);
    const RenderTexture& rt = *cam.targetTexture;
    int white = 0, black = 0;
    // n starts from zero on each call, and only exact matches count, so softened letter edges are
    // left out.
    auto count = [&](int& n, Color32 colour) {
        n = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 128; ++x) n += rt.GetPixel32(x, y) == colour;
        }
    };
    count(white, Color32{255, 255, 255, 255});
    EXPECT_GT(white, 50) << "white by default";
    text.color = Color::black();  // as a placeholder's first frame sets it
    world.StepFrame();
    count(black, Color32{0, 0, 0, 255});
    EXPECT_GT(black, 50);
    text.characterSize = 16;
    // size() follows the fields at once, without a step: going from 32 to 16 halves the width.
    EXPECT_NEAR(text.size().x, size.x / 2, 0.01f);
    text.text = "Tap\nhere";
    // At the halved character size one line would be size.y / 2 tall, hence that base for the
    // comparison.
    EXPECT_GT(text.size().y, size.y / 2 + 1) << "two lines are taller than one";
    // Empty text must get through a frame and measure zero, not keep its last size.
    text.text.clear();
    world.StepFrame();
    EXPECT_EQ(text.size(), Vector2(0.0f));
}

TEST(InertFields, RenderersAndCamerasKeepWhatContentSets) {
    TestWorld world;
    auto& o = world.CreateObject("Patch");
    auto& skin = o.Add<SkinnedMeshRenderer>();
    skin.shadowCastingMode = ShadowCastingMode::Off;
    skin.receiveShadows = false;
    auto& cam = o.Add<Camera>();
    cam.depthTextureMode = DepthTextureMode::Depth;
    cam.transparencySortMode = TransparencySortMode::Orthographic;
    cam.opaqueSortMode = OpaqueSortMode::NoDistanceSort;
    // Checks are made on the copy, so each value has to survive cloning as well as being set.
    SceneObject& copy = world.Instantiate(o);
    EXPECT_EQ(copy.Get<SkinnedMeshRenderer>()->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(copy.Get<SkinnedMeshRenderer>()->receiveShadows);
    EXPECT_EQ(copy.Get<Camera>()->depthTextureMode, DepthTextureMode::Depth);
    EXPECT_EQ(copy.Get<Camera>()->transparencySortMode, TransparencySortMode::Orthographic);
    EXPECT_EQ(copy.Get<Camera>()->opaqueSortMode, OpaqueSortMode::NoDistanceSort);
}

}  // namespace
}  // namespace engine
