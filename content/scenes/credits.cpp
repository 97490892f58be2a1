/*
 * Builds the credits as a book whose two sheets show render textures filmed from pages standing
 * far away. BuildCredits makes the textures first, then the book that displays them, the
 * controller, the pages, the cameras that paint the textures, the scrolling lines and the end
 * card. The parts meet in the controller, which receives pointers to the animators, pages, cameras
 * and hidden objects, so it has to exist before the helpers that fill it. Page cameras, book
 * animators, credit lines and end card all start switched off.
 */
#include "content/scenes/credits.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/props/ink_prop.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/cinematics/credits/credits_controller.hpp"
#include "game/cinematics/credits/credits_scene.hpp"
#include "game/cinematics/credits/credits_stickman.hpp"
#include "game/cinematics/credits/credits_text.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

const Color kGrass{0.62f, 0.78f, 0.5f, 1.0f};
// The sheet's sides stand as 11 to 14, the proportion the render textures are also made in; change
// one and the pages look stretched.
constexpr float kSheetWidth = 4.4f, kSheetHeight = 5.6f;
constexpr int kTexturePixels = 480;
constexpr float kPageSpacing = 100.0f;  // pages lie far apart, each seen by its own camera only

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, Vector3 at) {
    return AddChildAt(parent, name, at);
}

