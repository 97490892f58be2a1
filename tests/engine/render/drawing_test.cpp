#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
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
            tex->SetPixel(
                x, y,
                ToColor(Color32{static_cast<uint8_t>(40 + x * 50), static_cast<uint8_t>(30 + y * 60),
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

namespace engine {
namespace {

TEST(Drawing, FrameLeavesADrawListOfRenderersAndDirectDraws) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 32, 32);
    cam.cullingMask = ~(1 << 5);  // layer 5 is hidden from this camera
    Graphics& g = world.system<Graphics>();

    SceneObject& cube = CreatePrimitive(world, PrimitiveType::Cube, "Box");
    cube.transform().SetPosition({0, 0, 5});
    SceneObject& hidden = CreatePrimitive(world, PrimitiveType::Cube, "Hidden");
    hidden.Get<MeshRenderer>()->SetEnabled(false);
    SceneObject& offscreen = CreatePrimitive(world, PrimitiveType::Quad, "Offscreen");
    offscreen.transform().SetPosition({500, 0, 0});

    auto stroke = Material::Create("Shaders/BlackLine", Color::red());
    auto mesh = Triangle({-1, -1, 0}, {1, -1, 0}, {0, 1, 0});
    g.DrawMesh(mesh, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 2)), stroke, 0);
    g.DrawMesh(mesh, Matrix4x4(1.0f), stroke, 5);        // culled by the mask
    g.DrawMesh(mesh, Matrix4x4(1.0f), stroke, 0, &cam);  // only for this camera: still drawn
    world.StepFrame();

    const auto& list = g.drawList();
    ASSERT_EQ(list.size(), 3u);
    // Geometry queue (2000) first, then the strokes' transparent queue (3000) far to near.
    EXPECT_EQ(list[0].source, "Box");
    EXPECT_FALSE(list[0].direct);
    EXPECT_EQ(list[0].triangles, 12);
    EXPECT_EQ(list[1].source, "DrawMesh");
    EXPECT_TRUE(list[1].direct);
    EXPECT_EQ(list[1].material, stroke.get());
    EXPECT_FLOAT_EQ(list[1].depth, 12.0f);
    EXPECT_FLOAT_EQ(list[2].depth, 10.0f);
    EXPECT_EQ(list[2].renderQueue, 3000);
    EXPECT_EQ(list[2].camera, &cam);
    EXPECT_TRUE(cube.Get<MeshRenderer>()->isVisible());
    EXPECT_FALSE(offscreen.Get<MeshRenderer>()->isVisible());

    // Direct draws last one frame.
    world.StepFrame();
    ASSERT_EQ(g.drawList().size(), 1u);
    EXPECT_EQ(g.drawList()[0].source, "Box");
}

// Queue first, then sorting order (negative ones too), then far to near, ties in gathering order;
// the same whether the orders fit the packed sort key or lie far outside it.
TEST(Drawing, DrawOrderIsQueueThenSortingOrderThenFarToNear) {
    struct Quad {
        const char* name;
        int queue, sortingOrder;
        float z;
    };
    const std::vector<Quad> quads = {{"late queue", 3100, -5, 1}, {"order 2 near", 3000, 2, 1},
                                     {"order 2 far", 3000, 2, 6}, {"negative order", 3000, -3, 2},
                                     {"tie first", 3000, 0, 3},   {"tie second", 3000, 0, 3},
                                     {"order 0 far", 3000, 0, 7}, {"early queue", 2500, 9, 0}};
    const std::vector<std::string> expected = {"early queue", "negative order", "order 0 far",  "tie first",
                                               "tie second",  "order 2 far",    "order 2 near", "late queue"};
    for (int offset : {0, 1 << 20}) {
        SCOPED_TRACE(offset);
        TestWorld world;
        testing::PixelCamera(world, 16, 16);
        for (const Quad& q : quads) {
            SceneObject& o = CreatePrimitive(world, PrimitiveType::Quad, q.name);
            o.transform().SetPosition({0, 0, q.z});
            auto mat = Material::Create("Engine/UnlitColor", Color::red());
            mat->SetRenderQueue(q.queue);
            auto* r = o.Get<MeshRenderer>();
            r->SetSharedMaterial(mat);
            r->sortingOrder = q.sortingOrder * (offset ? offset : 1);
        }
        world.StepFrame();
        std::vector<std::string> drawn;
        for (const DrawRecord& d : world.system<Graphics>().drawList()) drawn.push_back(d.source);
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Drawing, FarDrawsFirstAndBatchesJoinOnlyPastDrawsTheyDoNotOverlap) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 16, 16, Color::black());
    Graphics& g = world.system<Graphics>();
    // Blended materials, which batch by material and sort whole meshes; solid geometry batches by
    // texture (see the depth tests).
    auto red = Material::Create("Engine/VertexColor", Color::red());
    auto blue = Material::Create("Engine/VertexColor", Color::blue());
    auto square = [](float x, float y, float z, float half) {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{x - half, y - half, z},
                        {x + half, y - half, z},
                        {x - half, y + half, z},
                        {x + half, y + half, z}});
        m->SetTriangles({0, 1, 2, 2, 1, 3});
        return m;
    };
    // Blue in front of red where they overlap (centre); two more red squares in corners the blue one
    // does not cover, one in front of blue: it may join the far red batch.
    g.DrawMesh(square(0, 0, 2, 4), Matrix4x4(1.0f), red);
    g.DrawMesh(square(0, 0, 1, 2), Matrix4x4(1.0f), blue);
    g.DrawMesh(square(-6, -6, 0, 1), Matrix4x4(1.0f), red);
    world.StepFrame();
    RenderTexture& rt = *cam.targetTexture;
    EXPECT_EQ(rt.GetPixel32(8, 8), (Color32{0, 0, 255, 255}));  // near blue covers far red
    EXPECT_EQ(rt.GetPixel32(5, 5), (Color32{255, 0, 0, 255}));  // red outside the blue square
    EXPECT_EQ(rt.GetPixel32(2, 2), (Color32{255, 0, 0, 255}));  // the corner square
    EXPECT_EQ(g.batchCount(), 2);

    // A red square in front of the blue one and overlapping it must not be pulled behind it.
    g.DrawMesh(square(0, 0, 2, 4), Matrix4x4(1.0f), red);
    g.DrawMesh(square(0, 0, 1, 2), Matrix4x4(1.0f), blue);
    g.DrawMesh(square(1, 1, 0, 1), Matrix4x4(1.0f), red);
    world.StepFrame();
    EXPECT_EQ(rt.GetPixel32(9, 9), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rt.GetPixel32(7, 7), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(g.batchCount(), 3);
}

