// Chests, plank barriers, the miner's wall, heart fountains and floors that give way.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/world/breakables/battery_chest.hpp"
#include "game/world/breakables/destructible_floor.hpp"
#include "game/world/breakables/heart_fountain.hpp"
#include "game/world/breakables/interactable_barrier.hpp"
#include "game/world/breakables/interactable_miner.hpp"
#include "game/world/breakables/toy_chest.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/core/puzzle_completion.hpp"
#include "tests/game/world/breakables/breakables_fixture.hpp"
#include "tests/game/world/collectibles/collectible_fixture.hpp"

namespace {

using breakables_test::Breakables;
using game::ToolType;

// --- barriers -----------------------------------------------------------------------------------

TEST_F(Breakables, ABarrierOfThreeTakesThreeHitsWhateverThePowerLastPlankFirst) {
    // No animator of its own, so the three planks hold the only ones under the barrier.
    auto& object = Body("Barrier", {0, 0, 0}, false);
    std::vector<engine::Animator*> planks;
    for (const char* name : {"Plank0", "Plank1", "Plank2"}) planks.push_back(&Animated(object, name));
    engine::Ref<game::InteractableBarrier> barrier =
        &object.AddWith<game::InteractableBarrier>([&](game::InteractableBarrier& b) {
            b.supportedToolTypes = {ToolType::Sword, ToolType::Pickaxe};
            for (auto* plank : planks) b.breakables.emplace_back(plank);
            b.impactSounds = {Clip("crack0"), Clip("crack1")};  // one short: plank 2 breaks silently
        });
    world.StepFrame();
    EXPECT_EQ(barrier->piecesLeft(), 3);

    // If power counted, 6 would break several planks at once and 0.2 perhaps none. Each hit must
    // take exactly one.
    const float powers[] = {6, 0.2f, 3};
    std::vector<int> brokenOrder;
    for (float power : powers) {
        Hit(*barrier, ToolType::Pickaxe, power);
        // The triggers are cleared after each hit, so a plank is noted only for the hit that broke
        // it, and two planks broken by one hit would both be listed.
        for (int i = 0; i < 3; ++i) {
            if (planks[i]->GetTrigger("Break")) {
                brokenOrder.push_back(i);
                planks[i]->ResetTrigger("Break");
            }
        }
        if (barrier->piecesLeft() > 0) EXPECT_FALSE(barrier->dead);
    }
    EXPECT_EQ(brokenOrder, (std::vector<int>{2, 1, 0}));
    // Sounds go with planks by index. Plank 2 breaks first and has none, then plank 1 plays crack1
    // and plank 0 plays crack0.
    EXPECT_EQ(Played(), (std::vector<std::string>{"crack1", "crack0"}));
    world.StepFrame();
    EXPECT_TRUE(barrier->dead);
    // The broken barrier stays for about a second: it is still there after 0.9 and gone by 1.05,
    // so it has to be held by a Ref.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(barrier);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(barrier);
}

// --- chests -------------------------------------------------------------------------------------

TEST_F(Breakables, AToyChestOpensOnceShowsItsPieceLaterAndOffersItsDrawing) {
    // Stands in for the screen and notes each drawing offered in secrets; it has to be in place
    // before the chest opens.
    engine::FakeWorldScreen screen(world);
    auto& piece = world.CreateObject("Piece");
    piece.SetActive(false);
    auto& object = Body("ToyChest");
    auto& chest = object.AddWith<game::ToyChest>([&](game::ToyChest& c) {
        c.supportedToolTypes = {ToolType::None};
        c.puzzlePiece = &piece;
        c.rewardDrawing = "Drawing Data/SecretStickman";
        c.interactClip = Clip("open");
    });
    world.StepFrame();
    Hit(chest, ToolType::None);
    EXPECT_TRUE(chest.opened());
    EXPECT_EQ(screen.secrets, std::vector<std::string>{"Drawing Data/SecretStickman"});
    // The piece waits for the lid: hidden at 1.4 seconds after the opening, shown by 1.55.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(piece.activeSelf());
    world.StepSeconds(0.15f);
    EXPECT_TRUE(piece.activeSelf());

    Hit(chest, ToolType::None);  // opened: nothing at all, not even the sound
    world.StepFrame();
    EXPECT_EQ(screen.secrets.size(), 1u);
    EXPECT_EQ(Played(), std::vector<std::string>{"open"});
}

TEST_F(Breakables, ABatteryChestThrowsItsBatteryBackAlongLocalZWithOrWithoutItsSound) {
    // The run with the sound has to come first. The log keeps its entries, so after a run without
    // the sound the warning would be found in the other one too.
    for (bool withSound : {true, false}) {
        SCOPED_TRACE(withSound);
        auto& object = Body("BatteryChest");
        // A quarter turn makes local and world z differ, so a throw along world z would miss the
        // landing point checked below.
        object.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
        auto& boundsObject = world.CreateObject("Bounds");
        boundsObject.transform().SetParent(&object.transform(), false);
        auto& box =
            boundsObject.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        // The chest is not handed this box. It has to find the bounds beneath it and switch their
        // collider off when it opens.
        boundsObject.Add<game::InteractableBounds>();
        auto& battery = world.CreateObject("Battery");
        battery.transform().SetParent(&object.transform(), false);
        // The throw goes five units back along local z, from (1, 0, 2) to (1, 0, -3), with x and y
        // ending where they began.
        battery.transform().SetLocalPosition({1, 0, 2});
        battery.SetActive(false);
        auto& chest = object.AddWith<game::BatteryChest>([&](game::BatteryChest& c) {
            c.supportedToolTypes = {ToolType::None};
            c.battery = &battery.transform();
            if (withSound) c.batteryAppearSound = Clip("battery");
        });
        world.StepFrame();
        Hit(chest, ToolType::None);
        EXPECT_TRUE(chest.animsActive());
        EXPECT_FALSE(box.enabled());
        EXPECT_TRUE(object.transform().GetComponentInChildren<engine::Animator>()->GetTrigger("Open"));
        // Counted from the hit: hidden at 0.45 seconds, shown by 0.55, above a height of 2 at 0.75
        // and landed by 1.10.
        world.StepSeconds(0.45f);
        EXPECT_FALSE(battery.activeSelf());
        world.StepSeconds(0.1f);
        EXPECT_TRUE(battery.activeSelf());
        EXPECT_EQ(world.log().Contains("Chest is missing battery appear sound!"), !withSound);
        world.StepSeconds(0.2f);
        EXPECT_GT(battery.transform().localPosition().y, 2);  // in the air
        world.StepSeconds(0.35f);
        EXPECT_LT(engine::Distance(battery.transform().localPosition(), engine::Vector3(1, 0, -3)), 1e-3f);
    }
}

// --- the miner's wall ---------------------------------------------------------------------------

class MinerWall : public Breakables {
protected:
    game::NPC* miner = nullptr;
    game::InteractableMiner* wall = nullptr;
    engine::ParticleSystem* chips = nullptr;
    engine::SceneObject *rubble = nullptr, *dust = nullptr, *blocker = nullptr;

