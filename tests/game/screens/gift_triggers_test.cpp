// The gifts a level hides: the developer's stickman (drawn at random among those not yet accepted,
// the level counted at the offer), the secret drawing (offered until accepted), and the sharing
// tutorial (once, opening the sketchbook at the selected pickaxe's page). Only the living player's
// collider starts any of them.
#include "game/screens/gifts/gift_triggers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/english.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/core/constants.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::DevStickmanShareTrigger;
using game::DrawingData;
using game::DrawingType;
using game::LevelID;
using game::SaveGameManager;

// Builds a stickman with one line of four points at x = 0, 0.5, 1 and 1.5. The list of lines and
// the list of points are both optional, so each is created with emplace before anything is pushed
// into it.
DrawingData Figure(const std::string& name) {
    DrawingData d;
    d.type = DrawingType::Stickman;
    d.name = name;
    d.lines.emplace();
    game::LineData line;
    line.color = game::Vector4Data(0.2f, 0.2f, 0.2f, 1);
    line.thickness = 0.2f;
    line.points.emplace();
    for (int i = 0; i < 4; ++i) line.points->push_back(game::Vector3Data(0.5f * i, 0, 0));
    line.zIndex = 1;
    d.lines->push_back(line);
    return d;
}

// A screen rig with what a gift needs around it: the texts, the stored drawings, the screen that
// offers a drawing, the sketchbook and a player. The pointers belong to the world's objects and
// are valid as long as those are.
struct GiftRig : screen_test::ScreenRig {
    game::UIReceiveDrawingScreen* receive = nullptr;
    game::UISketchbook* book = nullptr;
    game::Player* player = nullptr;
    engine::SceneObject* playerObject = nullptr;

    // The order matters. Texts and drawings are registered before anything can ask for them, the
    // receive screen and the sketchbook exist before Build runs the first frame, and the player
    // comes last with a frame of its own to start in. Volumes made by a test therefore meet a
    // finished scene.
    GiftRig() {
        content::RegisterEnglish(world);
        game::SharingService::ResetForTests();
        Camera();
        // Every developer name gets a drawing in the resources, so whichever one a volume draws
        // can be loaded.
        for (const char* name : game::Constants::DevStickmen)
            StoreDrawing(std::string("DevStickmenData/") + name, "");
        AddReceiveScreen();
        book = &world.CreateObject("Sketchbook").Add<game::UISketchbook>();
        Build();
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        playerObject = &world.CreateObject("Player");
        playerObject->tag = "Player";
        // The collider can stay switched off, because Enter hands it to the volume directly and
        // does not wait for a physics overlap.
        playerObject->AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetEnabled(false); });
        player = &playerObject->Add<game::Player>();
        world.StepFrame();
    }
    // The sharing service is reset at both ends, since its state is static and would otherwise
    // pass from one test to the next.
    ~GiftRig() { game::SharingService::ResetForTests(); }

    // Registers a drawing as a text asset in the same JSON form the game reads. The path is the
    // key for loading; the name is inside the text and is the one the player is offered.
    void StoreDrawing(const std::string& path, const std::string& name) {
        std::string text = game::JsonConvert::SerializeObject(Figure(name));
        world.resources().Register<engine::TextAsset>(
            path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, text}));
    }

    // Builds the panel that offers a drawing. The labels and the background start switched off and
    // are wired by hand, while the preview is merely placed among the panel's children. The wiring
    // happens in the initializer, after the parts it points to exist.
    void AddReceiveScreen() {
        auto& panel = world.CreateObject("ReceiveDrawingScreen");
        panel.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = {0, 900, 0};
            t.duration = 0.3f;
        });
        Child(panel, "Preview").Add<game::UIDrawing>();
        auto& header = Child(panel, "Header").Add<engine::UILabel>();
        auto& confirm = Child(panel, "ConfirmLabel").Add<engine::UILabel>();
        header.sceneObject().SetActive(false);
        confirm.sceneObject().SetActive(false);
        auto& background = Child(panel, "Background").Add<engine::UISprite>();
        background.sceneObject().SetActive(false);
        receive = &panel.AddWith<game::UIReceiveDrawingScreen>([&](game::UIReceiveDrawingScreen& s) {
            s.headerLabel = &header;
            s.confirmLabel = &confirm;
            s.background = &background;
        });
    }

    // Makes a gift volume of type T, with the trigger collider added ahead of it. A volume decides
    // in its first frame whether it stays, so a test fills in the save first, then steps a frame,
    // and only then lets someone enter.
    template <class T, class Init>
    T& Volume(Init init) {
        auto& o = world.CreateObject("Gift");
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        return o.AddWith<T>(init);  // its first frame is the next one
    }
    // A collider walks in: the player's, or one with another tag.
    void Enter(engine::Component& volume, bool player = true) {
        engine::SceneObject* walker = playerObject;
        if (!player) {
            // The rock has a collider but neither the player's tag nor a Player component, so a
            // volume has to ignore it.
            walker = &world.CreateObject("Rock");
            walker->AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetEnabled(false); });
        }
        // Calls the handler directly, without the physics step. A volume that is switched off is
        // still reached this way and has to turn the visitor away itself.
        volume.OnTriggerEnter(*walker->Get<engine::SphereCollider>());
    }
    game::SaveData& progress() { return SaveGameManager::instance().saveData; }
    bool offered() const { return receive->visible; }
};

