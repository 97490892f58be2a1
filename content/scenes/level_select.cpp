#include "content/scenes/level_select.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/props/ink_prop.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/sounds/music_tracks.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/constants.hpp"
#include "game/core/text_localize.hpp"
#include "game/screens/level_manager.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kPages = 9;
constexpr float kPageWidth = 6.6f, kPageHeight = 7.6f;
constexpr float kTurnSeconds = 0.4f;
constexpr int kBackToFront = 3000;  // the transparent queue: sorted by depth, far first

std::string PageName(int page) { return "Page " + std::to_string(page); }

// A rectangle from its object out to `width` on the right, so scaling the object along x folds it
// onto the spine as a turning page does.
std::shared_ptr<engine::Mesh> SheetMesh(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>("Sheet");
    const float h = height / 2;
    mesh->SetVertices({{0, -h, 0}, {width, -h, 0}, {width, h, 0}, {0, h, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> DiscMesh(float radius) {
    std::vector<Vector3> points = WobblyLoop({0, 0, 0}, radius, radius, 18, 3);
    std::vector<Vector3> vertices{{0, 0, 0}};
    vertices.insert(vertices.end(), points.begin(), points.end());
    std::vector<uint32_t> triangles;
    const auto n = static_cast<uint32_t>(points.size());
    for (uint32_t k = 1; k <= n; ++k) triangles.insert(triangles.end(), {0, k % n + 1, k});
    auto mesh = std::make_shared<engine::Mesh>("Bead");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, Vector3 at) {
    return AddChildAt(parent, name, at);
}

engine::SkinnedMeshRenderer& Rigid(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh,
                                   const Color& color) {
    auto& r = o.Add<engine::SkinnedMeshRenderer>();
    r.sharedMesh = std::move(mesh);
    r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", color));
    return r;
}

void Words(engine::SceneObject& parent, const std::string& name, const std::string& text, Vector3 at,
           float size) {
    AddInkWords(parent, name, text, at, size, kMenuInk);
}

// Pages lie on top of each other, each with ink and words on its sheet: drawn back to front as a
// whole, like the ink, so a page hides every page behind it with all that is on them.
void DrawBackToFront(engine::SceneObject& object) {
    for (engine::Renderer* renderer : object.GetAllInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->sharedMaterials()) material->SetRenderQueue(kBackToFront);
}

// A wash from the curve `top` down to `bottom`, a strip at a time, so hollows stay filled exactly.
void GroundUnder(engine::SceneObject& parent, const std::vector<Vector3>& top, float bottom,
                 const Color& wash) {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
    for (const Vector3& p : top) {
        vertices.emplace_back(p.x, p.y, 0.02f);
        vertices.emplace_back(p.x, bottom, 0.02f);
    }
    for (uint32_t i = 0; i + 1 < top.size(); ++i) {
        const uint32_t a = 2 * i;
        triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    auto mesh = std::make_shared<engine::Mesh>("Ground");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    auto& ground = Child(parent, "Ground", {0, 0, 0});
    ground.Add<engine::MeshFilter>().SetMesh(std::move(mesh));
    ground.Add<engine::MeshRenderer>().SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", wash));
}

// A page: its sheet, the chapter's title, a small hill-and-sun picture in the chapter's wash and the
// page number.
engine::SceneObject& Page(engine::SceneObject& book, int page) {
    // A tenth of a unit between pages, so a page's picture stays behind the sheet in front of it.
    auto& o = Child(book, PageName(page), {0, 0, -0.1f - 0.1f * static_cast<float>(kPages - page)});
    const float t = static_cast<float>(page - 1) / (kPages - 1);
    Rigid(o, SheetMesh(kPageWidth, kPageHeight),
          Color(0.99f - 0.04f * t, 0.97f - 0.05f * t, 0.9f - 0.02f * t, 1));
    const float cx = kPageWidth / 2;
    Words(o, "Title", game::Constants::GetChapterTitleFromLevel(page), {cx, 2.9f, -0.01f}, 0.42f);
    const Color wash(0.55f + 0.3f * t, 0.78f - 0.35f * t, 0.5f - 0.1f * t, 1);
    auto& picture = Child(o, "Picture", {cx, -0.3f, -0.05f});
    std::vector<Vector3> hill;
    for (int i = 0; i <= 12; ++i) {
        const float x = -2.4f + 0.4f * static_cast<float>(i);
        hill.emplace_back(x, -0.8f + 1.1f * std::sin(0.9f * x + static_cast<float>(page)) * 0.5f + 0.4f, 0);
    }
    GroundUnder(picture, hill, -1.6f, wash);
    AddInkStroke(picture, hill, kMenuInk, 0.06f);
    auto sun = WobblyLoop({1.4f, 1.3f, 0}, 0.45f, 0.45f, 16, page);
    AddInkFill(picture, sun, Color(0.98f, 0.8f, 0.45f, 1));
    sun.push_back(sun.front());
    AddInkStroke(picture, sun, kMenuInk, 0.05f);
    Words(o, "Number", std::to_string(page), {kPageWidth - 0.5f, -3.4f, -0.01f}, 0.35f);
    DrawBackToFront(o);
    return o;
}

// Page n's state shows pages n and beyond on the right; the earlier ones are folded onto the spine.
std::shared_ptr<engine::AnimatorController> BookController(const std::string& prefix) {
    auto controller = std::make_shared<engine::AnimatorController>("LevelSelectBook");
    controller->AddInt("Page", 1);
    auto& layer = controller->AddLayer("Base");
    for (int n = 1; n <= kPages; ++n) {
        auto clip = std::make_shared<engine::AnimationClip>(prefix + std::to_string(n));
        for (int k = 1; k <= kPages; ++k)
            clip->SetCurve(PageName(k), engine::ClipProperty::LocalScale, 0,
                           engine::AnimationCurve::Constant(0, 1, k < n ? 0.0f : 1.0f));
        auto& state = layer.AddState(prefix + std::to_string(n), clip);
        state.loop = false;
        engine::AnimatorTransition to;
        to.destination = state.name;
        to.conditions.push_back({engine::AnimatorConditionMode::Equals, "Page", static_cast<float>(n)});
        to.duration = kTurnSeconds;
        layer.anyStateTransitions.push_back(to);
    }
    return controller;
}

// The camera waits above the desk and comes down to the book over five seconds.
std::shared_ptr<engine::AnimatorController> CameraController() {
    auto controller = std::make_shared<engine::AnimatorController>("LevelSelectCamera");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Rest");
    auto clip = std::make_shared<engine::AnimationClip>(game::LevelManager::kCameraDescend);
    clip->SetCurve("Main Camera", engine::ClipProperty::LocalPosition, 1,
                   engine::AnimationCurve::EaseInOut(0, 7.5f, 5, 0));
    clip->SetCurve("Main Camera", engine::ClipProperty::LocalPosition, 2,
                   engine::AnimationCurve::Constant(0, 5, -10));
    layer.AddState(game::LevelManager::kCameraDescend, clip).loop = false;
    return controller;
}

engine::UISprite& PaperButton(engine::SceneObject& parent, const char* name, Vector2 at, int width,
                              int height) {
    auto& outline = AddPanel(parent, name, at, width + 6, height + 6, kMenuInk, 40);
    AddPanel(outline.sceneObject(), "Paper", {0, 0}, width, height, kMenuPaper, 41);
    outline.sceneObject().Add<engine::UIHitBox>();
    outline.sceneObject().Add<engine::UIButton>();
    return outline;
}

engine::UIButton& Button(engine::SceneObject& parent, const char* name, Vector2 at, int width, int height,
                         const std::string& text, bool localized, game::LevelManager& book,
                         const char* method) {
    auto& panel = PaperButton(parent, name, at, width, height);
    auto& label = AddLabel(panel.sceneObject(), "Label", text, {0, 0}, 32);
    label.depth = 42;
    label.SetColor(kMenuInk);
    if (localized) label.sceneObject().Add<game::TextLocalize>();
    auto& button = *panel.sceneObject().Get<engine::UIButton>();
    button.onClick.calls.push_back({&book, method, {}});
    return button;
}

void AddDesk(engine::Scene& scene) {
    auto& desk = scene.Create("Desk");
    desk.transform().SetPosition({-20, 0, 1});
    Rigid(desk, SheetMesh(40, 30), kBookDesk);
}

engine::SceneObject& AddBook(engine::Scene& scene, game::LevelManager& manager) {
    auto& book = scene.Create(game::LevelManager::kBookObject);
    book.transform().SetPosition({0, 0.35f, 0});
    Rigid(Child(book, "Cover", {-7.2f, 0, 0.2f}), SheetMesh(14.4f, 8.3f), kBookBoard);
    Rigid(Child(book, "Left Sheet", {-kPageWidth, 0, 0.1f}), SheetMesh(kPageWidth, kPageHeight), kMenuPaper);
    Rigid(Child(book, "Under Sheet", {0, 0, 0.1f}), SheetMesh(kPageWidth, kPageHeight), kMenuPaper);
    AddInkStroke(Child(book, "Spine", {0, 0, -1.0f}), {{0, -3.9f, 0}, {0, 3.9f, 0}}, kMenuInk, 0.06f);
    for (int page = 1; page <= kPages; ++page) manager.pages.emplace_back(&Page(book, page));
    book.Add<engine::Animator>(BookController(manager.pageAnimString));
    return book;
}

// The bookmark ribbon on the left page with a bead for each collectible of the chapter; the sixth
// bead stands for the friend.
void AddBookmark(engine::SceneObject& book, game::LevelManager& manager) {
    auto& ribbon = Child(book, "Bookmark", {-3.3f, 0, -0.05f});
    Rigid(Child(ribbon, "Ribbon", {-0.25f, 0, 0}), SheetMesh(0.5f, 6.4f), Color(0.75f, 0.3f, 0.3f, 1));
    auto bead = DiscMesh(0.34f);
    for (int i = 0; i < 6; ++i) {
        auto& o =
            Child(ribbon, "Bead " + std::to_string(i), {0, 2.5f - 1.0f * static_cast<float>(i), -0.02f});
        manager.bookmarkBeads.emplace_back(&Rigid(o, bead, Color(0.8f, 0.8f, 0.78f, 1)));
    }
    auto unlit = [](const Color& c) { return engine::Material::Create("Engine/UnlitColor", c); };
    const Color faded(0.82f, 0.8f, 0.76f, 1);
    manager.huelingActive = unlit(Color(0.3f, 0.7f, 0.4f, 1));
    manager.heartActive = unlit(Color(0.85f, 0.2f, 0.25f, 1));
    manager.puzzleActive = unlit(Color(0.95f, 0.65f, 0.2f, 1));
    manager.stickmanActive = unlit(kMenuInk);
    manager.huelingInactive = unlit(faded);
    manager.heartInactive = unlit(faded);
    manager.puzzleInactive = unlit(faded);
    manager.stickmanInactive = unlit(faded);
}

// The new page floating above the book, with ink specks round it, until it merges in.
void AddPageMerge(engine::Scene& scene, game::LevelManager& manager) {
    auto& merge = scene.Create("PageMerge");
    // Smaller and tilted, hovering over the old last page, which stays in sight round it.
    merge.transform().SetPosition({1.0f, 0.75f, -1.5f});
    merge.transform().SetLocalScale({0.75f, 0.75f, 1.0f});
    merge.transform().SetEulerAngles({0.0f, 0.0f, 4.0f});
    merge.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = engine::AudioClip::Tone("PageHum", 330, 1.0f, 24000, 0.08f);
        s.loop = true;
    });
    manager.pageMerge = &merge;
    manager.pageMergeRenderer =
        &Rigid(Child(merge, "Page", {0, 0, 0}), SheetMesh(kPageWidth, kPageHeight), kMenuPaper);
    auto& specks = Child(merge, "Specks", {kPageWidth / 2, 0, -0.1f});
    for (int i = 0; i < 10; ++i) {
        const float a = 0.63f * static_cast<float>(i);
        AddInkFill(specks, WobblyLoop({3.8f * std::cos(a), 4.1f * std::sin(a), 0}, 0.12f, 0.12f, 8, i),
                   kMenuInk);
    }
    DrawBackToFront(merge);
    specks.SetActive(false);
    manager.pageMergeParticles = &specks;
    manager.pageMergeSound = engine::AudioClip::Tone("PageMerge", 520, 0.6f, 24000, 0.3f);
    merge.SetActive(false);
}

void AddControls(engine::Scene& scene, game::LevelManager& manager) {
    auto& ui = AddInterfaceRoot(scene, "LevelSelect UI");
    auto& leftSide = AddAnchoredGroup(ui, "LeftSide", engine::UIAnchorSide::Left, {70, 0});
    manager.left = &Button(leftSide, "Left", {0, 0}, 90, 90, "\u25C0", false, manager, "RegressPage");
    auto& rightSide = AddAnchoredGroup(ui, "RightSide", engine::UIAnchorSide::Right, {-70, 0});
    manager.right = &Button(rightSide, "Right", {0, 0}, 90, 90, "\u25B6", false, manager, "AdvancePage");
    manager.startButton = &Button(ui, "Start", {240, -318}, 240, 70, "Start", true, manager, "StartGame");
    auto& corner = AddAnchoredGroup(ui, "BottomLeftSide", engine::UIAnchorSide::BottomLeft, {60, 60});
    Button(corner, "Back", {0, 0}, 72, 72, "\u21A9", false, manager, "Back");
}

}  // namespace

// The in-level screen is not loaded beside the book: its pause menu would take the same back-key
// press, stop time and hold the book's way back to the title under the menu.
void BuildLevelSelect(engine::Scene& scene) {
    // The music first: its layers are gathered when it starts, before the book asks for its page's.
    std::vector<MusicLayer> layers;
    for (int page = 1; page <= 8; ++page)
        layers.push_back(
            {"LevelSelect" + std::to_string(page),
             static_cast<game::MusicQueue>(static_cast<int>(game::MusicQueue::LevelSelect1) + page - 1)});
    layers.push_back({"LevelSelectCredits", game::MusicQueue::LevelSelectCredits});
    AddMusic(scene, layers);

    auto& rig = scene.Create("CameraRig");
    auto& camera = AddFlatCamera(scene, kBookDesk);
    camera.sceneObject().transform().SetParent(&rig.transform(), false);
    rig.Add<engine::Animator>(CameraController());

    auto& manager = scene.Create("LevelManager").Add<game::LevelManager>();
    for (float hz : {700.0f, 820.0f})
        manager.pageFlips.push_back(engine::AudioClip::Tone("PageFlip", hz, 0.08f, 24000, 0.2f));
    AddDesk(scene);
    auto& book = AddBook(scene, manager);
    AddBookmark(book, manager);
    AddPageMerge(scene, manager);
    AddControls(scene, manager);
}

void RegisterLevelSelect(engine::SceneManager& scenes) {
    scenes.Register(kLevelSelectScene, 5, BuildLevelSelect);
}

}  // namespace content