    MinerWall() {
        auto& minerObject = world.CreateObject("Miner");
        minerObject.SetActive(false);
        minerObject.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        miner = &minerObject.Add<game::NPC>();
        chips = &world.CreateObject("Chips").Add<engine::ParticleSystem>();
        rubble = &world.CreateObject("Rubble");
        blocker = &world.CreateObject("Blocker");
        dust = &world.CreateObject("Dust");
        // Inactive at first, so that seeing it active shows that the wall broke.
        dust->SetActive(false);
        auto& object = Body("Wall");
        wall = &object.AddWith<game::InteractableMiner>([&](game::InteractableMiner& w) {
            w.supportedToolTypes = {ToolType::Pickaxe};
            w.miner = miner;
            w.chopParticles = {chips};
            w.particlesOnDestroy = dust;
            // The two lists end differently: rubble is destroyed for good, while the blocker is
            // only switched off and can still be looked at afterwards.
            w.destroyObjects = {rubble};
            w.disableObjects = {blocker};
            // Three different clips, so that the names played tell which way each hit went.
            w.interactClip = Clip("chop");
            w.interactFailClip = Clip("clunk");
            w.deathClip = Clip("crash");
        });
        world.StepFrame();
    }
};

TEST_F(MinerWall, ThePlayersStrikeOnlyClunksWhileTheMinerIdlesAndBreaksItWhileHeChops) {
    miner->currentAction = game::StickmanAction::Idle;
    Hit(*wall, ToolType::Pickaxe, 6);
    EXPECT_FALSE(wall->dead);
    // The fixture sets no maxHealth, so 6 is the wall's own full health. A strike of power 6 would
    // have used it all up, had it counted.
    EXPECT_FLOAT_EQ(wall->hp(), 6);
    EXPECT_EQ(Played(), std::vector<std::string>{"clunk"});

    // Passing the miner as the actor marks the hit as his own. It plays the chop and throws chips
    // but does not break the wall.
    Hit(*wall, ToolType::Pickaxe, 1, miner);  // his own hits throw chips
    EXPECT_TRUE(chips->isPlaying());
    EXPECT_FALSE(wall->dead);

    miner->currentAction = game::StickmanAction::Chopping;
    engine::Ref<engine::SceneObject> rubbleRef = rubble;
    // 0.1 is far below the health that is left. The wall breaks because the miner is chopping, not
    // because of the damage, and it does so within the frame of the hit.
    Hit(*wall, ToolType::Pickaxe, 0.1f);
    EXPECT_TRUE(wall->dead);
    EXPECT_FALSE(wall->enableInteraction);
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_FALSE(blocker->activeSelf());
    // The list is emptied in the frame of the break, while the rubble itself is checked one frame
    // later through its Ref.
    EXPECT_TRUE(wall->destroyObjects.empty());
    world.StepFrame();
    EXPECT_FALSE(rubbleRef);
    // One sound per hit: the refused strike, the miner's own and the breaking one, which plays the
    // crash alone without a chop before it.
    EXPECT_EQ(Played(), (std::vector<std::string>{"clunk", "chop", "crash"}));
}

TEST_F(MinerWall, ItBreaksOnceEvenWhenTheTestFlagFollowsABreak) {
    miner->currentAction = game::StickmanAction::Chopping;
    Hit(*wall, ToolType::Pickaxe);
    ASSERT_TRUE(wall->dead);
    // Put back by hand, so that a second break would show by switching it on again.
    dust->SetActive(false);
    wall->testTrigger = true;
    world.StepFrame();
    // The flag is used up even though the wall is already broken, so it does not stay set and ask
    // again each frame.
    EXPECT_FALSE(wall->testTrigger);
    EXPECT_FALSE(dust->activeSelf());  // the second break did not run
    EXPECT_EQ(Played(), std::vector<std::string>{"crash"});
}

// --- heart fountains ----------------------------------------------------------------------------

struct FakeCompletion : engine::Component, game::PuzzleCompletion {
    bool done = false;
    int completed = 0;
    // A disabled marker reports that nothing was done, whatever the flag says.
    bool AlreadyCompleted() const override { return enabled() && done; }
    void Complete() override {
        // Counted, so that recording the same break twice would show.
        ++completed;
        done = true;
    }
};

class Fountains : public Breakables {
protected:
    // These three point into the fountain built last; another call to Fountain overwrites them.
    engine::SceneObject* crystal = nullptr;
    engine::BoxCollider* base = nullptr;
    engine::BoxCollider* statue = nullptr;

