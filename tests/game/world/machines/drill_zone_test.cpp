// The walls the cart bores through and the volume in front of it that hurts the player.
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/world/machines/drill_destroy_zone.hpp"
#include "game/world/machines/drill_kill_trigger.hpp"
#include "game/world/machines/drill_zone_hooks.hpp"
#include "tests/game/world/machines/mine_fixture.hpp"

namespace mine_test {
namespace {

// Counts how often a zone runs its call list. The zone knows the method just by the text "Hit", so
// RegisterEntryPoints must bind that same name; renaming one side alone would break the link.
struct Counter : engine::Component {
    int calls = 0;
    void Hit() { ++calls; }
    static void RegisterEntryPoints(engine::EntryPoints<Counter> e) { e.add("Hit", &Counter::Hit); }
};

// Stands in for the mine's bottom script and one of its bats.
struct Bottom : engine::Component, game::DrillZonePuzzle, game::DrillZoneCreature {
    bool disabled = false, creatureGone = false;
    // One component is offered under both interfaces, so a zone that looks up the puzzle and the
    // creature separately reaches the same object and both flags can be read from it.
    void OnCreate() override {
        world().providers().Offer<game::DrillZonePuzzle>(*this);
        world().providers().Offer<game::DrillZoneCreature>(*this);
    }
    void DisableForDrill() override { disabled = true; }
    void OnDrillCutscene() override { creatureGone = true; }
};

// A Mine with a tagged main camera and a counter added. Zone() overwrites whole and broken, so
// after a second call in one test they refer to the newer wall.
struct ZoneMine : Mine {
    game::MainCamera* camera = nullptr;
    engine::SceneObject* whole = nullptr;
    engine::SceneObject* broken = nullptr;
    Counter* counter = nullptr;

    ZoneMine() {
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.Add<engine::Camera>();
        camera = &cam.Add<game::MainCamera>();
        // The kinematic body lets the cart take part in trigger contacts while its own track
        // movement, not the physics, decides where it goes.
        cart->sceneObject().AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
        counter = &world.CreateObject("Counter").Add<Counter>();
        // One frame runs before a test adds its zone, so the camera and the counter are already
        // part of a running world by then.
        world.StepFrame();
    }
    // A zone round `at` with a wall of a whole piece (shown) and a broken one (hidden).
    game::DrillDestroyZone& Zone(Vector3 at, float size, float destroyTime) {
        engine::SceneObject& wall = world.CreateObject("Wall");
        whole = &world.CreateObject("Whole");
        broken = &world.CreateObject("Broken");
        // The zone is handed just the parent wall, so both pieces have to hang below it for the
        // zone to swap them.
        for (engine::SceneObject* piece : {whole, broken})
            piece->transform().SetParent(&wall.transform(), false);
        broken->SetActive(false);
        engine::SceneObject& o = world.CreateObject("Destroy Zone");
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
            // The size is the full width: 6 reaches 3 units to each side of the centre, 3 reaches
            // 1.5. Together with destroyTime it decides whether the timer or the cart's exit
            // breaks the wall.
            b.SetSize({size, 4, size});
            b.SetTrigger(true);
        });
        return o.AddWith<game::DrillDestroyZone>([&](game::DrillDestroyZone& z) {
            z.wall = wall;
            z.destroyTime = destroyTime;
            // The call goes by name to the counter, so counter->calls equals the number of times
            // the zone has run its list.
            z.callMethods.calls.push_back({engine::Ref<engine::Object>(counter), "Hit", {}});
        });
    }
};

