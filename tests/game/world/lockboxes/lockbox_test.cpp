// Lockboxes and cages: which tools open a lock, the trap without a cage, the cage's drop to the
// ground found below it and the villager's run, and the hanging cage's captive swap.
#include "game/world/lockboxes/lockbox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "content/texts/npc_drawings.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/lockboxes/hanging_cage.hpp"
#include "game/world/lockboxes/lockbox_cage.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace {

using game::Lockbox;
using game::LockboxCage;
using game::OlvexColor;
using game::ToolType;

// Builds lockboxes, cages and a villager from plain objects in a camera scene, then checks what a
// hit or a flag sets off. A lock opened by Interact or by its unlocked flag releases its cage, the
// cage falls to a height worked out when the fall starts, and a villager inside is let go on
// landing and later announced on the "npc" channel. The fixture listens on that channel, so tests
// can check both the message and its absence. Changes show up after a Step, so nearly every action
// is followed by one before the checks. The hanging cage has no lockbox and is built inside its
// own test.
std::shared_ptr<const engine::AnimatorController> Controller(std::initializer_list<const char*> triggers,
                                                             std::initializer_list<const char*> states = {}) {
    auto c = std::make_shared<engine::AnimatorController>("Cage");
    auto& layer = c->AddLayer("Base");
    layer.AddState("Idle");
    for (const char* state : states) layer.AddState(state);
    for (const char* trigger : triggers) c->AddTrigger(trigger);
    return c;
}

// Keeps the text of each message in the order received, so a test can check what was sent and that
// nothing was sent twice.
struct Heard : engine::Component {
    std::vector<std::string> texts;
    void Hear(const game::Message& m) { texts.push_back(m.message); }
};

class Lockboxes : public ::testing::Test, public game::CameraScene {
protected:
    // Safe to create here because the base classes, and with them the world, are constructed
    // before the members.
    Heard& npcChannel = world.CreateObject("Listener").Add<Heard>();

