/*
 * Exercises the small per-level scripts: wardrobe changes, a figure that flees when seen, a
 * scientist fetching his gear, townsfolk settling after a fight, and hand IK. The tests build a
 * scene in code, set fields or publish a message, step the world and read back the script's state.
 * Several scripts react a frame after their input changes, so the number of steps between a change
 * and its check is part of what is tested. Scenes with townsfolk come from one shared fixture,
 * which registers the needed templates first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/npc_drawings.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/creatures/enemies/enemy_goblink.hpp"
#include "game/creatures/level_scripts/goblink_wardrobe.hpp"
#include "game/creatures/level_scripts/ik_ctrl.hpp"
#include "game/creatures/level_scripts/level7_towns_people_controller.hpp"
#include "game/creatures/level_scripts/move_stickman_when_spotted.hpp"
#include "game/creatures/level_scripts/scientist_gear.hpp"
#include "game/world/rocks/choppable_rock.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {
namespace {

using engine::Vector3;

// Adds townsfolk to the cutscene scene. The rig, stickman and drawing registrations run in the
// constructor, so they are in place before a test can create an NPC.
struct Town : CutsceneScene {
    Town() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterNPCDrawings(world);
    }
    // The type's string serves as both name and tag. Gravity is off and the capsule disabled, so a
    // townsperson stays where the test puts him without a floor and does not bump into others.
    NPC& Townsperson(StickmanType type, Vector3 at) {
        auto& object = world.CreateObject(ToString(type));
        object.tag = ToString(type);
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        return object.AddWith<NPC>([&](NPC& n) { n.stickmanType = type; });
    }
};

TEST(LevelScripts, TheWardrobeCyclesEachPieceThroughItsAlternatives) {
    engine::TestWorld world;
    // The alternatives are child objects named after the piece, such as Tunic0 to Tunic2. A count
    // of 0 gives a parent with no children, which is the weapon's case below.
    auto piece = [&](const char* name, int alternatives) -> engine::Transform* {
        auto& parent = world.CreateObject(name);
        for (int i = 0; i < alternatives; ++i)
            world.CreateObject(std::string(name) + std::to_string(i))
                .transform()
                .SetParent(&parent.transform(), false);
        return &parent.transform();
    };
    auto& vNeck = world.CreateObject("VNeck");
    auto& wardrobe = world.CreateObject("Goblink").AddWith<GoblinkWardrobe>([&](GoblinkWardrobe& w) {
        w.tunic = piece("Tunic", 3);
        w.hornLeft = piece("HornLeft", 2);
        w.hornRight = piece("HornRight", 2);
        w.weapon = piece("Weapon", 0);
        w.vNeck = &vNeck;
    });
    // Returns the index of the single active child, -1 when none is active and -2 when more than
    // one is. A wardrobe that shows a new piece without hiding the old one therefore fails the
    // comparison.
    auto shown = [](engine::Transform& parent) {
        int index = -1;
        for (int i = 0; i < parent.childCount(); ++i)
            if (parent.GetChild(i)->sceneObject().activeSelf()) index = index == -1 ? i : -2;
        return index;
    };
    std::vector<int> tunic;
    // Four changes over three alternatives show the wrap: 1, 2, back to 0, then 1 again. The first
    // change lands on 1 because alternative 0 counts as the one already worn. SendMessage reaches
    // the method by name and returns true when something received it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(wardrobe.sceneObject().SendMessage("ChangeTunic"));
        tunic.push_back(shown(*wardrobe.tunic));
    }
    EXPECT_EQ(tunic, (std::vector<int>{1, 2, 0, 1}));
    wardrobe.ChangeHorns();
    EXPECT_EQ(shown(*wardrobe.hornLeft), 1);
    EXPECT_EQ(shown(*wardrobe.hornRight), 1) << "both horns move together";
    wardrobe.ChangeWeapon();  // a piece without alternatives shows nothing and does not fail
    wardrobe.ToggleVNeck();
    EXPECT_FALSE(vNeck.activeSelf());
    wardrobe.ToggleVNeck();
    EXPECT_TRUE(vNeck.activeSelf());
}

TEST(LevelScripts, AFigureFleesOnceItsTimeOnScreenAddsUpAndTheDelayPasses) {
    CameraScene s;
    s.cam->SetPreset(1);
    // The camera gets a second to settle on its preset, because the in-view point is computed once
    // from its position and direction and reused throughout.
    s.StepSeconds(1);
    const Vector3 inView = s.position() + s.cameraObject.transform().forward() * 20.0f;
    auto& runner = s.world.CreateObject("Runner");
    runner.transform().SetPosition(inView);
    // A kinematic body keeps the runner from falling out of view while the seconds on screen are
    // counted.
    runner.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    auto& figure = runner.Add<Stickman>();
    auto& hideout = s.world.CreateObject("Hideout");
    hideout.transform().SetPosition(inView + Vector3(30, 0, 0));
    auto& script =
        s.world.CreateObject("Spotter").AddWith<MoveStickmanWhenSpotted>([&](MoveStickmanWhenSpotted& m) {
            m.stickman = &figure;
            m.target = &hideout.transform();
            m.delay = 0.5f;
        });
    // Two seconds in view are not enough. After a pause out of view, 1.1 more bring the sum to 3.1
    // and do suffice, so the required time lies between those values and is a total, not an
    // unbroken stretch.
    s.StepSeconds(2);
    EXPECT_FALSE(script.spotted);
    runner.transform().SetPosition(inView + Vector3(0, 0, -500));  // behind the camera
    s.StepSeconds(2);
    EXPECT_FALSE(script.spotted);
    EXPECT_NEAR(script.spottedCounter(), 2, 0.05f) << "the count waits while out of view";
    runner.transform().SetPosition(inView);
    s.StepSeconds(1.1f);
    EXPECT_TRUE(script.spotted);
    EXPECT_FALSE(script.fled());
    // Being spotted only starts the 0.5 s delay. The 0.6 s step outlasts it, and the figure is
    // then given the hideout as its target.
    s.StepSeconds(0.6f);
    EXPECT_TRUE(script.fled());
    EXPECT_NEAR(figure.target().x, hideout.transform().position().x, 0.01f);
}

TEST(LevelScripts, TheScientistGoesToHisGearOnceTheRocksBreakAndHomeAfter) {
    Town town;
    NPC& scientist = town.Townsperson(StickmanType::Scientist, {-10, 0, 0});
    auto& speech = town.world.CreateObject("Speech");
    speech.transform().SetParent(&scientist.transform(), false);
    auto& trigger = speech.Add<SpeechTrigger>();
    // The speech trigger starts out ignored, and the script has to switch it back on once the
    // scientist is home.
    trigger.ignore = true;
    scientist.speechTrigger = &trigger;
    auto& rock = town.world.CreateObject("Rock").Add<ChoppableRock>();
    auto& home = town.world.CreateObject("House");
    home.transform().SetPosition({-20, 0, 0});
    auto& gearObject = town.world.CreateObject("Gear");
    gearObject.transform().SetPosition({10, 0, 0});
    auto& part = town.world.CreateObject("Cog");
    part.transform().SetParent(&gearObject.transform(), false);
    auto& gear = gearObject.AddWith<ScientistGear>([&](ScientistGear& g) {
        g.scientist = &scientist;
        g.scientistHouse = &home.transform();
        g.rocks = {&rock};
    });
    town.Step();
    // While a rock still stands, activating the scientist makes him sad. The same message is sent
    // again after the rocks break and must then leave him happy.
    town.Publish("scientist", "activated");
    EXPECT_EQ(scientist.defaultVariant, StickmanVariant::Sad);
    EXPECT_FALSE(gear.rocksDestroyed());
    // The dead flag is set directly, without chopping; the gear notices it in the next step and
    // sends the scientist to its own position, x = 10.
    rock.dead = true;
    town.Step();
    EXPECT_TRUE(gear.rocksDestroyed());
    EXPECT_EQ(scientist.defaultVariant, StickmanVariant::Happy);
    EXPECT_FLOAT_EQ(scientist.cutsceneSpeedMod, 0.7f);
    EXPECT_NEAR(scientist.target().x, 10, 0.01f);
    town.Publish("scientist", "activated");
    EXPECT_EQ(scientist.defaultVariant, StickmanVariant::Happy) << "no longer sad once freed";

    // The trigger callback is called by hand with a collider on the scientist's own object, so the
    // test does not depend on him walking there or on a physics overlap.
    auto& body = scientist.sceneObject().AddWith<engine::BoxCollider>([](engine::BoxCollider&) {});
    gear.OnTriggerEnter(body);
    EXPECT_NEAR(scientist.target().x, -20, 0.01f) << "home";
    // The gear's child is hidden at pickup, but the gear object has to stay alive, since its
    // script still waits for the scientist to get home.
    EXPECT_FALSE(part.activeSelf());
    // A Ref turns false when its object is destroyed, which a plain C++ reference could not
    // report.
    engine::Ref<engine::SceneObject> gearRef(&gearObject);
    // Movement is stopped so that the positions set below, and not his own walk, decide how far he
    // is from home.
    scientist.StopMovement();
    scientist.transform().SetPosition({-15, 0, 0});  // five units short
    town.Step(3);
    EXPECT_TRUE(gearRef);
    EXPECT_TRUE(trigger.ignore);
    // The house is at -20: from -15 he is 5 units away and not yet home, from -17 he is 3 away and
    // counts as arrived.
    scientist.transform().SetPosition({-17, 0, 0});
    town.Step(2);
    EXPECT_FALSE(trigger.ignore);
    EXPECT_FALSE(gearRef) << "the gear goes once he is home";
}

TEST(LevelScripts, AGearWithoutRocksFreesTheScientistAtOnce) {
    Town town;
    NPC& scientist = town.Townsperson(StickmanType::Scientist, {-10, 0, 0});
    // The rock list is left empty, so there is nothing to wait for and the first step already
    // counts the rocks as destroyed.
    auto& gear = town.world.CreateObject("Gear").AddWith<ScientistGear>(
        [&](ScientistGear& g) { g.scientist = &scientist; });
    town.Step();
    EXPECT_TRUE(gear.rocksDestroyed());
    EXPECT_EQ(scientist.defaultVariant, StickmanVariant::Happy);
}

TEST(LevelScripts, TheSeventhLevelsTownsfolkSettleAfterTheGoblinsAndTheSafeCutscene) {
    Town town;
    NPC& miner = town.Townsperson(StickmanType::Miner, {4, 0, 0});
    NPC& chef = town.Townsperson(StickmanType::Chef, {-4, 0, 0});
    std::vector<SpeechTrigger*> triggers;
    for (NPC* npc : {&miner, &chef}) {
        auto& speech = town.world.CreateObject("Speech");
        speech.transform().SetParent(&npc->transform(), false);
        triggers.push_back(&speech.Add<SpeechTrigger>());
        npc->speechTrigger = triggers.back();
        triggers.back()->showAnimation = true;
        // Index 3 and the active animation are start values chosen to differ from the expected
        // result, so the checks at the end see the script's own changes. The speech objects start
        // inactive for the same reason.
        triggers.back()->animationIndex = 3;
        speech.SetActive(false);
    }
    std::vector<EnemyGoblink*> goblins;
    goblins.reserve(3);
    for (int i = 0; i < 3; ++i) goblins.push_back(&town.world.CreateObject("Goblink").Add<EnemyGoblink>());
    Cutscene& safe = town.AddCutscene("Safe", {Saying("safe", 0.5f)});
    auto& level = town.world.CreateObject("Level7").AddWith<Level7TownsPeopleController>(
        [&](Level7TownsPeopleController& c) {
            for (auto* g : goblins) c.goblinks.emplace_back(g);
            c.npcs = {&miner, &chef};
            c.safeCutscene = &safe;
        });
    town.Step();
    goblins[0]->currentAction = goblins[1]->currentAction = CreatureAction::Dead;
    town.Step();
    EXPECT_EQ(level.goblinks.size(), 1u) << "two dead in the same frame go in the next step";
    // The last goblin is destroyed instead of marked dead; a reference that has gone empty must
    // leave the list just as a dead goblin does.
    town.world.Destroy(&goblins[2]->sceneObject());
    town.Step(2);  // gone at the end of the first frame, left out in the second
    EXPECT_TRUE(level.goblinks.empty());
    // The list is empty here but safe is still false, because the script acts on the empty list
    // one frame later.
    EXPECT_FALSE(level.safe());
    town.Step();
    EXPECT_TRUE(level.safe()) << "the cutscene starts a frame after the last goblin is gone";
    EXPECT_TRUE(town.controller->cutsceneIsActive);
    EXPECT_TRUE(town.RunUntil([&] { return level.npcsMoved(); }));
    EXPECT_EQ(triggers[0]->animationIndex, 0) << "the miner keeps his special animation, the first";
    // The chef has no special animation, so he falls back to the idle text with his animation
    // switched off.
    EXPECT_TRUE(triggers[1]->useIdleText);
    EXPECT_FALSE(triggers[1]->showAnimation);
    EXPECT_TRUE(triggers[0]->sceneObject().activeSelf());
    EXPECT_TRUE(triggers[1]->sceneObject().activeSelf());
    // Nothing is checked after this late call; it just has to return without failing.
    level.SetNPCPositions();  // too late: they have settled
}

TEST(LevelScripts, TheRightHandFollowsItsObjectWhileIKIsOn) {
    engine::TestWorld world;
    auto& model = world.CreateObject("Goblin King");
    auto& animator = model.Add<engine::Animator>();
    auto& grip = world.CreateObject("Grip");
    grip.transform().SetPosition({1, 2, 3});
    auto& ik = model.AddWith<IKCtrl>([&](IKCtrl& c) { c.rightHandObj = &grip.transform(); });
    // The callback is invoked directly, first with ikActive false to show weight 0, then with it
    // true to show full weight for both position and rotation.
    ik.OnAnimatorIK(0);
    EXPECT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0);
    ik.ikActive = true;
    ik.OnAnimatorIK(0);
    EXPECT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1);
    EXPECT_EQ(animator.GetIKRotationWeight(engine::AvatarIKGoal::RightHand), 1);
}

}  // namespace
}  // namespace game