// Inheriting the rig gives each test a newly built world, torn down again when the test ends.
class Gifts : public ::testing::Test, public GiftRig {};

TEST_F(Gifts, TheDevelopersStickmanIsDrawnAmongThoseNotYetAccepted) {
    // All but three accepted: only those three can come, each one at some seed.
    const std::set<std::string> left{game::Constants::DevStickmen[2], game::Constants::DevStickmen[9],
                                     game::Constants::DevStickmen[20]};
    for (const char* name : game::Constants::DevStickmen)
        if (!left.count(name)) progress().collectedSecretStickmen.emplace_back(name);
    std::set<std::string> drawn;
    // With three names left, the chance that a given one is missed in forty even draws is
    // (2/3)^40, about one in ten million. The seeds are fixed, so the outcome repeats from run to
    // run.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded before the volume's first frame, because that is when the name is drawn.
        world.random().InitState(seed);
        auto& gift =
            Volume<DevStickmanShareTrigger>([](DevStickmanShareTrigger& t) { t.levelID = LevelID::Level1; });
        world.StepFrame();
        drawn.insert(gift.dataName());
        // Nobody entered, so nothing was offered and Level1 is not counted as given. That is why
        // each pass can use the same level again.
        world.DestroyImmediate(&gift.sceneObject());
    }
    EXPECT_EQ(drawn, left);
}

TEST_F(Gifts, TheOfferCountsTheLevelWhateverTheAnswerAndNamesTheGift) {
    auto& gift =
        Volume<DevStickmanShareTrigger>([](DevStickmanShareTrigger& t) { t.levelID = LevelID::Level1; });
    // Taken before the offer, because the volume removes itself afterwards and gift would then
    // point to a destroyed object.
    engine::Ref<engine::SceneObject> volume = &gift.sceneObject();
    world.StepFrame();
    const std::string name = gift.dataName();
    ASSERT_FALSE(name.empty());
    Enter(gift);
    EXPECT_TRUE(offered());
    EXPECT_EQ(receive->drawing().name, name);
    // Declining leaves the name out of the accepted list, so this stickman can be drawn again in
    // another level. The level was already counted at the offer and stays counted.
    receive->Decline();
    world.StepFrame();
    EXPECT_FALSE(volume);
    EXPECT_EQ(progress().collectedDevStickmenLevels, std::vector<LevelID>{LevelID::Level1});
    EXPECT_TRUE(std::find(progress().collectedSecretStickmen.begin(),
                          progress().collectedSecretStickmen.end(),
                          name) == progress().collectedSecretStickmen.end());

    // Once saved, the next visit finds the level given.
    SaveGameManager::instance().SaveGameData();
    // Dropping the manager and loading again forces the level list to come from the stored
    // preferences. Without this, the next volume could be removed on the strength of what is still
    // in memory.
    SaveGameManager::ResetForTests();
    SaveGameManager::instance().LoadFromPlayerPrefs();
    engine::Ref<engine::SceneObject> next = &Volume<DevStickmanShareTrigger>([](DevStickmanShareTrigger& t) {
                                                 t.levelID = LevelID::Level1;
                                             }).sceneObject();
    world.StepFrame();
    EXPECT_FALSE(next);
}

// With no name left to draw, the volume has to remove itself in its first frame. Level2 must not
// be counted, because counting belongs to an offer and none was made.
TEST_F(Gifts, WithEveryDeveloperAcceptedTheVolumeGoes) {
    for (const char* name : game::Constants::DevStickmen)
        progress().collectedSecretStickmen.emplace_back(name);
    engine::Ref<engine::SceneObject> volume =
        &Volume<DevStickmanShareTrigger>([](DevStickmanShareTrigger& t) {
             t.levelID = LevelID::Level2;
         }).sceneObject();
    world.StepFrame();
    EXPECT_FALSE(volume);
    EXPECT_TRUE(progress().collectedDevStickmenLevels.empty());
}