    Lockboxes() {
        // Cleared before and after each test, so saved progress can't leak from one test into the
        // next.
        game::SaveGameManager::ResetForTests();
        bus->Subscribe("npc", {&npcChannel, &Heard::Hear});
        auto& ground = world.CreateObject("Ground");
        // Centred at -0.5 and one unit thick, its top lies at height 0. It reaches from -100 to
        // 100 in x, so a cage at x = 500 has nothing under it.
        ground.transform().SetPosition({0, -0.5f, 20});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 10}); });
    }
    ~Lockboxes() override { game::SaveGameManager::ResetForTests(); }

    engine::SceneObject& Child(engine::SceneObject& parent, const char* name, bool active = true) {
        auto& child = world.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        child.SetActive(active);
        return child;
    }
    // Starts white, so a tint shows as a change and a missing tint can be checked as white.
    static engine::Renderer& Painted(engine::SceneObject& object) {
        auto& renderer = object.Add<engine::MeshRenderer>();
        renderer.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color::white()));
        return renderer;
    }

    // A cage at (x, bodyY, 20) whose bottom lies `bottomBelow` under its body, with a villager
    // inside when `withNPC`.
    LockboxCage& Cage(float x, float bodyY, float bottomBelow = 1, bool withNPC = false) {
        // The root stays at height 0 and the body is placed on its own, so the height that changes
        // in a fall is the body's.
        auto& object = world.CreateObject("Cage");
        object.transform().SetPosition({x, 0, 20});
        object.Add<engine::AudioSource>();
        auto& body = Child(object, "Body");
        body.transform().SetPosition({x, bodyY, 20});
        body.Add<engine::Animator>(Controller({"Break"}));
        auto& bottom = Child(body, "Bottom");
        // A child of the body, so it comes down with it. With the body at 5 and an offset of 1,
        // the bottom starts at 4.
        bottom.transform().SetLocalPosition({0, -bottomBelow, 0});
        auto& chain = Child(object, "Chain");
        Painted(chain);
        auto& shadow = Child(object, "Shadow");
        // Added before the cage component, which is never given the villager directly: the test
        // expects cage.npc to be filled in from what stands under the body.
        if (withNPC) AddNPC(body);
        return object.AddWith<LockboxCage>([&](LockboxCage& c) {
            c.cageBody = &body;
            c.bottomPoint = &bottom;
            c.anchoredChain = &chain;
            c.shadow = &shadow;
        });
    }
    game::NPC& AddNPC(engine::SceneObject& parent) {
        // The villager's rig, figure and drawings are registered before he is created.
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        content::RegisterNPCDrawings(world);
        // Created inactive and switched on last, so his type, body, collider and audio are there
        // when he wakes.
        auto& object = Child(parent, "Villager", false);
        object.tag = "Farmer";
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.Add<engine::CapsuleCollider>();
        object.Add<engine::AudioSource>();
        auto& npc =
            object.AddWith<game::NPC>([](game::NPC& n) { n.stickmanType = game::StickmanType::Farmer; });
        object.SetActive(true);
        return npc;
    }

    // A lockbox in `color` over `cage` (none makes a trap), opened by `tools`.
    Lockbox& Box(OlvexColor color, LockboxCage* cage,
                 std::vector<ToolType> tools = {ToolType::Key, ToolType::Sword}) {
        auto& object = world.CreateObject("Lockbox");
        object.transform().SetPosition({0, 8, 20});
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        auto& body = Child(object, "Body");
        Painted(body);
        auto& chain = Child(object, "Chain");
        chain.transform().SetLocalPosition({0, 1, 0});
        Painted(chain);
        // The explosion and the dynamite start switched off, so finding either active means the
        // lockbox turned it on.
        auto& explosion = Child(object, "Explosion", false);
        auto& dynamite = Child(object, "Dynamite", false);
        return object.AddWith<Lockbox>([&](Lockbox& l) {
            l.supportedToolTypes = std::move(tools);
            l.interactableColor = color;
            l.cage = cage;
            // The renderer whose colour the tests read back through BoxColor.
            l.boxColor = body.Get<engine::MeshRenderer>();
            l.chain = &chain;
            l.explosion = &explosion;
            l.dynamiteTell = &dynamite;
            l.ignoreRenderers = {&body, &chain};
        });
    }
    static engine::Color BoxColor(const Lockbox& box) { return box.boxColor->material()->color(); }
    static engine::Collider* OwnCollider(Lockbox& box) { return box.GetComponent<engine::Collider>(); }
};

