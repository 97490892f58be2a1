// The picture books' pieces as their files place them: paper and beads built from a few numbers when
// their objects first run, on whichever renderer stands beside them, and a page drawn back to front
// as a whole once everything on it has its material.
#include "content/components/book_pieces.hpp"

#include <gtest/gtest.h>

#include "content/components/book_assets.hpp"
#include "content/content.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_file.hpp"
#include "tests/support/test_world.hpp"

namespace content {
namespace {

engine::SceneObject* Build(engine::TestWorld& w, const char* text, engine::ContentProblems& problems) {
    auto file = engine::SceneFile::Parse(text, "book.json", &problems);
    if (!file) return nullptr;
    w.scenes().Register("Book Test", -1, [file](engine::Scene& s) { file->BuildScene(s); });
    if (!w.scenes().LoadScene("Book Test")) return nullptr;
    w.StepFrame();
    return static_cast<engine::World&>(w).Find("Root");
}

TEST(BookPieces, EachShapeBuildsItsMeshOnTheRendererBesideIt) {
    engine::TestWorld w;
    RegisterAll(w);
    engine::ContentProblems problems;
    engine::SceneObject* root = Build(w, R"({"scene": "Book Test", "roots": [{"name": "Root", "children": [
        {"name": "Sheet", "components": [{"type": "SkinnedMeshRenderer"},
          {"type": "PaperPiece", "shape": "Sheet", "width": 4, "height": 2, "color": [1, 0, 0, 1]}]},
        {"name": "Card", "components": [{"type": "PaperPiece", "shape": "Card", "width": 4, "height": 2}]},
        {"name": "Bead", "components": [{"type": "SkinnedMeshRenderer"},
          {"type": "PaperPiece", "shape": "Bead", "width": 1}]},
        {"name": "Filmed", "components": [{"type": "PaperPiece", "shape": "Card", "width": 2, "height": 3,
          "texture": "Textures/CreditsLeftPage"}]}]}]})",
                                      problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front().Line();
    // The sheet reaches out from its object (so scaling it folds it onto the spine); the card is
    // centred on it; the bead is a disc about its width across.
    const struct {
        const char* name;
        bool skinned;
        float minX, maxX, minY, maxY;
    } cases[] = {{"Sheet", true, 0, 4, -1, 1},
                 {"Card", false, -2, 2, -1, 1},
                 {"Bead", true, -0.5f, 0.5f, -0.5f, 0.5f},
                 {"Filmed", false, -1, 1, -1.5f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = root->FindChild(c.name);
        ASSERT_NE(o, nullptr);
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
        if (c.skinned) {
            auto* r = o->Get<engine::SkinnedMeshRenderer>();
            mesh = r->sharedMesh;
            material = r->sharedMaterial();
            EXPECT_EQ(o->Get<engine::MeshFilter>(), nullptr);
        } else {
            ASSERT_NE(o->Get<engine::MeshFilter>(), nullptr);
            mesh = o->Get<engine::MeshFilter>()->sharedMesh;
            material = o->Get<engine::MeshRenderer>()->sharedMaterial();
        }
        ASSERT_NE(mesh, nullptr);
        ASSERT_NE(material, nullptr);
        const engine::Bounds& b = mesh->bounds();
        EXPECT_NEAR(b.min().x, c.minX, 0.1f);
        EXPECT_NEAR(b.max().x, c.maxX, 0.1f);
        EXPECT_NEAR(b.min().y, c.minY, 0.1f);
        EXPECT_NEAR(b.max().y, c.maxY, 0.1f);
    }
    EXPECT_EQ(root->FindChild("Sheet")->Get<engine::SkinnedMeshRenderer>()->sharedMaterial()->color(),
              engine::Color(1, 0, 0, 1));
    // The filmed page shows the texture the credits' camera draws into.
    EXPECT_EQ(
        root->FindChild("Filmed")->Get<engine::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"),
        w.resources().Load<engine::Texture>(kCreditsLeftPagePath));
}

TEST(BookPieces, APieceNamingATextureThatIsNotThereIsPlainPaperWithAWarning) {
    engine::TestWorld w;
    RegisterAll(w);
    engine::ContentProblems problems;
    engine::SceneObject* root = Build(w, R"({"scene": "Book Test", "roots": [{"name": "Root", "components": [
        {"type": "PaperPiece", "shape": "Card", "texture": "Textures/Nowhere"}]}]})",
                                      problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(w.log().Contains("no texture 'Textures/Nowhere'"));
    ASSERT_NE(root->Get<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(root->Get<engine::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"), nullptr);
}

// A page's sheet, its ink and its words are all made when the scene starts; the pass that puts them in
// the back-to-front queue comes last on the page and finds every one of them.
TEST(BookPieces, APageIsDrawnBackToFrontWithEverythingOnIt) {
    engine::TestWorld w;
    RegisterAll(w);
    engine::ContentProblems problems;
    engine::SceneObject* root = Build(w, R"({"scene": "Book Test", "roots": [{"name": "Root",
        "components": [{"type": "SkinnedMeshRenderer"}, {"type": "PaperPiece", "width": 6, "height": 7}],
        "children": [
          {"name": "Title", "components": [{"type": "TextMesh", "text": "Chapter", "characterSize": 0.4}]},
          {"name": "Picture", "children": [
            {"name": "Ground", "components": [{"type": "WashBelow", "points": [[0, 1, 0], [1, 2, 0], [2, 1, 0]],
              "bottom": -1}]},
            {"name": "Stroke", "components": [{"type": "InkLine", "points": [[0, 1, 0], [1, 2, 0]]}]}]},
          {"name": "Back To Front", "components": [{"type": "BackToFront"}]}]}]})",
                                      problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front().Line();
    int renderers = 0;
    for (engine::Renderer* r : root->GetAllInChildren<engine::Renderer>(true)) {
        ++renderers;
        ASSERT_FALSE(r->sharedMaterials().empty()) << r->sceneObject().name;
        EXPECT_EQ(r->sharedMaterial()->renderQueue(), 3000) << r->sceneObject().name;
    }
    EXPECT_EQ(renderers, 4);
    // The wash fills from the curve down to its bottom, a strip at a time: two points per curve point.
    const auto& ground = root->FindChild("Picture/Ground")->Get<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(ground->vertices().size(), 6u);
    EXPECT_NEAR(ground->bounds().min().y, -1, 1e-4f);
}

}  // namespace
}  // namespace content