// A rectangle centred on its object, with the texture laid across it once. Both triangles run
// clockwise as seen from the negative z side, where the page cameras stand, so reversing the order
// would turn the faces away from them.
std::shared_ptr<engine::Mesh> Quad(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>("Quad");
    const float w = width / 2, h = height / 2;
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

// Adds a filter and a renderer without looking for existing ones, so it is meant for an object
// that has neither yet.
engine::MeshRenderer& Flat(engine::SceneObject& o, float width, float height,
                           std::shared_ptr<engine::Material> m) {
    o.Add<engine::MeshFilter>().SetMesh(Quad(width, height));
    auto& r = o.Add<engine::MeshRenderer>();
    r.SetSharedMaterial(std::move(m));
    return r;
}

// The name matters to callers: AddCreditLines looks its lines up again by the name it passed here.
void Words(engine::SceneObject& parent, const std::string& name, const std::string& text, Vector3 at,
           float size) {
    AddInkWords(parent, name, text, at, size, kMenuInk);
}

// An animator whose "Next" trigger the book sets; the stand-in book holds still as it turns.
engine::Animator& NextAnimator(engine::SceneObject& o) {
    auto controller = std::make_shared<engine::AnimatorController>("Credits " + o.name);
    controller->AddParameter("Next", engine::AnimatorParameterType::Trigger);
    // The only state has no clip and no transition leads out of it, so setting the trigger is
    // accepted but moves nothing.
    controller->AddLayer("Base").AddState("Idle");
    auto& animator = o.Add<engine::Animator>();
    animator.SetController(controller);
    return animator;
}

// The figure's stroll across its page: there and back in `seconds`.
std::shared_ptr<engine::AnimatorController> StrollController(float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>("Stroll");
    // The empty path aims the keys at the animated object itself, whose local position they
    // overwrite. The first and last keys are equal, so a repeat has no jump. From 0 to 6 in 8
    // seconds, the figure is at 6 after 4 seconds and back at 0 after 8.
    clip->SetVectorKeys("", engine::ClipProperty::LocalPosition,
                        {{0, {from, 0, 0}}, {seconds / 2, {to, 0, 0}}, {seconds, {from, 0, 0}}});
    auto controller = std::make_shared<engine::AnimatorController>("Credits Stroll");
    controller->AddLayer("Base").AddState("Stroll", clip);
    return controller;
}

// The stroll ends are x positions on the page; an end smaller than the start makes the figure set
// out to the left.
struct PageLook {
    const char* title;
    float strollFrom, strollTo;
};

// A page's little scene: a hill of grass under the sky, its title, and the figures walking on it.
engine::SceneObject& AddPage(engine::Scene& scene, int index, const PageLook& look, bool withFriend) {
    auto& page = scene.Create("Page " + std::to_string(index));
    // Cameras film in turn, so a page lies where its camera looks: pages alternate between two spots.
    page.transform().SetPosition({kPageSpacing * static_cast<float>(index % 2 + 1), 0, 0});
    // The sky stands one unit behind the hill, and its 12 units cover the 11.2 that a page camera
    // sees from top to bottom.
    Flat(Child(page, "Sky", {0, 0, 1}), 12, 12, engine::Material::Create("Engine/UnlitColor", kMenuPaper));
    std::vector<Vector3> hill;
    // Seventeen points, 0.75 apart, run from x -6 to 6. The page index shifts the sine, so each
    // page gets a different hill line.
    for (int i = 0; i <= 16; ++i) {
        const float x = -6.0f + 0.75f * static_cast<float>(i);
        hill.emplace_back(x, -3.2f + 0.25f * std::sin(0.9f * x + static_cast<float>(index)), 0);
    }
    std::vector<Vector3> grass = hill;
    // The hill ends at the right, so the right bottom corner comes first; swapping the two would
    // make the outline cross itself. The bottom edge at -6 lies below the camera's view, which
    // ends at -5.6.
    grass.emplace_back(6, -6, 0);
    grass.emplace_back(-6, -6, 0);
    AddInkFill(page, grass, kGrass);
    AddInkStroke(page, hill, kMenuInk, 0.12f);
    Words(page, "Title", look.title, {0, 4.2f, -0.1f}, 0.32f);
    auto figure = [&](const char* name, game::StickmanType type, float offset) {
        // The spot holds the figure's place on the page and the walker below it is what the clip
        // moves. With one object for both, the clip would overwrite the starting place and the
        // friend's offset.
        auto& spot = Child(page, name, {look.strollFrom + offset, -2.0f, -0.2f});
        auto& walker = Child(spot, "Stroll", {0, 0, 0});
        // The clip is relative to the spot, so it starts at 0: a stroll from 3 to -3 becomes 0 to
        // -6.
        walker.Add<engine::Animator>().SetController(StrollController(0, look.strollTo - look.strollFrom, 8));
        walker.AddWith<game::CreditsStickman>([&](game::CreditsStickman& s) {
            s.stickmanType = type;
            s.movementClipName = "Stroll";
            s.actionClipName = "Walk";
        });
        // The clip has keys for position only, so this scale stays in force while the figure
        // walks.
        walker.transform().SetLocalScale({0.45f, 0.45f, 1});
    };
    figure("Player", game::StickmanType::Player, 0);
    // The friend starts 2.5 units to the left of the player and covers the same distance in the
    // same time, so the two keep their spacing.
    if (withFriend) figure("Friend", game::StickmanType::Friend, -2.5f);
    page.AddWith<game::CreditsScene>([](game::CreditsScene& s) { s.playDelay = 0.5f; });
    return page;
}

engine::Camera& AddPageCamera(engine::Scene& scene, int index,
                              std::shared_ptr<engine::RenderTexture> texture) {
    auto& o = scene.Create("Page Camera " + std::to_string(index));
    // Camera 0 stands at x 100 and camera 1 at x 200. Those are the two spots the pages alternate
    // between, so camera 0 looks at pages 0 and 2 and camera 1 at page 1.
    o.transform().SetPosition({kPageSpacing * static_cast<float>(index + 1), 0, -10});
    return o.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5.6f;
        c.backgroundColor = kMenuPaper;
        c.targetTexture = std::move(texture);
        c.depth = -1;
        // The camera is handed over disabled; the controller gets it through its sceneCameras
        // list.
        c.SetEnabled(false);
    });
}

