// "Level 3"'s lifts and rides read from its file: the wired gear box powers the first elevator,
// which carries the player down to the lower gallery; the lift line loops its carts, the crate drops
// onto the plate and lowers the bridge, the teleporter carries the player to the far gallery, the
// waterfall slide takes it down to the pool and the final elevator's ride up ends in the pipe ride,
// where the chapter's page fragments sink to the player.
#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/collectibles/page_fragments.hpp"
#include "game/world/machines/elevator.hpp"
#include "game/world/machines/lift_zone.hpp"
#include "game/world/machines/mechanical_bridge.hpp"
#include "game/world/machines/pressure_plate.hpp"
#include "game/world/rides/pipe_inside.hpp"
#include "game/world/rides/teleporter.hpp"
#include "game/world/rides/waterfall_slide_point.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct LevelThreeLifts : ::testing::Test {
    engine::TestWorld world;
    LevelThreeLifts() {
        game::SaveGameManager::ResetForTests();  // the pages' pick-up saves; the next test starts clean
        content::RegisterAll(world);
        EXPECT_TRUE(world.scenes().LoadScene("Level 3"));
        world.StepFrames(2);
        world.time().timeScale = 1;  // the first-stickman drawing screen stops time; play on
    }
    ~LevelThreeLifts() override { game::SaveGameManager::ResetForTests(); }
    template <class T>
    T* At(const std::string& path) {
        engine::SceneObject* o = world.Find("Lifts/" + path);
        return o ? o->Get<T>() : nullptr;
    }
    game::Player& player() { return *game::Player::instance; }
    engine::Vector3 PlayerAt() { return player().transform().position(); }
};

TEST_F(LevelThreeLifts, TheWiredElevatorTakesThePlayerDownToTheLowerGallery) {
    auto* elevator = At<game::Elevator>("Elevator");
    ASSERT_NE(elevator, nullptr);
    world.StepFrames(10);
    EXPECT_TRUE(elevator->Powered) << "the pre-laid wire powers the gear box";
    EXPECT_TRUE(elevator->HasAscended);
    player().PlaceAt(elevator->platform()->position() + engine::Vector3(0, 1, 0));
    elevator->playerTrigger()->SetPlayerIsPresent(true);
    world.StepFrame();
    EXPECT_TRUE(elevator->HasDescended);
    world.StepSeconds(3.5f);
    EXPECT_FALSE(elevator->playerAttached()) << "let off at the bottom";
    EXPECT_NEAR(elevator->platform()->position().y, -16, 0.05f);
    EXPECT_LT(PlayerAt().y, -10);
}

TEST_F(LevelThreeLifts, TheLiftLoopsAndTheCrateLowersTheBridge) {
    auto* zone = At<game::LiftZone>("Lift Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->liftCarts.size(), 3u);
    world.StepSeconds(3);
    EXPECT_FALSE(zone->moving) << "the first stop";
    auto* plate = At<game::PressurePlate>("Plate");
    auto* bridge = At<game::MechanicalBridge>("Bridge");
    ASSERT_TRUE(plate && bridge);
    EXPECT_TRUE(plate->activated) << "the crate came down on it";
    EXPECT_TRUE(bridge->on());
    EXPECT_EQ(world.Find("Lifts/Bridge/Gap"), nullptr) << "the gap's blocker is out of the way";
}

TEST_F(LevelThreeLifts, TheChainHandsThePlayerToThePoolsShaftBehindAFade) {
    auto* top = At<game::Elevator>("Chain Top");
    auto* bottom = At<game::Elevator>("Chain Bottom");
    ASSERT_TRUE(top && bottom);
    player().PlaceAt(top->platform()->position() + engine::Vector3(0, 1, 0));
    top->playerTrigger()->SetPlayerIsPresent(true);
    world.StepFrame();
    ASSERT_TRUE(top->HasDescended);
    world.StepSeconds(2.5f);
    EXPECT_TRUE(top->disabled) << "handed on";
    EXPECT_TRUE(bottom->HasDescended);
    world.StepSeconds(3.5f);
    EXPECT_FALSE(bottom->playerAttached());
    EXPECT_TRUE(player().rigidbody->useGravity()) << "the last of the chain gives the physics back";
    EXPECT_LT(PlayerAt().y, -20) << "down at the pool";
    EXPECT_NEAR(PlayerAt().x, 296, 3);
}

TEST_F(LevelThreeLifts, TheTeleporterTheSlideAndTheFinalElevatorEndInThePipeRide) {
    auto* teleporter = At<game::Teleporter>("Teleporter");
    ASSERT_NE(teleporter, nullptr);
    player().PlaceAt({223, -15, 6});
    world.StepFrames(3);
    EXPECT_NEAR(PlayerAt().x, 250, 0.5f) << "carried to the far gallery";

    player().PlaceAt({280, -15, 6});
    world.StepFrames(2);
    auto* slide = world.FindObjectOfType<game::WaterfallSlidePoint>(true);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->sceneObject().activeSelf()) << "the fall's lip takes the player";
    world.StepSeconds(4);  // 2.5 s down the fall, then the drop to the pool's floor
    EXPECT_LT(PlayerAt().y, -24) << "down in the pool, 14 below the gallery";
    EXPECT_GT(PlayerAt().y, -30) << "standing on the pool's floor, not falling";
    EXPECT_GT(PlayerAt().x, 282) << "carried out past the lip";
    EXPECT_LT(PlayerAt().x, 318) << "and no further than the pool";

    auto* final = At<game::Elevator>("Final Elevator");
    auto* pipe = At<game::PipeInside>("Pipe Ride/Pipe");
    ASSERT_TRUE(final && pipe);
    player().PlaceAt(final->platform()->position() + engine::Vector3(0, 1, 0));
    final->playerTrigger()->SetPlayerIsPresent(true);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(final->finalAscentDone());
    world.StepSeconds(4);  // the last ride runs at three quarters of its speed
    EXPECT_FALSE(pipe->disabled) << "the last ride drops the player into the pipe";
    EXPECT_LT(PlayerAt().y, -150);
    engine::Ref<game::PageFragments> pages = At<game::PageFragments>("Pipe Ride/Page Fragments");
    ASSERT_TRUE(pages);
    const float high = pages->transform().position().y;
    world.StepSeconds(5);
    ASSERT_TRUE(pages);
    EXPECT_LT(pages->transform().position().y, high) << "the pages sink toward the player";
    world.StepSeconds(30);
    EXPECT_TRUE(!pages || pages->pickedUp) << "and are picked up";
}

}  // namespace
