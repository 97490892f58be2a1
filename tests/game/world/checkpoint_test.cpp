// Checkpoints and respawn: activation by the player and by chained messages, the respawn point, and
// the reload when the player cannot come back at a checkpoint.
#include "game/world/checkpoints/checkpoint.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "tests/game/actors/figure_record.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::Checkpoint;
using game::RespawnManager;

// Notes every text published on "checkpoint".
struct Listener : engine::Component {
    // The texts are kept in the order they arrive and the tests compare the whole list, so an
    // extra, missing or swapped message fails as surely as a wrong one.
    std::vector<std::string> heard;
    void Hear(const game::Message& m) { heard.push_back(m.message); }
};

// Each test gets a fresh world from this fixture, but the save records sit behind the static
// SaveGameManager::instance(), so they are reset both before the world is filled and after the
// test.
class Checkpoints : public ::testing::Test {
protected:
    engine::TestWorld world;
    game::Player* player = nullptr;
    Listener* listener = nullptr;

    Checkpoints() {
        game::SaveGameManager::ResetForTests();
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        // The messenger has to exist before the subscription two lines down, which goes through
        // the static Messenger::instance.
        world.CreateObject("Messenger").Add<game::Messenger>();
        listener = &world.CreateObject("Listener").Add<Listener>();
        game::Messenger::instance->Subscribe("checkpoint", {listener, &Listener::Hear});
        auto& object = world.CreateObject("Player");
        object.tag = "Player";
        // With gravity off and the collider off, the player neither falls nor touches a checkpoint
        // by itself. Presence comes from Enter alone, and the exact position check after a respawn
        // can hold.
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        player = &object.Add<game::Player>();
    }
    ~Checkpoints() override { game::SaveGameManager::ResetForTests(); }

    // Kept out of the constructor so that a test chooses when the manager appears among the
    // checkpoints, or runs without one.
    RespawnManager& AddManager() { return world.CreateObject("RespawnManager").Add<RespawnManager>(); }
    Checkpoint& AddCheckpoint(const char* name, Vector3 at, const char* tag = "Untagged") {
        auto& object = world.CreateObject(name);
        object.tag = tag;
        object.transform().SetPosition(at);
        object.Add<game::PlayerTrigger>();
        return object.Add<Checkpoint>();
    }
    // Sets the presence flag by hand instead of moving the player, then gives the checkpoint one
    // frame to react. The flag is not cleared afterwards, so the player can count as present at
    // several checkpoints at once.
    void Enter(Checkpoint& checkpoint) {
        checkpoint.GetComponent<game::PlayerTrigger>()->SetPlayerIsPresent(true);
        world.StepFrame();
    }
    // The figure is put on the player and loaded first, and the damage comes last, so the player
    // has a drawn body when it is hurt.
    void Kill() {
        auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
        player->SetStickmanDrawing(body);
        body.LoadDrawing(actors_test::FigureRecord(), false);
        player->Hurt(100, game::DamageSource::Generic);
    }
};

TEST_F(Checkpoints, TheLastCheckpointEnteredIsTheRespawnPointAndGoingBackDoesNotMoveIt) {
    Checkpoint& start = AddCheckpoint("Start", {0, 0, 0}, "PlayerSpawn");
    RespawnManager& manager = AddManager();
    Checkpoint& later = AddCheckpoint("Later", {40, 0, 0});
    world.StepFrame();
    EXPECT_EQ(manager.activeCheckpoint.get(), &start);  // the spawn's checkpoint until another one

    Enter(later);
    EXPECT_TRUE(later.activated);
    EXPECT_EQ(manager.activeCheckpoint.get(), &later);
    Enter(start);  // the spawn was never activated, so entering it does make it the point
    EXPECT_EQ(manager.activeCheckpoint.get(), &start);
    Enter(later);  // already activated: nothing changes
    EXPECT_EQ(manager.activeCheckpoint.get(), &start);
}

TEST_F(Checkpoints, ACheckpointsMessageActivatesTheNextOneInTheChain) {
    RespawnManager& manager = AddManager();
    Checkpoint& a = AddCheckpoint("A", {10, 0, 0});
    Checkpoint& b = AddCheckpoint("B", {20, 0, 0});
    Checkpoint& c = AddCheckpoint("C", {30, 0, 0});
    a.messageOnActivate = "reachedA";
    b.messageTrigger = "reachedA";
    b.messageOnActivate = "reachedB";
    // Differs from b's "reachedB" only in the case of its last letter, so a comparison that
    // ignored case would activate c and fail the test.
    c.messageTrigger = "reachedb";  // exact texts only
    world.StepFrame();
    Enter(a);
    EXPECT_TRUE(a.activated);
    EXPECT_TRUE(b.activated);
    EXPECT_FALSE(c.activated);
    // Only a was entered. Its text activates b within the same frame, and since b activates after
    // a, b ends up as the respawn point.
    EXPECT_EQ(manager.activeCheckpoint.get(), &b);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"reachedA", "reachedB"}));
}

TEST_F(Checkpoints, WithoutARespawnManagerACheckpointStillActivatesAndAnnouncesItself) {
    Checkpoint& a = AddCheckpoint("A", {10, 0, 0});
    a.messageOnActivate = "reachedA";
    world.StepFrame();
    Enter(a);
    EXPECT_TRUE(a.activated);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"reachedA"}));
}

TEST_F(Checkpoints, RespawnPutsThePlayerSevenAboveTheActiveCheckpoint) {
    // The figure saved in slot 0 is what Respawn can dress the player in. The next test leaves
    // this out and gets the reload instead.
    game::SaveGameManager::instance().SaveDrawing(actors_test::FigureRecord(), 0);
    RespawnManager& manager = AddManager();
    Checkpoint& a = AddCheckpoint("A", {10, 0, 5});
    a.changeBackgroundColor = true;
    world.StepFrame();
    Enter(a);
    Kill();
    manager.Respawn();
    EXPECT_FALSE(player->isDead);
    // The checkpoint is at (10, 0, 5) and only the height changes: 0 + 7 = 7.
    EXPECT_EQ(player->transform().position(), Vector3(10, 7, 5));
}

TEST_F(Checkpoints, ARespawnThatCannotPutOnAFigureReloadsTheLevelInsteadOfLeavingThePlayerDead) {
    RespawnManager& manager = AddManager();
    Checkpoint& a = AddCheckpoint("A", {10, 0, 5});
    // The reload is seen from outside through this fake: the heart refill being carried over once
    // is the sign that the level was started again.
    engine::FakeHeartRefill hearts{world};
    world.StepFrame();
    Enter(a);
    Kill();
    manager.Respawn();  // no stickman drawing is saved
    EXPECT_TRUE(world.log().Contains("Selected stickman data could not be loaded on respawn"));
    EXPECT_TRUE(world.log().Contains("the level is reloaded"));
    EXPECT_EQ(hearts.carried, 1);
}

TEST_F(Checkpoints, WithoutACheckpointTheLevelReloadsKeepingTheHeartRefill) {
    RespawnManager& manager = AddManager();
    engine::FakeHeartRefill hearts{world};
    world.StepFrame();
    // Stops the test if the manager has found a checkpoint, because Respawn would then not take
    // the path meant here. The player is never hurt, so the missing checkpoint alone must cause
    // the reload.
    ASSERT_EQ(manager.activeCheckpoint, nullptr);
    manager.Respawn();
    EXPECT_EQ(hearts.carried, 1);
}

}  // namespace
