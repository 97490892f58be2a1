/*
 * The tests step a world whose camera draws into a 32 by 16 texture and use the texture's version
 * and pixels to tell a kept picture from one drawn again. Stage builds that scene, and each test
 * changes it through the stage's references and then steps frames. Where a kept picture might be
 * stale, the reference is one the same scene draws after the texture is released or replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// A render texture's camera over a textured quad and a coloured one: what a preview or a mask draws.
struct Stage {
    // Declared first because the initializers below create their objects in this world, and
    // members are initialized in declaration order.
    TestWorld world;
    Camera& camera = testing::PixelCamera(world, 32, 16, Color(1, 1, 1, 0));
    std::shared_ptr<Texture2D> texture = Checker();
    SceneObject& textured = Quad({-8, 0, 0}, Material::Create("Engine/Textured", Color::white()));
    SceneObject& plain = Quad({8, 0, 0}, Material::Create("Engine/UnlitColor", Color(0.2f, 0.4f, 0.6f, 1)));

    Stage() { textured.Get<MeshRenderer>()->sharedMaterial()->SetMainTexture(texture); }

    static std::shared_ptr<Texture2D> Checker() {
        auto t = std::make_shared<Texture2D>(2, 2);
        t->filterMode = FilterMode::Point;
        // Texels 0 and 3 are black, 1 and 2 red, so equal colours sit on the diagonals.
        for (int i = 0; i < 4; ++i)
            t->SetPixel(i % 2, i / 2, (i % 3) == 0 ? Color::black() : Color(1, 0, 0, 1));
        t->Apply();
        return t;
    }
    SceneObject& Quad(Vector3 at, std::shared_ptr<Material> material) {
        SceneObject& q = CreatePrimitive(world, PrimitiveType::Quad);
        q.transform().SetPosition(at);
        q.transform().SetLocalScale(Vector3(8.0f));
        q.Get<MeshRenderer>()->SetSharedMaterial(std::move(material));
        return q;
    }
    uint64_t version() const { return camera.targetTexture->version(); }
    std::vector<Color32> Pixels() const { return PixelsOf(*camera.targetTexture); }
    // Static so that it works without the stage's camera. The size is fixed, so pixel (x, y) lands
    // at index y * 32 + x.
    static std::vector<Color32> PixelsOf(const RenderTexture& t) {
        std::vector<Color32> out;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) out.push_back(t.GetPixel32(x, y));
        return out;
    }
};

TEST(KeptPicture, ARenderTextureWhoseViewIsUnchangedIsNotDrawnAgain) {
    Stage s;
    s.world.StepFrame();
    const uint64_t drawn = s.version();
    const std::vector<Color32> first = s.Pixels();
    for (int i = 0; i < 3; ++i) s.world.StepFrame();
    // The version catches a redraw that gives identical pixels, which the comparison below can't
    // see.
    EXPECT_EQ(s.version(), drawn) << "drawn again with nothing changed";
    EXPECT_EQ(s.Pixels(), first);
    // The frame still counts what the picture holds.
    EXPECT_GT(s.world.system<Graphics>().batchCount(), 0);
}

TEST(KeptPicture, AnythingThatReachesThePicturesPixelsDrawsItAgain) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and reach the scene
        // only through the stage.
        void (*change)(Stage&);
    };
    const Case cases[] = {
        {"a quad moved",
         [](Stage& s) {
             s.plain.transform().SetPosition({9, 1, 0});
         }},
        {"a material's colour",
         [](Stage& s) { s.plain.Get<MeshRenderer>()->sharedMaterial()->SetColor(Color(1, 1, 0, 1)); }},
        {"the texture's texels",
         [](Stage& s) {
             s.texture->SetPixel(0, 0, Color(0, 1, 0, 1));
             s.texture->Apply();
         }},
        {"the texture's filter", [](Stage& s) { s.texture->filterMode = FilterMode::Bilinear; }},
        {"the background", [](Stage& s) { s.camera.backgroundColor = Color(0, 0, 1, 1); }},
        {"a quad destroyed", [](Stage& s) { s.world.Destroy(s.plain); }},
        {"a quad hidden", [](Stage& s) { s.textured.SetActive(false); }},
        {"the camera moved",
         [](Stage& s) {
             s.camera.transform().SetPosition({2, 0, -10});
         }},
        {"someone else drew into it",
         [](Stage& s) {
             // Writes straight to the target; no object, material or camera setting changes with
             // it.
             s.camera.targetTexture->target().Clear({9, 9, 9, 9});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh stage for each case keeps one change from hiding the effect of another.
        Stage s;
        s.world.StepFrame();
        s.world.StepFrame();
        c.change(s);
        s.world.StepFrame();  // a destroy takes effect at the frame's end, so it shows in the next one
        s.world.StepFrame();
        // Copied out before the release. Had the change gone unnoticed, this would be the old
        // picture and differ from the fresh one.
        const std::vector<Color32> kept = s.Pixels();

        // What a picture drawn from scratch of the same stage shows.
        s.camera.targetTexture->Release();
        s.world.StepFrame();
        EXPECT_EQ(kept, s.Pixels());
    }
}

TEST(KeptPicture, ACameraThatDoesNotClearDrawsEveryFrame) {
    // Drawn over what was there: each frame's translucent quad darkens the last one's pixels.
    Stage s;
    s.camera.clearFlags = CameraClearFlags::Nothing;
    s.plain.Get<MeshRenderer>()->SetSharedMaterial(
        Material::Create("Engine/Transparent", Color(0, 0, 0, 0.5f)));
    s.world.StepFrame();
    const uint64_t once = s.version();
    // This pixel has to lie under the translucent quad, or a second layer would leave it as it
    // was.
    const Color32 first = s.camera.targetTexture->GetPixel32(24, 8);
    s.world.StepFrame();
    EXPECT_NE(s.version(), once);
    EXPECT_LT(s.camera.targetTexture->GetPixel32(24, 8).a, 255);
    EXPECT_NE(s.camera.targetTexture->GetPixel32(24, 8), first);
}

TEST(KeptPicture, CamerasAndTexturesComingAndGoingWhileAPictureIsKept) {
    Stage s;
    s.world.StepFrame();
    // A second camera takes the texture over, the first goes, the texture is freed and remade.
    SceneObject& other = s.world.CreateObject("Other");
    other.transform().SetPosition({0, 0, -10});
    auto& second = other.Add<Camera>();
    second.orthographic = true;
    second.orthographicSize = 8;
    second.backgroundColor = Color(0, 1, 0, 1);
    second.depth = 1;
    // Both cameras now share ownership of the texture, so it outlives the first camera.
    second.targetTexture = s.camera.targetTexture;
    s.world.StepFrame();
    // Once this takes effect, s.camera refers to a destroyed object. From here on the test must
    // not call version() or Pixels(), and reads through the second camera.
    s.world.Destroy(s.camera.sceneObject());
    s.world.StepFrame();
    s.world.StepFrame();
    s.world.Destroy(s.textured);
    s.world.StepFrame();
    second.targetTexture->Release();
    s.world.StepFrame();
    const std::vector<Color32> kept = Stage::PixelsOf(*second.targetTexture);
    // A new texture of the same size holds no earlier picture, so it has to be drawn in full.
    second.targetTexture = std::make_shared<RenderTexture>(32, 16);
    s.world.StepFrame();
    EXPECT_EQ(kept, Stage::PixelsOf(*second.targetTexture));
    // Index 0 is a corner showing the second camera's green background, which rules out two equal
    // but blank pictures.
    EXPECT_EQ(kept[0], (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