TEST_F(Gifts, TheSecretDrawingIsOfferedUntilAcceptedAndOnlyToTheLivingPlayer) {
    StoreDrawing("Secret/Nook", "Nook Knight");
    // Each call makes a new volume for the same drawing, which stands for another visit to the
    // level.
    auto secret = [&] {
        return &Volume<game::EasterEggDrawingShareTrigger>([&](game::EasterEggDrawingShareTrigger& t) {
            t.drawing = world.resources().Load<engine::TextAsset>("Secret/Nook");
        });
    };
    auto* gift = secret();
    engine::Ref<engine::SceneObject> volume = &gift->sceneObject();
    world.StepFrame();
    // Three entries that must be refused, one reason at a time. The checks after them also ask
    // that the volume is still there, since a refused entry must not use up the gift.
    Enter(*gift, false);  // another collider
    gift->SetEnabled(false);
    Enter(*gift);  // a disabled volume
    gift->SetEnabled(true);
    player->isDead = true;
    Enter(*gift);  // a dead player
    EXPECT_FALSE(offered());
    EXPECT_TRUE(volume);
    player->isDead = false;
    Enter(*gift);
    EXPECT_TRUE(offered());
    EXPECT_EQ(receive->drawing().name, "Nook Knight");
    // The volume goes after the offer even though nobody has answered yet, so walking back through
    // it cannot open the offer a second time.
    world.StepFrame();
    EXPECT_FALSE(volume);

    // Declined: back on the next visit; accepted: gone at its first frame.
    engine::Ref<engine::SceneObject> again = &secret()->sceneObject();
    world.StepFrames(2);
    EXPECT_TRUE(again);
    // Acceptance is recorded under the name inside the drawing, "Nook Knight", and not under the
    // path it was loaded from. A volume has to compare that name to know that it is done.
    progress().collectedSecretStickmen.emplace_back("Nook Knight");
    engine::Ref<engine::SceneObject> accepted = &secret()->sceneObject();
    world.StepFrame();
    EXPECT_FALSE(accepted);
}

TEST_F(Gifts, TheTutorialOpensTheSketchbookAtTheSelectedPickaxesPageOnce) {
    auto& panel = world.CreateObject("ExplainShare");
    panel.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) { t.duration = 0.2f; });
    auto& explain = panel.Add<game::UIExplainShareDropDown>();
    // The trigger gets to the panel through the game screen, so the reference has to be set before
    // the player enters.
    screen->explainShareDropDown = &explain;
    progress().selectedPickaxe = 19;

    auto& tutorial = Volume<game::SharingTutorialTrigger>([](auto&) {});
    engine::Ref<engine::SceneObject> volume = &tutorial.sceneObject();
    world.StepFrame();
    // A dead player and then a rock are refused, and neither may set sharingExplained. Otherwise
    // the tutorial would be spent without having been seen.
    player->isDead = true;
    Enter(tutorial);
    EXPECT_FALSE(progress().sharingExplained);
    player->isDead = false;
    Enter(tutorial, false);
    EXPECT_FALSE(progress().sharingExplained);
    Enter(tutorial);
    // The flag is set on entry, not when the panel closes, and the panel receives the type and
    // index of the selected pickaxe at the same moment.
    EXPECT_TRUE(progress().sharingExplained);
    EXPECT_EQ(explain.drawingType, DrawingType::Pickaxe);
    EXPECT_EQ(explain.drawingIndex, 19);
    world.StepSeconds(0.8f, 0.05f);
    ASSERT_TRUE(panel.activeSelf());
    explain.Hide();
    // Covers the 0.2 s slide out. The sketchbook opens as a result of the hide, so it is checked
    // only after this step.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(explain.hiding());
    EXPECT_TRUE(book->visible());
    EXPECT_EQ(book->currentTab, DrawingType::Pickaxe);
    // A page holds eight drawings and pages count from 0. Integer division gives 19 / 8 = 2, the
    // page with indexes 16 to 23.
    EXPECT_EQ(book->page, 19 / 8);
    EXPECT_FALSE(volume);

    // A second visit, with the flag now set: the new volume must go in its first frame.
    engine::Ref<engine::SceneObject> next = &Volume<game::SharingTutorialTrigger>([](auto&) {}).sceneObject();
    world.StepFrame();
    EXPECT_FALSE(next);
}

}  // namespace