// Hits by tool and colour on a blue lockbox over a cage: a sword of any colour opens it, even one the
// content did not list; a key only in the family.
TEST_F(Lockboxes, ASwordOfAnyColourOpensAKeyOnlyInTheFamily) {
    // One hit on a blue lockbox: the tool and its colour, the tools the box lists, and whether it
    // should open.
    struct Case {
        const char* what;
        ToolType tool;
        OlvexColor color;
        std::vector<ToolType> tools;
        bool opens;
    };
    // The rows separate tool from colour. A dark blue key counts as blue, a green key fails
    // although keys are listed, and a blue pickaxe fails although its colour matches.
    const Case cases[] = {
        {"red sword", ToolType::Sword, OlvexColor::DamageRed, {ToolType::Key, ToolType::Sword}, true},
        {"sword not listed", ToolType::Sword, OlvexColor::Green, {ToolType::Key}, true},
        {"blue key", ToolType::Key, OlvexColor::DarkBlue, {ToolType::Key}, true},
        {"green key", ToolType::Key, OlvexColor::Green, {ToolType::Key, ToolType::Sword}, false},
        {"pickaxe", ToolType::Pickaxe, OlvexColor::Blue, {ToolType::Key}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own cage and box, so an opened lock can't affect the next row's
        // result.
        LockboxCage& cage = Cage(0, 6);
        Lockbox& box = Box(OlvexColor::Blue, &cage, c.tools);
        Step();
        EXPECT_FALSE(box.isTrap());
        EXPECT_EQ(BoxColor(box), game::OlvexColors::Blue);
        EXPECT_EQ(cage.anchoredChain->Get<engine::MeshRenderer>()->material()->color(),
                  game::OlvexColors::Blue);
        // Taken before the hit, because an opened lock sends its chain upward and a refused hit
        // must leave it where it was.
        const float chainY = box.chain->transform().position().y;
        box.Interact(c.tool, 1, c.color, nullptr);
        Step();
        EXPECT_EQ(box.unlocked, c.opens);
        EXPECT_EQ(cage.falling, c.opens);
        // An opened lock switches its collider off; a refused hit leaves it on for another try.
        EXPECT_EQ(OwnCollider(box)->enabled(), !c.opens);
        EXPECT_EQ(box.chain->transform().position().y > chainY, c.opens);
        EXPECT_FALSE(box.interactionPending());  // nothing is left waiting
        EXPECT_FALSE(box.explosion->activeSelf());
        EXPECT_EQ(player.Get<game::Player>()->health, 3);
    }
}

TEST_F(Lockboxes, ALockboxWithoutACageIsABrownTrapThatHurtsThePlayer) {
    // Purple at first, but a colour with no cage makes it a trap: set-up paints it brown and
    // clears its colour to None.
    Lockbox& trap = Box(OlvexColor::Purple, nullptr);
    Step();
    EXPECT_TRUE(trap.isTrap());
    EXPECT_EQ(BoxColor(trap), Lockbox::kTrapColor);
    EXPECT_EQ(trap.chain->Get<engine::MeshRenderer>()->material()->color(), Lockbox::kTrapColor);
    EXPECT_NEAR(Lockbox::kTrapColor.r, 118 / 255.0f, 1e-6f);
    EXPECT_EQ(trap.interactableColor, OlvexColor::None);
    EXPECT_TRUE(trap.dynamiteTell->activeSelf());

    trap.Interact(ToolType::Key, 1, OlvexColor::Yellow, nullptr);  // any colour: the lock is a disguise
    Step();
    EXPECT_TRUE(trap.explosion->activeSelf());
    EXPECT_FALSE(trap.dynamiteTell->activeSelf());
    EXPECT_EQ(player.Get<game::Player>()->health, 2);
    // Longer than the three seconds of the chain's flight, so this checks both that the damage is
    // not repeated and that the chain has come to rest.
    StepSeconds(4);
    EXPECT_EQ(player.Get<game::Player>()->health, 2);  // once
    EXPECT_GE(trap.chainTimer(), 3.0f);
    const float chainY = trap.chain->transform().position().y;
    Step();
    EXPECT_EQ(trap.chain->transform().position().y, chainY);  // the chain's flight is over
}

TEST_F(Lockboxes, ATrapWithNoPlayerInTheSceneGoesOffWithoutHurtingAnyone) {
    // The player is gone only after the step, and the assertion confirms it before the trap is
    // built.
    world.Destroy(player);
    Step();
    ASSERT_FALSE(game::Player::instance);
    Lockbox& trap = Box(OlvexColor::Purple, nullptr);
    Step();
    trap.Interact(ToolType::Key, 1, OlvexColor::Purple, nullptr);
    Step();
    EXPECT_TRUE(trap.explosion->activeSelf());
}

// No colour: no tint and no trap set-up (no dynamite, no brown); what it does when opened is still
// decided by whether a cage hangs under it.
TEST_F(Lockboxes, AColourlessLockboxGetsNoTintAndNoTrapSetUp) {
    Lockbox& box = Box(OlvexColor::None, nullptr);
    Step();
    EXPECT_FALSE(box.isTrap());
    EXPECT_EQ(BoxColor(box), engine::Color::white());
    EXPECT_FALSE(box.dynamiteTell->activeSelf());
    // With no colour on the box, a green key is accepted just as it would be on a green one.
    box.Interact(ToolType::Key, 1, OlvexColor::Green, nullptr);
    Step();
    EXPECT_TRUE(box.unlocked);

    LockboxCage& cage = Cage(0, 6);
    Lockbox& caged = Box(OlvexColor::None, &cage);
    Step();
    EXPECT_EQ(BoxColor(caged), engine::Color::white());
    // The lock's colour is also what tints the cage's chain, so without one the chain stays white
    // too.
    EXPECT_EQ(cage.anchoredChain->Get<engine::MeshRenderer>()->material()->color(), engine::Color::white());
    caged.Interact(ToolType::Key, 1, OlvexColor::Green, nullptr);
    Step();
    EXPECT_TRUE(cage.falling);
    EXPECT_FALSE(caged.explosion->activeSelf());
}

TEST_F(Lockboxes, UnlockedByTheContentReleasesTheCageAtTheNextStepAndKeepsTheCollider) {
    LockboxCage& cage = Cage(0, 6);
    Lockbox& box = Box(OlvexColor::Green, &cage);
    Step();
    // Sets the flag directly instead of hitting the lock. The cage reacts at the next step, and
    // the collider stays on because it is the hit that switches it off.
    box.unlocked = true;
    EXPECT_FALSE(cage.falling);
    Step();
    EXPECT_TRUE(cage.falling);
    EXPECT_FALSE(cage.anchoredChain->activeSelf());
    EXPECT_TRUE(OwnCollider(box)->enabled());
}

// Where the cage ends: its bottom on the ground found within 100 units, or its body at height 0.
TEST_F(Lockboxes, ACageLandsWithItsBottomOnTheGroundOrAtZeroWithoutOne) {
    // Starting place of a cage, and the height its body should have once landed.
    struct Case {
        const char* what;
        float x, bodyY, bottomBelow;
        float landedBodyY;
    };
    // With ground found, the body lands at bottomBelow: from 61 the bottom is 60 up, so the body
    // ends at 1. From 111 the bottom is 110 up, past the 100-unit search, so the body goes to 0 as
    // it does at x = 500.
    const Case cases[] = {
        {"bottom 4 up", 0, 5, 1, 1},
        {"ground 60 down", 0, 61, 1, 1},
        {"off the ground", 500, 5, 1, 0},
        {"ground beyond 100", 0, 111, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LockboxCage& cage = Cage(c.x, c.bodyY, c.bottomBelow);
        Step();
        // The trigger starts the fall at the next step and is cleared there, so one setting gives
        // one fall.
        cage.fallTrigger = true;
        Step();
        EXPECT_FALSE(cage.fallTrigger);
        EXPECT_TRUE(cage.falling);
        // The landing height is fixed as soon as the fall begins, and reads 0 again once the cage
        // is down.
        EXPECT_NEAR(cage.fallY(), c.landedBodyY, 1e-3f);
        // The cap turns a cage that never lands into a failed assertion instead of an endless
        // loop.
        int frames = 0;
        while (cage.falling && frames++ < 2000) Step();
        ASSERT_FALSE(cage.falling);
        EXPECT_NEAR(cage.cageBody->transform().position().y, c.landedBodyY, 1e-3f);
        EXPECT_EQ(cage.fallY(), 0);
        EXPECT_FALSE(cage.shadow->activeSelf());
        EXPECT_TRUE(cage.cageBody->Get<engine::Animator>()->GetTrigger("Break"));
    }
    EXPECT_TRUE(cam->shaking);
    EXPECT_FLOAT_EQ(cam->shakeFactor, 0.15f);
    EXPECT_FLOAT_EQ(cam->shakeTime, 0.4f);
    // Outlasts the six seconds after which a freed villager would be announced, so silence here
    // means no message is coming.
    StepSeconds(6.5f);
    EXPECT_TRUE(npcChannel.texts.empty());  // no villager, nothing freed
}

TEST_F(Lockboxes, TheFreedVillagerCheersRunsOffAndTellsTheLevelSixSecondsAfterLanding) {
    // The same start as the "bottom 4 up" case, now with a villager inside.
    LockboxCage& cage = Cage(0, 5, 1, true);
    Step();
    ASSERT_TRUE(cage.npc);
    game::NPC& npc = *cage.npc;
    cage.Fall();
    while (cage.falling) Step();
    // He is detached from the cage body on landing and put at a fixed height, so he no longer
    // depends on the cage.
    EXPECT_EQ(npc.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(npc.transform().position().y, LockboxCage::kFreedHeight);
    // Off at the moment of landing and on again by the time he cheers, about two seconds later.
    EXPECT_FALSE(npc.capsuleCollider->enabled());
    ASSERT_NE(npc.stickman(), nullptr);
    auto* billboard = npc.stickman()->sceneObject().Get<game::Billboard>();
    ASSERT_NE(billboard, nullptr);
    EXPECT_TRUE(billboard->x);
    EXPECT_TRUE(billboard->y);
    EXPECT_TRUE(billboard->forceUpdate);

    // Times count from the landing: the cheer and cutscene are checked at 2.1 s, the run at 3.1 s,
    // and the message at 6.1 s, just past the six seconds.
    StepSeconds(2.1f);
    EXPECT_TRUE(cam->inCutscene);
    EXPECT_EQ(npc.defaultVariant, game::StickmanVariant::Happy);
    EXPECT_TRUE(npc.capsuleCollider->enabled());
    StepSeconds(1);
    EXPECT_FLOAT_EQ(npc.runSpeed, LockboxCage::kRunSpeed);
    // Still silent while he runs: the level is told at the end of the sequence, not when the cage
    // opens.
    EXPECT_TRUE(npcChannel.texts.empty());
    StepSeconds(3);
    EXPECT_EQ(npcChannel.texts, std::vector<std::string>{"freed"});
    EXPECT_FALSE(cam->inCutscene);
}

TEST_F(Lockboxes, AHangingCageSwapsItsCaptivesOneAndAHalfSecondsAfterTheCut) {
    // A tool the cage accepts, and whether it sets off the rope's cut animation.
    struct Case {
        ToolType tool;
        bool cut;
    };
    // Both tools are listed as supported and both lead to the swap; the sword alone triggers
    // "Cut".
    for (const Case c : {Case{ToolType::Sword, true}, Case{ToolType::Pickaxe, false}}) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        auto& object = world.CreateObject("Hanging");
        auto& rope = Child(object, "Rope");
        // The controller is given a "Default" state because the rope is expected to be in it after
        // the first step.
        auto& animator = rope.Add<engine::Animator>(Controller({"Cut"}, {"Default"}));
        auto& bounds =
            object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        auto& fake = Child(object, "Decoy");
        // The real captive starts hidden and the decoy visible, the reverse of how the swap must
        // leave them.
        auto& real = Child(object, "Captive", false);
        auto& cage = object.AddWith<game::HangingCage>([&](game::HangingCage& h) {
            h.supportedToolTypes = {ToolType::Sword, ToolType::Pickaxe};
            h.clickBounds = &bounds;
            h.fakeCaptive = &fake.transform();
            h.trueCaptive = &real.transform();
        });
        Step();
        EXPECT_TRUE(animator.IsInState(0, "Default"));
        cage.Interact(c.tool, 1, OlvexColor::None, nullptr);
        Step();
        EXPECT_EQ(animator.GetTrigger("Cut"), c.cut);
        // Switched off by the first accepted hit, whichever tool made it.
        EXPECT_FALSE(bounds.enabled());
        // 1.4 s is just short of the swap and 1.55 s just past it, which pins the delay near one
        // and a half seconds.
        StepSeconds(1.4f);
        EXPECT_TRUE(fake.activeSelf());
        StepSeconds(0.15f);
        EXPECT_FALSE(fake.activeSelf());
        EXPECT_TRUE(real.activeSelf());
    }
}

}  // namespace