// The open book on the desk: the left sheet shows the first texture, the right one the second.
void AddBook(engine::Scene& scene, const std::vector<std::shared_ptr<engine::RenderTexture>>& textures,
             engine::Animator*& bookAnim, engine::Animator*& glowAnim) {
    auto& book = scene.Create("Book");
    book.transform().SetPosition({-3.3f, -0.2f, 0});
    // The cover is 9.4 by 6.2, which leaves a border round both sheets, and lies behind them.
    Flat(Child(book, "Cover", {0, 0, 0.2f}), 2 * kSheetWidth + 0.6f, kSheetHeight + 0.6f,
         engine::Material::Create("Engine/UnlitColor", kBookBoard));
    for (int side = 0; side < 2; ++side) {
        // The sheets are centred at -2.25 and 2.25, leaving a gap of 0.1 in the middle where the
        // spine stroke goes.
        const float x = (side == 0 ? -1.0f : 1.0f) * (kSheetWidth / 2 + 0.05f);
        auto& sheet = Child(book, side == 0 ? "Left Sheet" : "Right Sheet", {x, 0, 0});
        auto material = engine::Material::Create("Engine/Textured");
        // Side 0 takes the first texture and side 1 the second, so the list must hold at least
        // two.
        material->SetMainTexture(textures[static_cast<size_t>(side)]);
        Flat(sheet, kSheetWidth, kSheetHeight, material);
        // The first corner is given again as the fifth point so the stroke comes back to where it
        // began. The small negative z puts it in front of the sheet.
        std::vector<Vector3> edge{{-kSheetWidth / 2, -kSheetHeight / 2, -0.05f},
                                  {kSheetWidth / 2, -kSheetHeight / 2, -0.05f},
                                  {kSheetWidth / 2, kSheetHeight / 2, -0.05f},
                                  {-kSheetWidth / 2, kSheetHeight / 2, -0.05f},
                                  {-kSheetWidth / 2, -kSheetHeight / 2, -0.05f}};
        AddInkStroke(sheet, edge, kMenuInk, 0.05f);
    }
    AddInkStroke(book, {{0, -kSheetHeight / 2, -0.06f}, {0, kSheetHeight / 2, -0.06f}}, kMenuInk, 0.07f);
    // The animators go back through the reference parameters, because the controller that needs
    // them is made after the book.
    bookAnim = &NextAnimator(book);
    bookAnim->SetEnabled(false);
    glowAnim = &NextAnimator(Child(book, "Glow", {0, 0, 0}));
    glowAnim->SetEnabled(false);
}

// The credit lines in a column beside the book, scrolling up from below the desk's edge.
engine::SceneObject& AddCreditLines(engine::Scene& scene, game::CreditsController& credits) {
    auto& column = scene.Create("Credit Lines");
    column.transform().SetPosition({5.6f, -6.5f, -0.5f});
    const std::vector<std::string> lines{"The End of the Story",
                                         "",
                                         "Drawn by",
                                         "You",
                                         "",
                                         "Townsfolk",
                                         "The Miner",
                                         "The Farmer",
                                         "The Scientist",
                                         "The Chef",
                                         "The Fisherman",
                                         "",
                                         "Thank you for drawing"};
    // Ends up as the lowest line with words. It is dereferenced below, so the list needs at least
    // one entry that is not empty.
    engine::SceneObject* last = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank entry makes no object, yet its index still counts and leaves a gap: "Drawn by"
        // has index 2 and sits at -1.6.
        if (lines[i].empty()) continue;
        Words(column, "Line " + std::to_string(i), lines[i], {0, -0.8f * static_cast<float>(i), 0},
              i == 0 || i + 1 == lines.size() ? 0.36f : 0.28f);
        last = column.FindChild("Line " + std::to_string(i));
    }
    // A bare marker above the column. The last line, index 12, starts 9.6 below the column's
    // origin, at height -16.1, and so 21.6 units under this marker.
    auto& top = scene.Create("Credit Lines Top");
    top.transform().SetPosition({5.6f, 5.5f, 0});
    column.AddWith<game::CreditsText>([&](game::CreditsText& t) {
        t.speed = 1.4f;
        t.lastObject = &last->transform();
        t.top = &top.transform();
    });
    // The column is complete before it is hidden, and the controller keeps the pointer to it.
    column.SetActive(false);
    credits.creditsContainer = &column;
    return column;
}