// The timer's way to a broken wall: at drilling speed the cart is still inside the 6 unit zone
// when the 3 seconds are up.
TEST(DrillDestroyZone, TheCartDrillsSlowlyUntilTheWallBreaksAfterItsTime) {
    ZoneMine m;
    game::DrillDestroyZone& zone = m.Zone(m.straightB->center(), 6, 3);
    m.Launch();
    m.Until([&] { return m.cart->slow; });
    EXPECT_TRUE(zone.destroyingWall());
    // The drilling shake is weak but set for 10 seconds, longer than the 3 second drill, so it
    // can't fade before the stronger and shorter shake of the break (0.1 for 1 second) replaces
    // it.
    EXPECT_FLOAT_EQ(m.camera->shakeFactor, 0.05f);
    EXPECT_FLOAT_EQ(m.camera->shakeTime, 10);
    // The particles follow the slow flag one frame late, both here and after the break, so each
    // check of them needs a further step.
    m.world.StepFrame();
    EXPECT_TRUE(m.cart->drillParticlesOn());
    // Until returns the seconds it waited. The wait begins in the frame the cart turned slow, so
    // the result is the drilling time itself, with 0.05 allowed for whole frames.
    const float drilled = m.Until([&] { return zone.destroyed(); });
    EXPECT_NEAR(drilled, 3, 0.05f);
    EXPECT_FALSE(m.whole->activeSelf());
    EXPECT_TRUE(m.broken->activeSelf());
    EXPECT_FALSE(m.cart->slow);
    EXPECT_FLOAT_EQ(m.camera->shakeFactor, 0.1f);
    EXPECT_FLOAT_EQ(m.camera->shakeTime, 1);
    EXPECT_EQ(m.counter->calls, 1);
    m.world.StepFrame();
    EXPECT_FALSE(m.cart->drillParticlesOn());
}

// The other way to a broken wall: with 100 seconds on the timer and a zone just 3 wide, the cart
// is out long before the time is up, so its exit must do the breaking.
TEST(DrillDestroyZone, ACartThatLeavesFirstBreaksTheWallAtOnceAndOnlyOnce) {
    ZoneMine m;
    game::DrillDestroyZone& zone = m.Zone(m.straightA->center(), 3, 100);
    m.Launch();
    m.Until([&] { return zone.destroyingWall(); });
    m.Until([&] { return zone.destroyed(); }, 600);
    // Until can also end at its limit, so the state is checked again here instead of being taken
    // from the wait.
    EXPECT_TRUE(zone.destroyed());
    // The bound is x = 13.5. A wall that broke later, with the cart further along the track, would
    // fail here.
    EXPECT_LT(m.cart->transform().position().x, 7.5f + 6) << "broken as the cart came out";
    EXPECT_TRUE(m.broken->activeSelf());
    m.Until([&] { return !m.cart->moving; });
    m.world.StepSeconds(3);
    m.Launch();  // back through the zone: nothing more breaks
    m.Until([&] { return !m.cart->moving; });
    EXPECT_TRUE(m.broken->activeSelf());
    // The count is the real proof of a single break. The broken piece would stay shown after a
    // second break too, but the counter would read 2.
    EXPECT_EQ(m.counter->calls, 1);
}

// Runs once without and once with an object that offers the mine's interfaces. Both runs must stop
// the cart; they differ in whether the mine is switched off or a message is logged.
TEST(DrillDestroyZone, TheCutsceneSwitchesTheMineOffOrSaysThereIsNoneAndADestroyingZoneStopsTheCart) {
    for (const bool withBottom : {false, true}) {
        ZoneMine m;
        Bottom* bottom = withBottom ? &m.world.CreateObject("Bottom").Add<Bottom>() : nullptr;
        engine::SceneObject& scene = m.world.CreateObject("Way Out");
        game::Cutscene& cutscene = scene.Add<game::Cutscene>();
        game::DrillDestroyZone& zone = m.Zone(m.straightA->center(), 3, 100);
        // These fields are set after the zone was added but before the cart is launched, so they
        // are in place when it enters.
        zone.playOnEnter = cutscene;
        zone.destroyDrill = true;
        m.world.StepFrame();
        m.Launch();
        m.Until([&] { return m.cart->slow; });
        EXPECT_TRUE(m.cart->destroying);
        // The two sides are opposites: without a Bottom the message must be in the log, with one
        // it must be absent.
        EXPECT_EQ(m.world.log().Contains("No puzzle controller found!!!"), !withBottom);
        if (bottom) EXPECT_TRUE(bottom->disabled && bottom->creatureGone);
        // At a fifth of the speed for 2 s, then it stops for good.
        const float stopped = m.Until([&] { return m.cart->stuck; });
        // Two seconds is far below the zone's 100, so the stop comes from destroyDrill and not
        // from the wall giving way.
        EXPECT_NEAR(stopped, 2, 0.05f);
        EXPECT_FALSE(m.cart->moving);
        EXPECT_TRUE(m.cartAnim->GetTrigger("PowerOff"));
        EXPECT_FALSE(m.cart->stuckParticlesOn()) << "no dust on a cart being destroyed";
        // The animator's slower speed is read one frame after the cart has become stuck.
        m.world.StepFrame();
        EXPECT_FLOAT_EQ(m.cartAnim->speed, 0.3f);
    }
}