TEST(Drawing, TrianglesCrossingTheNearPlaneAreCut) {
    TestWorld world;
    SceneObject& o = world.CreateObject("Camera");
    auto& cam = o.Add<Camera>();
    cam.targetTexture = std::make_shared<RenderTexture>(32, 32);
    cam.backgroundColor = Color::black();
    // A floor running from behind the camera to far ahead.
    auto floor = std::make_shared<Mesh>();
    floor->SetVertices({{-5, -1, -5}, {5, -1, -5}, {-5, -1, 50}, {5, -1, 50}});
    floor->SetTriangles({0, 2, 1, 1, 2, 3});
    world.system<Graphics>().DrawMesh(floor, Matrix4x4(1.0f),
                                      Material::Create("Engine/UnlitColor", Color::green()));
    world.StepFrame();
    RenderTexture& rt = *cam.targetTexture;
    EXPECT_EQ(rt.GetPixel32(16, 0), (Color32{0, 255, 0, 255}));  // the floor below
    EXPECT_EQ(rt.GetPixel32(16, 31), (Color32{0, 0, 0, 255}));   // sky above the horizon
}

TEST(Drawing, RendererMaterialCopyIsNamedAsAnInstance) {
    TestWorld world;
    SceneObject& a = CreatePrimitive(world, PrimitiveType::Quad, "A");
    SceneObject& b = CreatePrimitive(world, PrimitiveType::Quad, "B");
    auto shared = Material::Create("Engine/Textured");
    shared->name = "Wood";
    a.Get<MeshRenderer>()->SetSharedMaterial(shared);
    b.Get<MeshRenderer>()->SetSharedMaterial(shared);
    auto own = a.Get<MeshRenderer>()->material();
    EXPECT_EQ(own->name, "Wood (Instance)");
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.Get<MeshRenderer>()->material(), own);  // made once
    EXPECT_EQ(a.Get<MeshRenderer>()->sharedMaterial(), own);
    own->SetColor(Color::red());
    EXPECT_EQ(b.Get<MeshRenderer>()->sharedMaterial()->color(), Color::white());
    // Properties the shader declares, and ones set on the material.
    EXPECT_TRUE(shared->HasProperty("_MainTex"));
    EXPECT_FALSE(shared->HasProperty("_Mask"));
    EXPECT_TRUE(Material::Create("Shaders/WaterShader")->HasProperty("_Mask"));
    shared->SetTextureScale("_Mask", {2, 3});
    EXPECT_TRUE(shared->HasProperty("_Mask"));
    EXPECT_EQ(shared->GetTextureScale("_Mask"), Vector2(2, 3));
    EXPECT_EQ(shared->GetTextureOffset("_Mask"), Vector2(0, 0));
    // An unknown shader is reported and the material falls back to the default one.
    auto lost = Material::Create("Shaders/Nowhere");
    EXPECT_TRUE(world.log().Contains("Shader not found: \"Shaders/Nowhere\""));
    EXPECT_EQ(lost->shader(), Shader::Default());
}

