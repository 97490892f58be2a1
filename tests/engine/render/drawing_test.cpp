#include <gtest/gtest.h>

#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

std::shared_ptr<Mesh> Triangle(Vector3 a, Vector3 b, Vector3 c) {
    auto m = std::make_shared<Mesh>("Triangle");
    m->SetVertices({a, b, c});
    m->SetTriangles({0, 1, 2});
    return m;
}

TEST(Drawing, OpaqueTriangleReadsBackUnchanged) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 16, 16);
    auto mat = Material::Create("Engine/UnlitColor", Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto tri = Triangle({-8, -8, 0}, {8, -8, 0}, {-8, 8, 0});
    world.system<Graphics>().DrawMesh(tri, Matrix4x4(1.0f), mat);
    world.StepFrame();

    const Color32 drawn{51, 102, 153, 255}, empty{0, 0, 0, 0};
    RenderTexture& rt = *cam.targetTexture;
    EXPECT_EQ(rt.GetPixel32(0, 0), drawn);
    EXPECT_EQ(rt.GetPixel32(3, 5), drawn);
    EXPECT_EQ(rt.GetPixel32(15, 15), empty);
    EXPECT_EQ(rt.GetPixel32(12, 10), empty);

    // Reading a rectangle back into a texture keeps coordinates and colours.
    SetActiveRenderTexture(cam.targetTexture);
    Texture2D copy(4, 4);
    copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    SetActiveRenderTexture(nullptr);
    EXPECT_EQ(copy.GetPixel32(1, 1), drawn);
    EXPECT_EQ(copy.GetPixel(0, 0).b, 0.6f);
}

TEST(Drawing, TexturedQuadMapsTexelsToPixels) {
    // A 4x4 texture of distinct colours, drawn at one and at two pixels per texel.
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            tex->SetPixel(x, y, ToColor(Color32{static_cast<uint8_t>(40 + x * 50), static_cast<uint8_t>(30 + y * 60),
                                                static_cast<uint8_t>(x * 16 + y), 255}));
        }
    }
    tex->Apply();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        TestWorld world;
        int size = 4 * scale;
        Camera& cam = testing::PixelCamera(world, size, size);
        SceneObject& quad = CreatePrimitive(world, PrimitiveType::Quad);
        quad.transform().SetLocalScale(Vector3(static_cast<float>(size)));
        auto mat = std::make_shared<Material>(Shader::Find("Engine/Textured"));
        mat->SetMainTexture(tex);
        quad.Get<MeshRenderer>()->SetSharedMaterial(mat);
        world.StepFrame();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(cam.targetTexture->GetPixel32(x, y), tex->GetPixel32(x / scale, y / scale))
                    << "pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