void AddTheEnd(engine::Scene& scene, game::CreditsController& credits) {
    auto& end = scene.Create("The End");
    // At z -1 the card stands in front of the book and of the credit lines at -0.5. Its paper, set
    // 0.1 further back, still covers both.
    end.transform().SetPosition({0, 0, -1});
    Flat(Child(end, "Paper", {0, 0, 0.1f}), 30, 12, engine::Material::Create("Engine/UnlitColor", kBookDesk));
    Words(end, "Words", "The End", {0, 0.3f, 0}, 0.2f);
    AddInkStroke(
        end, {{-2.6f, -0.9f, -0.05f}, {-0.8f, -1.05f, -0.05f}, {1.2f, -0.95f, -0.05f}, {2.6f, -1.1f, -0.05f}},
        kMenuInk, 0.08f);
    end.SetActive(false);
    credits.theEnd = &end;
}

}  // namespace

// The order of calls matters: the textures are needed by the book and the cameras, the book's
// animators by the controller, and the controller by the pages, lines and end card that attach
// themselves to it.
void BuildCredits(engine::Scene& scene) {
    // Started on its own (not through the start-up road) the book still shows the saved figures.
    auto& save = game::SaveGameManager::instance();
    if (!save.triedToLoadSaveData || !save.triedToLoadDrawingData) save.LoadFromPlayerPrefs();
    scene.Create("Messenger").Add<game::Messenger>();
    auto& camera = AddFlatCamera(scene, kBookDesk);
    // The ears go to each page as it plays, so they are not on the camera.
    auto& ears = scene.Create("Ears");
    ears.Add<engine::AudioListener>();
    auto& camAnim = NextAnimator(camera.sceneObject());

    const PageLook looks[] = {
        {"A figure of your own", -3, 3}, {"Out on the hills", 3, -3}, {"Home again", -2.5f, 2.5f}};
    std::vector<std::shared_ptr<engine::RenderTexture>> textures;
    textures.reserve(2);
    // Each texture is 480 by 610 pixels, as the integer division cuts 610.9 down.
    for (int i = 0; i < 2; ++i)
        textures.push_back(std::make_shared<engine::RenderTexture>(kTexturePixels, kTexturePixels * 14 / 11));
    // Both stay null until AddBook fills them, so the controller's set-up has to come after that
    // call.
    engine::Animator* bookAnim = nullptr;
    engine::Animator* glowAnim = nullptr;
    AddBook(scene, textures, bookAnim, glowAnim);

    auto& root = scene.Create("Credits");
    auto& credits = root.AddWith<game::CreditsController>([&](game::CreditsController& c) {
        c.bookAnim = bookAnim;
        c.camAnim = &camAnim;
        c.glowAnim = glowAnim;
        c.audioListener = ears.Get<engine::AudioListener>();
        // Seconds each page stays; the last entry is the moment the credit lines start.
        c.times = {5, 5, 5, 1};
        c.compoundStartTimes = true;
        // The same two textures hang on the sheets and behind the page cameras, so their order
        // must agree in all three places.
        c.textures = textures;
    });
    // Pages are appended in the order they are listed above. The first shows the player alone, the
    // later two add the friend.
    for (int i = 0; i < 3; ++i) {
        auto& page = AddPage(scene, i, looks[i], i > 0);
        credits.scenes.emplace_back(page.Get<game::CreditsScene>());
    }
    // Two cameras serve three pages: each one is paired with the texture of the same index, so
    // camera 0 paints the left sheet and camera 1 the right.
    for (int i = 0; i < 2; ++i)
        credits.sceneCameras.emplace_back(&AddPageCamera(scene, i, textures[static_cast<size_t>(i)]));
    AddCreditLines(scene, credits);
    AddTheEnd(scene, credits);
}

// BuildCredits is passed as the callback that fills the scene, so the scene's contents are decided
// there and nowhere else.
void RegisterCredits(engine::SceneManager& scenes) { scenes.Register(kCreditsScene, -1, BuildCredits); }

}  // namespace content
