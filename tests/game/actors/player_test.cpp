// The player: taps on the ground, on the interface and on interactable objects; the drawn tool it
// remembers; death and respawn.
#include "game/actors/player.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/scene_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/walk_target.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/kinds/pickaxe_drawing.hpp"
#include "game/records/date_time.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/interactable_destructable.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/support/fake_providers.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Player;

// The camera looks straight down on the ground from above (0, 0, 0): 36 screen pixels to a unit,
// screen right is +x and screen up is +z.
Vector2 Above(float x, float z) { return {640 + 36 * x, 360 + 36 * z}; }

// Notes each message it hears on the player's two channels.
struct Listener : engine::Component {
    std::vector<std::pair<std::string, std::string>>* heard = nullptr;
    void HearPlayer(const game::Message& m) { heard->emplace_back("player", m.message); }
    void HearDestroy(const game::Message& m) { heard->emplace_back("destroy", m.message); }
};

class PlayerScene : public ::testing::Test {
protected:
    engine::TestWorld world;
    Player* player = nullptr;
    static game::SaveGameManager& save() { return game::SaveGameManager::instance(); }
    std::vector<std::pair<std::string, std::string>> messages;  // channel, text
    // Runs on the scene after it is built (extra objects).
    std::function<void(engine::Scene&)> extra;

    PlayerScene() { game::SaveGameManager::ResetForTests(); }
    ~PlayerScene() override { game::SaveGameManager::ResetForTests(); }

    void Load() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        world.scenes().Register("PlayerTest", 99, [this](engine::Scene& scene) {
            scene.Create("Messenger").Add<game::Messenger>();
            auto& cam = scene.Create("Main Camera");
            cam.tag = "MainCamera";
            cam.transform().SetPosition({0, 40, 0});
            cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
            cam.AddWith<engine::Camera>([](engine::Camera& c) {
                c.orthographic = true;
                c.orthographicSize = 10;
            });
            AddGround(scene, "Ground", 0);
            scene.Create("Walk Marker").Add<game::WalkTarget>();
            auto& object = scene.Create("Player");
            object.tag = game::TagConstants::Player;
            object.transform().SetPosition({0, 1, 0});
            object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
            object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
            player = &object.AddWith<Player>(
                [](Player& p) { p.interactable = game::LayerMaskConstants::Choppable; });
            if (extra) extra(scene);
        });
        world.scenes().LoadScene("PlayerTest");
        Step();
        auto& listener =
            world.CreateObject("Listener").AddWith<Listener>([&](Listener& l) { l.heard = &messages; });
        game::Messenger::instance->Subscribe("player", {&listener, &Listener::HearPlayer});
        game::Messenger::instance->Subscribe("destroy", {&listener, &Listener::HearDestroy});
    }

    static void AddGround(engine::Scene& scene, const char* name, float y) {
        auto& ground = scene.Create(name);
        ground.layer = game::LayerConstants::Terrain;
        ground.transform().SetPosition({0, y - 0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({60, 1, 60}); });
    }

    void Step(int count = 1) { world.StepFrames(count, 0.02f); }
    engine::Input& input() { return world.system<engine::Input>(); }
    void Tap(Vector2 p) {
        input().InjectTouchBegan(0, p);
        Step();
        input().InjectTouchEnded(0, p);
        Step();
    }
    void Press(Vector2 p) {
        input().InjectTouchBegan(0, p);
        Step();
    }

    game::StickmanDrawing& PutOnBody() {
        auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
        player->SetStickmanDrawing(body);
        body.LoadDrawing(actors_test::FigureRecord(), false);
        return body;
    }

    // A rock on the interactable layer at `at` that takes a pickaxe; its reach is far from the player.
    game::InteractableDestructable& AddRock(engine::Scene& scene, Vector3 at) {
        auto& rock = scene.Create("Rock");
        rock.transform().SetPosition(at);
        auto& target = rock.AddWith<game::InteractableDestructable>(
            [](game::InteractableDestructable& r) { r.supportedToolTypes = {game::ToolType::Pickaxe}; });
        auto& tapBox = scene.Create("Tap Box");
        tapBox.layer = game::LayerConstants::Choppable;
        tapBox.transform().SetParent(&rock.transform(), false);
        tapBox.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 3, 4});
            b.SetTrigger(true);
        });
        tapBox.Add<game::InteractableBounds>();
        return target;
    }
};

TEST_F(PlayerScene, AGroundTapWalksToTheTappedPointTwoAndAHalfUnitsFurtherAlongZ) {
    Load();
    Press(Above(4, -3));
    EXPECT_NEAR(player->target().x, 4, 0.05f);
    EXPECT_NEAR(player->target().y, -3 + 2.5f, 0.05f);
    EXPECT_TRUE(player->movingTowardTarget);
    ASSERT_TRUE(game::WalkTarget::instance);
    EXPECT_TRUE(game::WalkTarget::instance->sceneObject().activeSelf());
    EXPECT_NEAR(game::WalkTarget::instance->transform().position().x, 4, 0.05f);
    EXPECT_NEAR(game::WalkTarget::instance->transform().position().z, -3, 0.05f);

    // The target follows the finger while it stays down.
    input().InjectTouchMoved(0, Above(-2, 1));
    Step();
    EXPECT_NEAR(player->target().x, -2, 0.05f);
    EXPECT_NEAR(player->target().y, 3.5f, 0.05f);
}