TEST(Drawing, RepeatWrapTilesATexture) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 8, 8);
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->filterMode = FilterMode::Point;
    tex->wrapMode = TextureWrapMode::Repeat;
    tex->SetPixel(0, 0, Color::red());
    tex->SetPixel(1, 0, Color::blue());
    SceneObject& quad = CreatePrimitive(world, PrimitiveType::Quad);
    quad.transform().SetLocalScale(Vector3(8.0f));
    auto mat = std::make_shared<Material>(Shader::Find("Engine/Textured"));
    mat->SetMainTexture(tex);
    mat->SetMainTextureScale({2, 1});  // two repetitions across: red, blue, red, blue in 2-pixel strips
    quad.Get<MeshRenderer>()->SetSharedMaterial(mat);
    world.StepFrame();
    const Color32 r{255, 0, 0, 255}, b{0, 0, 255, 255};
    const Color32 expect[8] = {r, r, b, b, r, r, b, b};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(cam.targetTexture->GetPixel32(x, 3), expect[x]) << x;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Drawing, SpriteRendererDrawsItsPieceOfTheTextureAtItsPixelsPerUnit) {
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 8, 8);
    // The right half of a 4x2 texture is green, the left half red; the sprite takes the right half.
    auto tex = std::make_shared<Texture2D>(4, 2);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, x < 2 ? Color::red() : Color::green());
    }
    SceneObject& o = world.CreateObject("Sprite");
    auto& sr = o.Add<SpriteRenderer>();
    sr.sprite = Sprite::Create(tex, Rect(2, 0, 2, 2), {0.5f, 0.5f}, 0.5f);  // 2 pixels = 4 units
    sr.color = Color(1, 1, 1, 1);
    world.StepFrame();
    const Color32 green{0, 255, 0, 255}, clear{0, 0, 0, 0};
    EXPECT_EQ(cam.targetTexture->GetPixel32(2, 2), green);
    EXPECT_EQ(cam.targetTexture->GetPixel32(5, 5), green);
    EXPECT_EQ(cam.targetTexture->GetPixel32(1, 1), clear);
    EXPECT_EQ(cam.targetTexture->GetPixel32(6, 6), clear);
    EXPECT_EQ(sr.bounds().size(), Vector3(4, 4, 0));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Drawing, TranslucentFanBlendsEveryPixelExactlyOnce) {
    // A disc of 24 fan triangles, the shape of a stroke's cap: pixels on the shared edges must be
    // neither skipped nor blended twice.
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 64, 64, Color::black());
    auto disc = std::make_shared<Mesh>();
    std::vector<Vector3> v{{0.3f, 0.1f, 0}};
    std::vector<uint32_t> t;
    for (int k = 0; k < 24; ++k) {
        float a = static_cast<float>(k) * Mathf::Deg2Rad * 15.0f;
        v.push_back({0.3f + 25.0f * std::sin(a), 0.1f + 25.0f * std::cos(a), 0});
    }
    for (uint32_t k = 1; k <= 24; ++k) t.insert(t.end(), {0, k, k % 24 + 1});
    disc->SetVertices(v);
    disc->SetTriangles(t);
    world.system<Graphics>().DrawMesh(disc, Matrix4x4(1.0f),
                                      Material::Create("Shaders/BlackLine", Color(1, 0, 0, 0.5f)));
    world.StepFrame();
    const Color32 once{128, 0, 0, 255};
    int inside = 0;
    for (int y = 12; y < 52; ++y) {
        for (int x = 12; x < 52; ++x) {
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 20 * 20) continue;
            ++inside;
            ASSERT_EQ(cam.targetTexture->GetPixel32(x, y), once) << x << "," << y;
        }
    }
    EXPECT_GT(inside, 1000);
}

