// The mimic door's tendrils, the castle gate's hint, the metal bar gate's travel and the rib gate's
// crumble.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/world/doors/castle_gate.hpp"
#include "game/world/doors/metal_bar_gate.hpp"
#include "game/world/doors/mimic_door.hpp"
#include "game/world/doors/rib_gate.hpp"
#include "game/world/doors/tendril_strike.hpp"
#include "tests/game/world/doors/door_fixture.hpp"

namespace {

using doors_test::Controller;
using doors_test::Doors;
using game::MimicDoor;
using game::OlvexColor;
using game::ToolType;

// Only the mimic door gets a shared builder, because more than one test needs it; the other gates
// are put together inside their own tests.
class Gates : public Doors {
protected:
    // A mimic door turned by `yaw` with its tendrils, their trigger and their damage volume hidden.
    MimicDoor& Mimic(float yaw = 0) {
        return Make<MimicDoor>(
            OlvexColor::None, {0, 0, 0}, [&](MimicDoor& door, engine::SceneObject& object) {
                // The yaw is set during setup, not after Make, because the tendrils' angles are
                // read straight after Make with no frame in between.
                object.transform().SetLocalEulerAngles({0, yaw, 0});
                // Reach and Hurt hang below this object but carry their own active flags, so the
                // tests check them apart from the tendrils.
                auto& tendrils = Child(object, "Tendrils", false);
                // The names listed here are triggers; the castle gate's test passes a second list,
                // whose names are states.
                door.mimicTendrils = &tendrils.Add<engine::Animator>(Controller({"Show", "Hide"}));
                tendrils.Add<game::TendrilStrike>();
                auto& reach = Child(tendrils, "Reach", false);
                reach.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
                door.tendrilTrigger = &reach.Add<game::PlayerTrigger>();
                auto& hurt = Child(tendrils, "Hurt", false);
                hurt.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
                door.tendrilDamage = &hurt.Add<game::DamagePlayerTrigger>();
                // The clip's name is what Heard() reports, so the test can tell that the hiding
                // sound played.
                door.tendrilHide = engine::AudioClip::Tone("hide", 330, 0.1f);
            });
    }
    static bool Out(MimicDoor& door) { return door.mimicTendrils->sceneObject().activeSelf(); }
};

TEST_F(Gates, TheTendrilsLieAlongTheDoorsWall) {
    struct Case {
        float yaw;
        engine::Vector3 euler;
    };
    // Yaws 0 and 180 expect a pitch of 90, yaws 90 and 270 a pitch of 0. The last two cases probe
    // the choice between them: 0.6 degrees still counts as 0, while 45 sides with 90.
    for (const Case c : {Case{0, {90, 90, 0}}, Case{180, {90, 90, 0}}, Case{90, {0, 90, 0}},
                         Case{270, {0, 90, 0}}, Case{0.6f, {90, 90, 0}}, Case{45, {0, 90, 0}}}) {
        SCOPED_TRACE(c.yaw);
        // The doors of earlier cases stay in the same world, which does not matter here because no
        // frame runs and each check reads the door just made.
        MimicDoor& door = Mimic(c.yaw);
        // These angles are relative to the door, so its own yaw is not part of them.
        const engine::Vector3 e = door.mimicTendrils->transform().localEulerAngles();
        EXPECT_NEAR(e.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(e.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(e.z, c.euler.z, 1e-3f);
    }
}

// Opened and left at once, the door holds 5 s, hides in 1.5 s, closes and opens again bare-handed.
TEST_F(Gates, AMimicDoorHoldsFiveSecondsHidesAndCanBeOpenedAgain) {
    MimicDoor& door = Mimic();
    world.StepFrame();
    EXPECT_FALSE(Out(door));
    door.Interact(ToolType::None, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_TRUE(door.open);
    EXPECT_TRUE(Out(door));
    EXPECT_TRUE(door.mimicTendrils->GetTrigger("Show"));
    EXPECT_TRUE(door.tendrilDamage->sceneObject().activeSelf());
    EXPECT_TRUE(door.tendrilTrigger->playerIsPresent());  // counted as occupied until told otherwise
    EXPECT_EQ(door.tendrilDamage->damage, 1);             // the tendrils' strike

    // No player body is made here, so leaving is told by hand; without this the door would be held
    // open, as the next test shows.
    door.tendrilTrigger->SetPlayerIsPresent(false);  // the player leaves at once
    // Counted from the leaving, 4.9 s is just short of the hold and 5.1 s just past it.
    world.StepSeconds(4.9f);
    EXPECT_FALSE(door.hiding());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(door.hiding());
    EXPECT_TRUE(door.mimicTendrils->GetTrigger("Hide"));
    EXPECT_EQ(Heard().back(), "hide");
    // Hiding began near 5.0 s and lasts 1.5 s, so it ends around 6.5 s: this step must still find
    // the door open, and the next one, at 6.65 s, must find it closed.
    world.StepSeconds(1.4f);
    EXPECT_TRUE(door.open);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(door.open);
    EXPECT_FALSE(door.hiding());
    EXPECT_FALSE(Out(door));
    // The two volumes are switched off by their own flags too, not merely hidden along with their
    // parent.
    EXPECT_FALSE(door.tendrilDamage->sceneObject().activeSelf());
    EXPECT_FALSE(door.tendrilTrigger->sceneObject().activeSelf());
    EXPECT_TRUE(door.enableInteraction);

    // A second round works only if the first one left the door ready to take a hit again.
    door.Interact(ToolType::None, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_TRUE(door.open);
    EXPECT_TRUE(Out(door));
}

TEST_F(Gates, AMimicDoorStaysOpenWhileThePlayerStandsInTheTendrils) {
    MimicDoor& door = Mimic();
    world.StepFrame();
    // Opening directly leaves out the tool check and the pending hit, which are not what is tested
    // here.
    door.Open();
    // Hold and hiding together take 6.5 s, so a door that ignored the player would be closed by
    // now.
    world.StepSeconds(8);
    EXPECT_TRUE(door.open);
    EXPECT_FALSE(door.hiding());
    door.tendrilTrigger->SetPlayerIsPresent(false);
    // The 5 s hold ran out long ago, so one frame is enough to start hiding; leaving does not
    // begin a new hold.
    world.StepFrame();
    EXPECT_TRUE(door.hiding());
}

TEST_F(Gates, TheCastleGateOpensForItsToolAndHintsWhenRefused) {
    auto& object = world.CreateObject("Gate");
    auto& animator = object.Add<engine::Animator>(Controller({}, {"Open"}));
    auto& collider = object.Add<engine::BoxCollider>();
    auto& bubbleObject = world.CreateObject("Hint");
    auto& hint = Child(bubbleObject, "Frown").Add<game::SpeechBubbleAnimation>();
    auto& bubble = bubbleObject.AddWith<game::SpeechBubble>(
        [&](game::SpeechBubble& b) { b.speechAnimations = {&hint}; });
    auto& gate = object.AddWith<game::CastleGate>([&](game::CastleGate& g) {
        g.supportedToolTypes = {ToolType::Pickaxe};
        g.hintSpeechBubble = &bubble;
    });
    world.StepFrame();

    gate.Interact(ToolType::Sword, 1, OlvexColor::None, nullptr);
    EXPECT_TRUE(bubble.hideOnComplete);
    EXPECT_EQ(bubble.currentSpeechAnimation.get(), &hint);
    // The frame gives a wrongly accepted hit time to act before the collider is checked.
    world.StepFrame();
    EXPECT_TRUE(collider.enabled());

    gate.Interact(ToolType::Pickaxe, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_FALSE(collider.enabled());
    // The collider goes first; the animator is checked a frame later, when it has reached its
    // state.
    world.StepFrame();
    EXPECT_TRUE(animator.IsInState(0, "Open"));

    // Without a bubble a refused tool changes nothing.
    auto& bare = world.CreateObject("Gate2").AddWith<game::CastleGate>(
        [](game::CastleGate& g) { g.supportedToolTypes = {ToolType::Pickaxe}; });
    bare.Interact(ToolType::Key, 1, OlvexColor::None, nullptr);
    // No frame is needed, because whether a hit is pending is settled inside the call.
    EXPECT_FALSE(bare.interactionPending());
}

TEST_F(Gates, TheBarGateLowersInTwoPointThreeFiveSecondsAndReversesWhereItIs) {
    auto& object = world.CreateObject("Bars");
    auto& gate = object.AddWith<game::MetalBarGate>([](game::MetalBarGate& g) {
        g.lower = engine::AudioClip::Tone("lower", 200, 0.5f);
        g.raise = engine::AudioClip::Tone("raise", 250, 0.5f);
    });
    // The test adds no audio source, so the gate has to provide its own by the time AddWith
    // returns.
    ASSERT_TRUE(gate.audioSource);
    EXPECT_TRUE(gate.audioSource->loop);
    EXPECT_FLOAT_EQ(gate.audioSource->spatialBlend, 0.88f);
    EXPECT_FLOAT_EQ(gate.audioSource->minDistance, 30);
    EXPECT_FLOAT_EQ(gate.audioSource->maxDistance, 100);

    gate.Lower();
    EXPECT_TRUE(gate.audioSource->isPlaying());
    EXPECT_EQ(gate.audioSource->clip->name, "lower");
    // The gate travels 5 units per second, so 11.75 units take 2.35 s; after 2.3 s it is near
    // -11.5.
    world.StepSeconds(2.3f);
    EXPECT_GT(object.transform().position().y, -11.75f);
    world.StepSeconds(0.1f);
    // The stop is noticed at a frame, so the gate may be off by up to one frame's travel, 5 / 60
    // or about 0.083.
    EXPECT_NEAR(object.transform().position().y, -11.75f, 5.0f / 60 + 1e-3f);
    EXPECT_FALSE(gate.audioSource->isPlaying());
    const float bottom = object.transform().position().y;
    world.StepSeconds(1);
    EXPECT_EQ(object.transform().position().y, bottom);  // stopped

    gate.Raise();
    world.StepSeconds(1);
    const float midway = object.transform().position().y;
    // From about -11.75, one second upwards leads to about -6.75, well short of the top.
    EXPECT_NEAR(midway, bottom + 5, 0.1f);
    gate.Lower();  // reversed from where it is
    EXPECT_EQ(gate.audioSource->clip->name, "lower");
    world.StepSeconds(0.5f);
    // Half a second down covers 2.5 units, to about -9.25. A gate that jumped back to an end
    // before reversing would miss this.
    EXPECT_NEAR(object.transform().position().y, midway - 2.5f, 0.1f);
}

TEST_F(Gates, TheRibGateDropsItsCollidersAtOnceAndItsRibsAThirdOfASecondApart) {
    auto& object = world.CreateObject("Ribs");
    std::vector<engine::Animator*> ribs;
    std::vector<engine::Collider*> colliders;
    for (const char* name : {"Rib1", "Rib2", "Rib3"}) {
        auto& rib = Child(object, name);
        ribs.push_back(&rib.Add<engine::Animator>(Controller({"Destroy"})));
        colliders.push_back(&rib.Add<engine::BoxCollider>());
    }
    // The gate is added after its ribs and is given no list of them, so it has to find them among
    // its children.
    auto& gate = object.Add<game::RibGate>();
    world.StepFrame();
    gate.DestroyRibs();
    // There is no frame between the call and this check: the way is free before the later ribs
    // have begun to crumble.
    for (auto* c : colliders) EXPECT_FALSE(c->enabled());
    // The count relies on triggers staying set once fired, so it grows from rib to rib.
    const auto destroyed = [&] {
        int n = 0;
        for (auto* rib : ribs) n += rib->GetTrigger("Destroy") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(destroyed(), 1);
    // The first rib goes inside the call and the second is due at about 0.333 s, so 0.32 s is too
    // early and 0.34 s is past it. The third is due at about 0.667 s, just before the 0.67 s
    // reached last.
    world.StepSeconds(0.32f);
    EXPECT_EQ(destroyed(), 1);
    world.StepSeconds(0.02f);
    EXPECT_EQ(destroyed(), 2);
    world.StepSeconds(0.33f);
    EXPECT_EQ(destroyed(), 3);
}

}  // namespace