// Puts a player inside a cart's kill trigger from the start and leaves both in place. Contact is
// therefore constant, and whether damage falls depends on the cart's flags, which the test sets by
// hand.
class KillTrigger : public ::testing::Test {
protected:
    engine::TestWorld world;
    DrillCart* cart = nullptr;
    game::DrillKillTrigger* trigger = nullptr;
    game::Player* player = nullptr;

    KillTrigger() {
        // The save state outlives a single world, so it is reset before the player is made and
        // again in the destructor. Otherwise health or progress could leak into or out of this
        // test.
        game::SaveGameManager::ResetForTests();
        engine::SceneObject& c = world.CreateObject("Cart");
        c.tag = DrillCart::kTag;
        cart = &c.Add<DrillCart>();
        engine::SceneObject& t = world.CreateObject("Kill Trigger");
        // As a child without an offset, the trigger sits on the cart's origin, where the player
        // also stands. The box reaches 2 units each way, more than the capsule's radius of 0.5 and
        // height of 2.
        t.transform().SetParent(&c.transform(), false);
        t.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 4, 4});
            b.SetTrigger(true);
        });
        trigger =
            &t.AddWith<game::DrillKillTrigger>([&](game::DrillKillTrigger& k) { k.cartParent = *cart; });
        engine::SceneObject& p = world.CreateObject("Player");
        p.tag = game::TagConstants::Player;
        p.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        p.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& k) {
            k.SetRadius(0.5f);
            k.SetHeight(2);
        });
        player = &p.Add<game::Player>();
        world.StepFrames(2, 0.02f);
        // Gravity is switched off once more after the player's first two frames, this time through
        // the player's own pointer. A falling player would drop out of the box and the later
        // health checks would mean nothing.
        player->rigidbody->SetUseGravity(false);
    }
    ~KillTrigger() override { game::SaveGameManager::ResetForTests(); }
};

TEST_F(KillTrigger, ItHurtsThePlayerByTwoOnlyWhileTheCartMoves) {
    // A cart running in place: a piece under it and a move that lasts far longer than the test.
    cart->currentTrack = &world.CreateObject("Rail").Add<TrackPiece>();
    // The test steps 16 frames of 0.02 seconds after this, about a third of a second, so a 1000
    // second move can't finish and clear the moving flag by itself.
    cart->moveTime = 1000;
    world.StepFrames(5, 0.02f);
    EXPECT_FALSE(trigger->collider->enabled());
    EXPECT_EQ(player->health, 3) << "a cart standing still";
    cart->moving = true;
    cart->stuck = true;
    world.StepFrames(5, 0.02f);
    // The collider follows moving alone, so it is on for a stuck cart. The health check after it
    // shows that being stuck blocks the damage separately.
    EXPECT_TRUE(trigger->collider->enabled());
    EXPECT_EQ(player->health, 3) << "a stuck cart";
    cart->stuck = false;
    world.StepFrames(5, 0.02f);
    // Health goes from 3 to 1 although the contact lasts five frames: one hit of two, not one per
    // frame.
    EXPECT_EQ(player->health, 1);
    cart->moving = false;
    // A single frame is enough for the trigger to notice that the cart has stopped and switch its
    // collider off.
    world.StepFrame(0.02f);
    EXPECT_FALSE(trigger->collider->enabled());
}

}  // namespace
}  // namespace mine_test