TEST(Drawing, BlendModesCombineWithWhatIsBelow) {
    struct Case {
        const char* shader;
        Color color;
        Color32 expect;  // over a background of (100, 200, 50)
    };
    const Case cases[] = {
        {"Engine/UnlitColor", Color(0.2f, 0.4f, 0.6f, 0.5f), {51, 102, 153, 128}},  // replaces, alpha too
        {"Shaders/BlackLine", Color(1, 1, 1, 0.5f), {178, 228, 153, 255}},          // halfway to white
        {"Engine/Additive", Color(0.2f, 0.2f, 1, 1), {151, 251, 255, 255}},         // adds, capped
        {"Engine/Multiply", Color(0.5f, 0.5f, 0.5f, 1), {50, 100, 25, 255}},        // darkens
    };
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixel(0, 0, Color::white());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        TestWorld world;
        Camera& cam = testing::PixelCamera(world, 4, 4, ToColor(Color32{100, 200, 50, 255}));
        auto mat = Material::Create(c.shader, c.color);
        mat->SetMainTexture(white);
        auto quad = Mesh::Primitive(PrimitiveType::Quad);
        world.system<Graphics>().DrawMesh(quad, glm::scale(Matrix4x4(1.0f), Vector3(4.0f)), mat);
        world.StepFrame();
        EXPECT_EQ(cam.targetTexture->GetPixel32(1, 1), c.expect);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Drawing, ClonesOwnCopiesOfWhatTheOriginalOwned) {
    TestWorld world;
    SceneObject& original = CreatePrimitive(world, PrimitiveType::Cube, "Crate");
    original.Get<MeshRenderer>()->material()->SetColor(Color::red());
    original.Get<MeshFilter>()->mesh()->name = "Crate Mesh";
    SceneObject& copy = world.Instantiate(original);

    auto* r = copy.Get<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial()->name, original.Get<MeshRenderer>()->sharedMaterial()->name);
    EXPECT_NE(r->sharedMaterial(), original.Get<MeshRenderer>()->sharedMaterial());
    r->material()->SetColor(Color::blue());
    EXPECT_EQ(original.Get<MeshRenderer>()->sharedMaterial()->color(), Color::red());
    EXPECT_NE(copy.Get<MeshFilter>()->sharedMesh, original.Get<MeshFilter>()->sharedMesh);
    EXPECT_EQ(copy.Get<MeshFilter>()->sharedMesh->name, "Crate Mesh");

    // Objects on the shared standard mesh and material keep sharing them.
    SceneObject& plain = CreatePrimitive(world, PrimitiveType::Quad);
    SceneObject& plainCopy = world.Instantiate(plain);
    EXPECT_EQ(plainCopy.Get<MeshFilter>()->sharedMesh, Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_EQ(plainCopy.Get<MeshRenderer>()->sharedMaterial(), plain.Get<MeshRenderer>()->sharedMaterial());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The renderer of a world with one camera drawing into a small picture.
Graphics& GraphicsWithACamera(TestWorld& world) {
    world.CreateObject("Camera").Add<Camera>().targetTexture = std::make_shared<RenderTexture>(8, 8);
    return world.system<Graphics>();
}

TEST(Drawing, MeshWhoseTrianglesOutrunItsVerticesIsSkippedUntilMended) {
    TestWorld world;
    Graphics& g = GraphicsWithACamera(world);
    auto mesh = Triangle({-1, -1, -5}, {1, -1, 5}, {0, 1, 5});  // crosses the near plane
    auto mat = Material::Create("Engine/UnlitColor", Color::red());

    // Fewer vertices than the old triangles use, as when a mesh is rebuilt vertices first.
    mesh->SetVertices({{0, 0, 5}, {1, 0, 5}});
    EXPECT_FALSE(mesh->drawable());
    g.DrawMesh(mesh, Matrix4x4(1.0f), mat);
    world.StepFrame();
    EXPECT_TRUE(g.drawList().empty());

    mesh->SetTriangles({0, 1, 5});
    EXPECT_TRUE(world.log().Contains("a triangle index is out of range"));
    mesh->SetVertices({{-1, -1, -5}, {1, -1, 5}, {0, 1, 5}});
    EXPECT_TRUE(mesh->drawable());
    g.DrawMesh(mesh, Matrix4x4(1.0f), mat);
    world.StepFrame();
    EXPECT_EQ(g.drawList().size(), 1u);
}

// The renderer keeps what it made for each draw from frame to frame; as the number of draws falls
// and rises, each frame still lists exactly its own draws, made from their own meshes.
TEST(Drawing, AFrameOfFewerDrawsThenOfMoreListsOnlyItsOwn) {
    TestWorld world;
    Graphics& g = GraphicsWithACamera(world);
    auto mat = Material::Create("Engine/UnlitColor", Color::red());
    auto one = Triangle({-1, -1, 5}, {1, -1, 5}, {0, 1, 5});
    auto two = Triangle({-1, -1, 6}, {1, -1, 6}, {0, 1, 6});
    two->SetVertices({{-1, -1, 6}, {1, -1, 6}, {0, 1, 6}, {1, 1, 6}});
    two->SetTriangles({0, 1, 2, 2, 1, 3});
    auto frame = [&](const std::vector<std::shared_ptr<Mesh>>& meshes) {
        for (const auto& m : meshes) g.DrawMesh(m, Matrix4x4(1.0f), mat);
        world.StepFrame();
        std::vector<int> triangles;
        for (const DrawRecord& r : g.drawList()) triangles.push_back(r.triangles);
        return triangles;
    };
    EXPECT_EQ(frame({one, one, one}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(frame({two}), (std::vector<int>{2}));
    EXPECT_EQ(frame({one, two, two}), (std::vector<int>{2, 2, 1}));  // far to near
    EXPECT_EQ(frame({}), (std::vector<int>{}));
}

TEST(Drawing, AppendedTrianglesAreCheckedAloneAndKeepTheOldOnes) {
    TestWorld world;
    Mesh mesh("Growing");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    const uint32_t good[] = {2, 1, 3};
    const uint32_t outside[] = {2, 3, 4};
    const uint32_t partial[] = {0, 1};
    mesh.AppendTriangles(outside, 3);
    EXPECT_TRUE(world.log().Contains("an appended triangle index is out of range"));
    mesh.AppendTriangles(partial, 2);
    EXPECT_TRUE(world.log().Contains("appended indices are not a multiple of 3"));
    EXPECT_EQ(mesh.triangles(), (std::vector<uint32_t>{0, 1, 2}));
    const uint64_t before = mesh.version();
    mesh.AppendTriangles(good, 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_GT(mesh.version(), before);
    // The highest index now used is 3: dropping a vertex makes the mesh undrawable.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_FALSE(mesh.drawable());
}

// A frame reuses what each draw came to last frame only while nothing it comes from changed: after
// each kind of change the frame is what a fresh world with the changed scene prepares, and differs
// from the unchanged one.
enum class Change {
    None,
    MaterialColor,
    TextureWindow,
    MeshVertices,
    Matrix,
    CameraMoved,
    TargetSize,
    LightAdded,
    ShaderCulling,
    SortingOrder,
    LineGrew,    // a mesh without colours adds vertices and triangles at its end
    StrokeGrew,  // the same with colours, which the new vertices leave behind
    LineRedrawn  // vertices added and an old one moved
};

struct ReuseScene {
    TestWorld world;
    Camera* camera = nullptr;
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Mesh> stroke = std::make_shared<Mesh>("Stroke"),
                          quad = Mesh::Primitive(PrimitiveType::Quad);
    std::shared_ptr<Shader> solidShader = std::make_shared<Shader>(*Shader::Find("Engine/Textured"));
    std::shared_ptr<Material> lit = Material::Create("Shaders/BlackLine", Color::red());
    std::shared_ptr<Material> textured = Material::Create("Engine/Transparent");
    std::shared_ptr<Material> solid = std::make_shared<Material>(solidShader);
    // A stroke being drawn: its own material, so it is alone in its batch, and also drawn in the
    // stroke's material after it, so it joins that batch.
    std::shared_ptr<Mesh> line = std::make_shared<Mesh>("Line");
    std::shared_ptr<Material> ink = Material::Create("Shaders/BlackLine", Color::black());
    Matrix4x4 strokeMatrix = glm::translate(Matrix4x4(1.0f), Vector3(-1, 0, 2));
    int width = 64;

    ReuseScene() {
        SceneObject& c = world.CreateObject("Camera");
        c.transform().SetPosition({0, 0, -10});
        camera = &c.Add<Camera>();
        stroke->SetVertices({{0, 0, 0}, {2, 0.5f, 0}, {0, 1, 0}, {2, 1.5f, 0}});
        stroke->SetColors({Color::white(), Color(1, 1, 1, 0.5f), Color::green(), Color::white()});
        stroke->SetTriangles({0, 1, 2, 2, 1, 3});
        line->SetVertices({{-3, -1, 0}, {-2, -1, 0}, {-3, -0.8f, 0}, {-2, -0.8f, 0}});
        line->SetTriangles({0, 1, 2, 2, 1, 3});
        line->RecalculateBounds();
        auto texture = std::make_shared<Texture2D>(2, 2);
        textured->SetMainTexture(texture);
        solid->SetMainTexture(texture);
        SceneObject& o = CreatePrimitive(world, PrimitiveType::Quad, "Sign");
        o.transform().SetPosition({1.5f, -1, 1});
        renderer = o.Get<MeshRenderer>();
        renderer->SetSharedMaterial(textured);
    }
    void Apply(Change change) {
        switch (change) {
            case Change::None:
                break;
            case Change::MaterialColor:
                lit->SetColor(Color::blue());
                break;
            case Change::TextureWindow:
                textured->SetMainTextureScale({2, 3});
                break;
            case Change::MeshVertices:
                stroke->editVertices()[1].x = 3;
                break;
            case Change::Matrix:
                strokeMatrix = glm::translate(Matrix4x4(1.0f), Vector3(-2, 1, 4));
                break;
            case Change::CameraMoved:
                camera->transform().SetPosition({0.5f, 0, -10});
                break;
            case Change::TargetSize:
                width = 80;
                break;
            case Change::LightAdded: {
                SceneObject& lamp = world.CreateObject("Lamp");
                lamp.transform().SetPosition({-1, 0, 1});
                lamp.Add<Light>().color = Color::green();
                break;
            }
            case Change::ShaderCulling:
                solidShader->cull = CullMode::Front;
                break;
            case Change::SortingOrder:
                renderer->sortingOrder = -1;
                break;
            case Change::LineGrew:
                Grow(*line);
                break;
            case Change::StrokeGrew:
                Grow(*stroke);
                break;
            case Change::LineRedrawn:
                Grow(*line);
                line->editVertices()[0].y = -1.5f;
                break;
        }
    }
    // Two vertices and two triangles more at the end, going on to the right.
    static void Grow(Mesh& mesh) {
        std::vector<Vector3>& v = mesh.growVertices();
        const auto n = static_cast<uint32_t>(v.size());
        const Vector3 a = v[n - 2], b = v[n - 1];
        v.push_back(a + Vector3(1.5f, 0.25f, 0));
        v.push_back(b + Vector3(1.5f, 0.25f, 0));
        const uint32_t t[] = {n - 2, n - 1, n, n, n - 1, n + 1};
        mesh.AppendTriangles(t, 6);
        mesh.RecalculateBounds();
    }
    // One frame's batches and draw list, flattened.
    std::vector<float> Frame() {
        Graphics& g = world.system<Graphics>();
        g.DrawMesh(stroke, strokeMatrix, lit);
        g.DrawMesh(line, Matrix4x4(1.0f), ink);
        g.DrawMesh(line, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 1.5f)), lit);
        g.DrawMesh(quad, glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 3)), textured);
        // Solid geometry: one alone, and two whose depths overlap, sorted triangle by triangle.
        g.DrawMesh(quad, glm::translate(Matrix4x4(1.0f), Vector3(-2, -1, 0)), solid);
        for (float lean : {-40.0f, 40.0f}) {
            g.DrawMesh(quad,
                       glm::translate(Matrix4x4(1.0f), Vector3(2, 1, 0)) *
                           glm::mat4_cast(Quat::Euler(0, lean, 0)) * glm::scale(Matrix4x4(1.0f), Vector3(2)),
                       solid);
        }
        g.BeginFrame();
        g.PrepareCamera(*camera, width, 48, true);
        std::vector<float> out;
        for (int i = 0; i < g.preparedBatchCount(); ++i) {
            const Graphics::Batch& b = g.preparedBatches()[static_cast<size_t>(i)];
            out.push_back(-1e9f);
            for (const ScreenVertex& v : b.drawnVertices()) {
                out.insert(out.end(), {v.position.x, v.position.y, float(v.color.r), float(v.color.g),
                                       float(v.color.b), float(v.color.a), v.uv.x, v.uv.y});
            }
            for (int index : b.drawnIndices()) out.push_back(static_cast<float>(index));
            out.insert(out.end(), b.depths.begin(), b.depths.end());
            out.insert(out.end(), {b.screen.x, b.screen.y, b.screen.width, b.screen.height});
        }
        for (const DrawRecord& d : g.drawList()) out.insert(out.end(), {d.depth, float(d.triangles)});
        g.EndFrame();
        return out;
    }
};