TEST_F(PlayerScene, OfSeveralGroundsUnderATapTheOneNearestThePlayersHeightWins) {
    // A bridge at 5 over the ground at 0; the player stands at 1 and then at 6.
    extra = [](engine::Scene& scene) {
        auto& bridge = scene.Create("Bridge");
        bridge.layer = game::LayerConstants::Terrain;
        bridge.transform().SetPosition({0, 4.5f, 0});
        bridge.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({60, 1, 2}); });
    };
    Load();
    struct Case {
        float playerY;
        float markerY;
    };
    for (Case c : {Case{1, 0}, Case{6, 5}, Case{3.5f, 5}}) {
        player->transform().SetPosition({0, c.playerY, 0});
        Tap(Above(1, 0.5f));
        ASSERT_TRUE(game::WalkTarget::instance);
        EXPECT_NEAR(game::WalkTarget::instance->transform().position().y, c.markerY, 0.05f) << c.playerY;
    }
}

TEST_F(PlayerScene, ATapOverTheInterfaceGivesNoWalkTarget) {
    extra = [](engine::Scene& scene) {
        auto& ui = content::AddInterfaceRoot(scene, "UI");
        auto& button = content::AddPanel(ui, "Button", {0, 0}, 200, 200, engine::Color::white(), 5);
        button.sceneObject().Add<engine::UIHitBox>();
    };
    Load();
    Press({640, 360});
    EXPECT_FALSE(player->movingTowardTarget);
    EXPECT_EQ(player->target(), Vector2(0.0f));
    // Beside the button the ground takes the tap.
    input().InjectTouchEnded(0, {640, 360});
    Step();
    Press({640 + 36 * 8, 360});
    EXPECT_TRUE(player->movingTowardTarget);
}

TEST_F(PlayerScene, ATapOnARockWithAPickaxeInHandTargetsTheHitPoint) {
    game::InteractableDestructable* rock = nullptr;
    extra = [&](engine::Scene& scene) { rock = &AddRock(scene, {6, 0, 4}); };
    Load();
    PutOnBody();
    auto& pickaxe = world.CreateObject("Pickaxe").Add<game::PickaxeDrawing>();
    player->Equip(&pickaxe, false);

    Press(Above(6, 4));
    EXPECT_EQ(player->interactTarget(), rock);
    EXPECT_TRUE(rock->targeted);
    // The hit point on the top of the box, not 2.5 further along z.
    EXPECT_NEAR(player->target().x, 6, 0.05f);
    EXPECT_NEAR(player->target().y, 4, 0.05f);
    EXPECT_FALSE(game::WalkTarget::instance->sceneObject().activeSelf());

    // The finger resting on the same rock changes nothing; lifted and tapped again after a cancel,
    // the rock is targeted again.
    Step(3);
    EXPECT_EQ(player->interactTarget(), rock);
    input().InjectTouchEnded(0, Above(6, 4));
    Step();
    player->CancelAction();
    EXPECT_FALSE(rock->targeted);
    Press(Above(6, 4));
    EXPECT_EQ(player->interactTarget(), rock);
}

TEST_F(PlayerScene, ATapOnARockWithoutAFittingToolWalksToTheGroundUnderIt) {
    game::InteractableDestructable* rock = nullptr;
    extra = [&](engine::Scene& scene) { rock = &AddRock(scene, {6, 0, 4}); };
    Load();
    PutOnBody();
    Press(Above(6, 4));
    EXPECT_EQ(player->interactTarget(), nullptr);
    EXPECT_FALSE(rock->targeted);
    EXPECT_NEAR(player->target().y, 4 + 2.5f, 0.05f);
}

TEST_F(PlayerScene, ADrawnToolInHandIsRememberedAndACarriedObjectIsNot) {
    Load();
    PutOnBody();
    auto& carried = world.CreateObject("Rod").Add<actors_test::FakeTool>();
    carried.type = game::ToolType::Sword;
    player->Equip(&carried, false);
    EXPECT_EQ(save().saveData.selectedTool, game::ToolType::None);

    auto& pickaxe = world.CreateObject("Pickaxe").Add<game::PickaxeDrawing>();
    player->Equip(&pickaxe, true);
    EXPECT_EQ(save().saveData.selectedTool, game::ToolType::Pickaxe);
    player->Unequip(true);
    EXPECT_EQ(save().saveData.selectedTool, game::ToolType::None);
}