    // Gives back a Ref because a fountain that was already done removes itself in the frame
    // stepped here. The caller has to check it before use.
    engine::Ref<game::HeartFountain> Fountain(bool withCompletion, bool alreadyDone = false) {
        auto& object = Body("Fountain");
        if (withCompletion) {
            auto& completion = world.CreateObject("Completion").Add<FakeCompletion>();
            // Set before the frame below, in which the fountain starts and looks at its marker.
            completion.done = alreadyDone;
            completion.transform().SetParent(&object.transform(), false);
        }
        // The statue's collider sits on the fountain itself and the base's on a child. Breaking
        // must switch off the first and leave the second, which it can tell apart only through
        // statueBaseCollider.
        statue = &object.Add<engine::BoxCollider>();
        auto& baseObject = world.CreateObject("Base");
        baseObject.transform().SetParent(&object.transform(), false);
        base = &baseObject.Add<engine::BoxCollider>();
        crystal = &world.CreateObject("HeartCrystal");
        crystal->transform().SetParent(&object.transform(), false);
        crystal->transform().SetLocalPosition({1, 0.5f, 2});
        crystal->SetActive(false);
        auto& fountain = object.AddWith<game::HeartFountain>([&](game::HeartFountain& f) {
            f.supportedToolTypes = {ToolType::Pickaxe};
            f.heartCrystal = crystal;
            f.statueBaseCollider = base;
        });
        engine::Ref<game::HeartFountain> ref = &fountain;
        world.StepFrame();
        return ref;
    }
    FakeCompletion* Completion(game::HeartFountain& f) {
        return f.transform().GetComponentInChildren<FakeCompletion>(true);
    }
};

TEST_F(Fountains, BelowFifteenPercentItBreaksItsCrystalRisesAndTheBreakIsRecordedAtOnce) {
    engine::Ref<game::HeartFountain> fountain = Fountain(true);
    ASSERT_TRUE(fountain);
    engine::Animator* look = fountain->transform().GetComponentInChildren<engine::Animator>();
    Hit(*fountain, ToolType::Pickaxe, 3);
    EXPECT_TRUE(fountain->animsActive());
    // 3 of 6 points are left, and the animator is given the share and not the points: 3 / 6 = 0.5.
    EXPECT_FLOAT_EQ(look->GetFloat("HP"), 0.5f);
    EXPECT_TRUE(look->GetTrigger("Hit"));
    Hit(*fountain, ToolType::Pickaxe, 2.2f);  // 0.8 of 6 left, under 15 %: broken
    // 6 - 3 - 2.2 = 0.8, and 0.8 / 6 is about 13 percent. Under the limit the rest is dropped, so
    // health reads 0 and not 0.8.
    EXPECT_FLOAT_EQ(fountain->hp(), 0);
    EXPECT_FLOAT_EQ(look->GetFloat("HP"), 0);
    world.StepFrame();
    ASSERT_TRUE(fountain->dead);
    // Recorded in the death frame, while the crystal has yet to rise, so the record does not
    // depend on the rise being finished.
    EXPECT_EQ(Completion(*fountain)->completed, 1);
    EXPECT_TRUE(look->GetBool("Dead"));
    EXPECT_FALSE(statue->enabled());
    EXPECT_TRUE(base->enabled());
    EXPECT_TRUE(crystal->activeSelf());
    world.StepSeconds(0.25f);
    // The crystal climbs from its own local height of 0.5 to 4.44. It is between the two after
    // 0.25 seconds and at rest by 0.55, with x and z unchanged.
    EXPECT_GT(crystal->transform().localPosition().y, 1);
    EXPECT_LT(crystal->transform().localPosition().y, 4.4f);
    world.StepSeconds(0.3f);
    EXPECT_LT(engine::Distance(crystal->transform().localPosition(), engine::Vector3(1, 4.44f, 2)), 1e-4f);
}

TEST_F(Fountains, ADoneFountainGoesAndOneWithoutItsMarkerLogsAndRecordsNothing) {
    // The Ref is already empty: the fountain went in its first frame.
    EXPECT_FALSE(Fountain(true, true));

    engine::Ref<game::HeartFountain> bare = Fountain(false);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(world.log().Contains("has no completion marker"));
    Hit(*bare, ToolType::Pickaxe, 6);
    world.StepFrame();
    EXPECT_TRUE(bare->dead);
    // The missing marker costs only the record; the fountain still breaks and shows its crystal.
    EXPECT_TRUE(crystal->activeSelf());
    EXPECT_TRUE(world.log().Contains("nothing recorded"));
}

// --- floors -------------------------------------------------------------------------------------

TEST_F(Breakables, AFloorGivesWayOnceUnderTheFirstThingToLandOnIt) {
    auto& object = Body("Floor", {0, 0, 0}, false);
    auto& trigger = object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize({4, 1, 4});
    });
    auto& model = world.CreateObject("Model");
    auto& hole = world.CreateObject("Hole");
    auto& dust = world.CreateObject("Dust");
    // The hole and the dust start inactive and the model active, so the break has to turn all
    // three round.
    hole.SetActive(false);
    dust.SetActive(false);
    auto& floor = object.AddWith<game::DestructibleFloor>([&](game::DestructibleFloor& f) {
        f.trigger = &trigger;
        f.floorModel = &model;
        f.holeCollision = &hole;
        f.particles = &dust;
        f.breakSound = Clip("crumble");
    });
    world.StepFrame();
    // Both rocks lie inside the 4 by 4 trigger at the same time. The second one must not break the
    // floor again, which the single crumble below shows.
    for (float x : {0.5f, -0.5f}) {
        auto& rock = world.CreateObject("Rock");
        rock.transform().SetPosition({x, 0, 0});
        // Without gravity they stay where they are put, inside the trigger.
        rock.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        rock.Add<engine::SphereCollider>();
    }
    // The floor destroys its dust after a while, so the later check needs a Ref; within five
    // seconds it has gone empty.
    engine::Ref<engine::SceneObject> dustRef = &dust;
    world.StepSeconds(0.1f);
    EXPECT_TRUE(floor.broken());
    EXPECT_FALSE(trigger.enabled());
    EXPECT_FALSE(model.activeSelf());
    EXPECT_TRUE(hole.activeSelf());
    EXPECT_TRUE(dust.activeSelf());
    EXPECT_EQ(Played(), std::vector<std::string>{"crumble"});
    world.StepSeconds(5);
    EXPECT_FALSE(dustRef);
}

}  // namespace