TEST(Drawing, AFrameReusesWhatDrawsCameToOnlyWhileNothingChanged) {
    const std::pair<Change, const char*> changes[] = {
        {Change::None, "none"},
        {Change::MaterialColor, "material colour"},
        {Change::TextureWindow, "texture window"},
        {Change::MeshVertices, "mesh vertices"},
        {Change::Matrix, "matrix"},
        {Change::CameraMoved, "camera moved"},
        {Change::TargetSize, "target size"},
        {Change::LightAdded, "light added"},
        {Change::ShaderCulling, "shader culling"},
        {Change::SortingOrder, "sorting order"},
        {Change::LineGrew, "line grew"},
        {Change::StrokeGrew, "stroke grew"},
        {Change::LineRedrawn, "line grew and changed"},
    };
    for (const auto& [change, name] : changes) {
        SCOPED_TRACE(name);
        ReuseScene kept;
        const std::vector<float> before = kept.Frame();
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(kept.Frame(), before);  // a frame of nothing changed
        kept.Apply(change);
        const std::vector<float> after = kept.Frame();
        kept.Apply(change);  // and again, over what the first change left kept
        const std::vector<float> twice = kept.Frame();
        ReuseScene fresh;
        fresh.Apply(change);
        EXPECT_EQ(after, fresh.Frame());
        ReuseScene freshTwice;
        freshTwice.Apply(change);
        freshTwice.Apply(change);
        EXPECT_EQ(twice, freshTwice.Frame());
        if (change != Change::None) {
            EXPECT_NE(after, before);
        }
    }
}