TEST_F(PlayerScene, RespawnGivesHalfTheHeartsButAtLeastThreeInAFreshBody) {
    Load();
    save().SaveDrawing(actors_test::FigureRecord(), 0);
    struct Case {
        int maxHealth;
        float health;
    };
    for (Case c : {Case{3, 3}, Case{7, 3}, Case{10, 5}}) {
        PutOnBody();
        player->maxHealth = c.maxHealth;
        player->Hurt(100, game::DamageSource::Generic);
        ASSERT_TRUE(player->isDead);
        messages.clear();
        ASSERT_TRUE(player->Respawn({10, 7, 5}));
        EXPECT_FALSE(player->isDead);
        EXPECT_FLOAT_EQ(player->health, c.health) << c.maxHealth;
        EXPECT_EQ(player->transform().position(), Vector3(10, 7, 5));
        ASSERT_NE(player->stickman(), nullptr);
        EXPECT_EQ(player->stickman()->sceneObject().name, "stickman");
        const std::vector<std::pair<std::string, std::string>> expected{{"player", "stickmanset"},
                                                                        {"destroy", "inkball"}};
        EXPECT_EQ(messages, expected);
    }
}

TEST_F(PlayerScene, RespawnWithNoStickmanSavedLogsAndLeavesThePlayerDead) {
    Load();
    PutOnBody();
    player->Hurt(100, game::DamageSource::Generic);
    messages.clear();
    EXPECT_FALSE(player->Respawn({0, 7, 0}));
    EXPECT_TRUE(player->isDead);
    EXPECT_TRUE(world.log().Contains("Selected stickman data could not be loaded on respawn"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerScene, DeathShowsTheDeathMenuOnceAfterTheAnimationAndNotDuringACinematic) {
    Load();
    PutOnBody();
    engine::FakeFigureCamera camera{world};
    engine::FakeCutscenes cutscenes{world};
    engine::FakePlayerScreen screen{world};
    camera.cinematic = true;
    cutscenes.active = true;
    player->Hurt(100, game::DamageSource::Rat);
    // Dying ends the cutscene and the cinematic at once.
    EXPECT_EQ(cutscenes.resets, 1);
    EXPECT_EQ(camera.givenBack, 1);
    EXPECT_EQ(screen.hidden, 1);
    Step(200);
    ASSERT_EQ(screen.deathMenus.size(), 1u);
    EXPECT_EQ(screen.deathMenus.front(), game::DamageSource::Rat);
    EXPECT_TRUE(player->finishedDeath());
}

TEST_F(PlayerScene, TheColliderMessagesSwitchTheCapsule) {
    Load();
    PutOnBody();
    auto* bus = game::Messenger::instance.get();
    bus->Publish("player", game::Message(player, "disablecollider"));
    EXPECT_FALSE(player->capsuleCollider->enabled());
    bus->Publish("player", game::Message(player, "enablecollider"));
    EXPECT_TRUE(player->capsuleCollider->enabled());
    bus->Publish("player", game::Message(player, "fallhole"));
    EXPECT_FALSE(player->capsuleCollider->enabled());
    EXPECT_LT(player->rigidbody->velocity().y, -30);
}

}  // namespace

// Between touches the player is put back where it stood after a small slide toward -x and -z, as
// the position correction reads. A push straight up, as the ground gives a figure settling into
// it, is kept: putting the figure back down into the ground only has the ground push it up again
// in the next step, so the correction would fire (and log) in every step the figure stands there.
TEST_F(PlayerScene, BetweenTouchesASmallSlideIsUndoneButAPushOutOfTheGroundIsKept) {
    struct Case {
        const char* what;
        Vector3 move;
        bool putBack;
    };
    const Case cases[] = {
        {"a small slide toward -x and -z", {-0.02f, 0, -0.02f}, true},
        {"a small slide that also sinks", {-0.02f, -0.01f, -0.02f}, true},
        {"a small slide toward +x and +z", {0.02f, 0, 0.02f}, false},
        {"a slide too long to be drift", {-0.2f, 0, -0.2f}, false},
        {"a push straight up", {0, 0.0065f, 0}, false},
        {"a push up with a small slide", {-0.02f, 0.005f, -0.02f}, false},
    };
    Load();
    // No body, so the capsule stays off, and kinematic: nothing but the case moves the player.
    player->rigidbody->SetKinematic(true);
    float x = 0;
    for (const Case& c : cases) {
        // Far from the last case, so the jump there is no drift; the second step makes it the rest.
        x += 5;
        const Vector3 rest{x, 1, 0};
        player->transform().SetPosition(rest);
        Step(2);
        world.log().Clear();
        player->transform().SetPosition(rest + c.move);
        Step();
        const Vector3 at = player->transform().position();
        EXPECT_EQ(engine::Approximately(at, rest), c.putBack) << c.what;
        EXPECT_EQ(world.log().Count("Correcting Player Position"), c.putBack ? 1 : 0) << c.what;
    }
}