// A draw alone in its batch lends the batch what was kept for it; the batches prepared last stay
// readable after the camera whose records they came from is gone.
TEST(Drawing, PreparedBatchesOutliveTheCameraTheyCameFrom) {
    ReuseScene scene;
    const std::vector<float> frame = scene.Frame();
    Graphics& g = scene.world.system<Graphics>();
    g.DrawMesh(scene.line, Matrix4x4(1.0f), scene.ink);
    g.PrepareCamera(*scene.camera, scene.width, 48, true);
    g.EndFrame();
    std::vector<ScreenVertex> lent;
    for (int i = 0; i < g.preparedBatchCount(); ++i) {
        const Graphics::Batch& b = g.preparedBatches()[static_cast<size_t>(i)];
        lent.insert(lent.end(), b.drawnVertices().begin(), b.drawnVertices().end());
    }
    ASSERT_FALSE(lent.empty());
    scene.world.DestroyImmediate(&scene.camera->sceneObject());
    std::vector<ScreenVertex> after;
    for (int i = 0; i < g.preparedBatchCount(); ++i) {
        const Graphics::Batch& b = g.preparedBatches()[static_cast<size_t>(i)];
        after.insert(after.end(), b.drawnVertices().begin(), b.drawnVertices().end());
    }
    ASSERT_EQ(after.size(), lent.size());
    EXPECT_EQ(0, std::memcmp(after.data(), lent.data(), lent.size() * sizeof(ScreenVertex)));
}

}  // namespace
}  // namespace engine
