// Choppable signs, fences, skulls, wall spikes and turtle shells: which tool fells them how, the
// fence chain, the skull's spit and the shell handing the turtle over.
#include <gtest/gtest.h>

#include "engine/math/quaternion.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/world/breakables/choppable_sign.hpp"
#include "game/world/breakables/choppable_snake_skull.hpp"
#include "game/world/breakables/choppable_turtle_back.hpp"
#include "game/world/breakables/choppable_wall_spike.hpp"
#include "game/world/breakables/choppable_wood_fence.hpp"
#include "game/world/collectibles/collectible.hpp"
#include "game/world/glue/wall_spike_falling.hpp"
#include "tests/game/world/breakables/breakables_fixture.hpp"

namespace {

using breakables_test::Breakables;
using game::ToolType;
// The chain test adds this once for each StepFrame to keep its own clock, so it has to match the
// length of the world's frame, or the measured gaps come out wrong.
constexpr float kFrame = 1.0f / 60.0f;

// --- fences ------------------------------------------------------------------------------------

class Fences : public Breakables {
protected:
    // Gravity is off and the planks stand free, so only the cut moves the fence. One point of
    // health means a single hit of power 1 fells it. A felled fence later removes itself, so a
    // test that steps that far has to hold an engine::Ref and not this reference.
    game::ChoppableWoodFence& Fence(float x) {
        auto& object = Body("Fence", {x, 0, 0});
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({0.2f, 2, 1}); });
        auto& fence = object.AddWith<game::ChoppableWoodFence>([](game::ChoppableWoodFence& f) {
            f.supportedToolTypes = {ToolType::Sword};
            f.maxHealth = 1;
        });
        fence.clickBounds = &ClickBounds(object);
        return fence;
    }
};

// The row stands at x = 0, 3 and 6, so each neighbour is 3 units from the last. The fourth fence
// at -5 is 5 units from the nearest one, which is too far for the chain to reach.
TEST_F(Fences, ACutFenceFellsItsNeighboursInAChainAndOnlyItWakesTheGoblins) {
    Listen({"fence", "goblink"});
    std::vector<game::ChoppableWoodFence*> row = {&Fence(0), &Fence(3), &Fence(6)};
    engine::Ref<game::ChoppableWoodFence> far = &Fence(-5);
    world.StepFrame();
    EXPECT_TRUE(row[0]->GetComponent<engine::Rigidbody>()->isKinematic());  // standing until cut

    // Interact is called directly because Hit would also step a frame. This way the frame that
    // runs the hit is the first one of the loop, and t counts from the blow.
    row[0]->Interact(ToolType::Sword, 1, game::OlvexColor::None, nullptr);
    std::vector<float> fellAt(3, -1);
    std::vector<engine::Ref<game::ChoppableWoodFence>> refs(row.begin(), row.end());
    float t = 0;
    // 150 frames are 2.5 seconds. That covers both links of the chain but ends before the four
    // seconds after which a fallen fence is removed, so the plain pointers in row can still be
    // used below.
    for (int frame = 0; frame < 150; ++frame) {
        world.StepFrame();
        t += kFrame;
        // -1 means "not fallen yet", so only the first frame in which a fence is seen dead is
        // kept.
        for (size_t i = 0; i < refs.size(); ++i)
            if (refs[i] && refs[i]->dead && fellAt[i] < 0) fellAt[i] = t;
    }
    ASSERT_GT(fellAt[0], 0);
    // Each link adds half a second: the second fence falls 0.5 after the first and the third 1.0
    // after it. Every link may round to a whole frame, hence the wider tolerance for the third.
    EXPECT_NEAR(fellAt[1] - fellAt[0], 0.5f, 2 * kFrame);
    EXPECT_NEAR(fellAt[2] - fellAt[0], 1.0f, 3 * kFrame);
    // One message per felled fence; a fourth would mean that the far one fell too. The wake
    // message comes once, from the fence that was struck and not from those the chain took down.
    EXPECT_EQ(Count("fence/destroyed"), 3);
    EXPECT_EQ(Count("goblink/wake"), 1);
    EXPECT_TRUE(row[0]->wakeGoblins);
    EXPECT_FALSE(row[1]->wakeGoblins);
    EXPECT_FALSE(row[0]->clickBounds->enabled());
    EXPECT_FALSE(row[0]->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_NE(engine::Quat::Angle(row[0]->transform().rotation(), engine::Quat::Identity()),
              0.0f);  // it tips

    ASSERT_TRUE(far);
    EXPECT_FALSE(far->dead);  // 5 units away: it stands
}

// Counted from the death frame: still not knocked over at 2.95 seconds, knocked over by 3.05,
// still present at 3.90 and gone by 4.05.
TEST_F(Fences, AFallenFenceIsRemovedFourSecondsAfterItTips) {
    game::ChoppableWoodFence& fence = Fence(0);
    engine::Ref<game::ChoppableWoodFence> ref = &fence;
    world.StepFrame();
    Hit(fence, ToolType::Sword);
    world.StepFrame();  // dies and is pushed over
    ASSERT_TRUE(fence.dead);
    world.StepSeconds(2.95f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->knockedOver());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(ref->knockedOver());  // one second left: "IsDead"
    EXPECT_TRUE(ref->GetComponentInChildren<engine::Animator>()->GetBool("IsDead"));
    world.StepSeconds(0.85f);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.15f);
    EXPECT_FALSE(ref);
}

TEST_F(Fences, ACutSectionStandingOnTheGroundTipsOverWhereItStands) {
    // A section as the woods place it (wide, light planks) on the ground under gravity: the cut turns
    // it and pushes it nowhere, so it falls over instead of sliding along and rocking back upright.
    world.CreateObject("Ground").AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        // Centre -0.5 and height 1 put the top of the ground at y = 0.
        b.SetCenter({0, -0.5f, 0});
        b.SetSize({40, 1, 40});
    });
    auto& object = Body("Fence", {2, 0, 0});
    auto& body = object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetMass(0.2f); });
    object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        // Centre 1.2 and height 2.4 put the bottom of the section at y = 0, so it rests on the
        // ground from the start and neither drops nor is pushed out of it.
        b.SetCenter({0, 1.2f, 0});
        b.SetSize({2.8f, 2.4f, 0.4f});
    });
    auto& fence = object.AddWith<game::ChoppableWoodFence>([](game::ChoppableWoodFence& f) {
        f.supportedToolTypes = {ToolType::Sword};
        f.maxHealth = 1;
    });
    world.StepFrame();
    Hit(fence, ToolType::Sword);
    world.StepFrame();  // dies and is turned over
    ASSERT_TRUE(fence.dead);
    // Read straight after the death frame, while the velocities still show what the cut gave the
    // body, before the fall itself moves it.
    EXPECT_LT(engine::Magnitude(body.velocity()), 0.05f);  // no push along the ground
    EXPECT_GT(body.angularVelocity().z, 0.5f);             // a turn about world forward
    world.StepSeconds(1.5f);
    // More than 60 degrees shows that it went down and did not rock back. The x check leaves 1.5
    // units, as a section 2.8 wide moves its origin while it tips over an edge.
    EXPECT_GT(engine::Quat::Angle(object.transform().rotation(), engine::Quat::Identity()), 60.0f);
    EXPECT_NEAR(object.transform().position().x, 2.0f, 1.5f);
}

// --- signs and wall spikes ------------------------------------------------------------------------

class Signs : public Breakables {
protected:
    // Builds a sign-like T with two points of health, so that one hit of power 1 leaves it
    // standing. The final frame lets it start up before the test strikes it.
    template <class T>
    T& Make() {
        auto& object = Body("Sign");
        // The 25 degrees are the lean that a felled sign loses; the 40 are the heading it has to
        // keep.
        object.transform().SetRotation(engine::Quat::Euler(25, 40, 0));
        auto& bounds = ClickBounds(object);
        auto& sign = object.AddWith<T>([](T& s) {
            s.supportedToolTypes = {ToolType::Sword, ToolType::Pickaxe};
            s.maxHealth = 2;
        });
        sign.clickBounds = &bounds;
        world.StepFrame();
        return sign;
    }
    // Needs an object with an animator beneath it, as Body makes by default; the result is
    // dereferenced unchecked.
    static engine::Animator& Look(engine::Component& c) {
        return *c.GetComponentInChildren<engine::Animator>();
    }
};

TEST_F(Signs, TheSwordCutsASignThatKeepsItsLeanAndThePickaxeFellsOneThatStraightens) {
    auto& cut = Make<game::ChoppableSign>();
    Hit(cut, ToolType::Sword);
    EXPECT_TRUE(Look(cut).GetTrigger("Hit"));
    Look(cut).ResetTrigger("Hit");
    Kill(cut, ToolType::Sword);
    EXPECT_TRUE(Look(cut).GetTrigger("Cut"));
    EXPECT_FALSE(Look(cut).GetTrigger("Fall"));
    EXPECT_TRUE(Look(cut).GetBool("IsDead"));
    EXPECT_TRUE(cut.isDead);
    EXPECT_FALSE(cut.clickBounds->enabled());
    // One second is longer than the 0.8 within which the felled sign below has straightened, so a
    // lean of 25 here means that a cut sign does not straighten at all.
    world.StepSeconds(1);
    EXPECT_NEAR(cut.transform().eulerAngles().x, 25, 0.01f);

    auto& felled = Make<game::ChoppableSign>();
    Kill(felled, ToolType::Pickaxe);
    EXPECT_TRUE(Look(felled).GetTrigger("Fall"));
    EXPECT_FALSE(Look(felled).GetTrigger("Cut"));
    world.StepSeconds(0.35f);
    // The angle runs from 25 down to 0. Between 1 and 24 the sign is on its way, so neither a jump
    // to upright nor a turn that has not begun would pass.
    const float midway = engine::Quat::Angle(felled.transform().rotation(), felled.neutralRotation());
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 24);
    world.StepSeconds(0.45f);
    EXPECT_LT(engine::Quat::Angle(felled.transform().rotation(), felled.neutralRotation()), 0.01f);
    EXPECT_NEAR(felled.transform().eulerAngles().y, 40, 0.01f);
}

TEST_F(Signs, AWallSpikeShowsNoHitOnTheKillingBlowAndReleasesItsLooseSpike) {
    for (ToolType tool : {ToolType::Sword, ToolType::Pickaxe}) {
        SCOPED_TRACE(ToString(tool));
        auto& spike = Make<game::ChoppableWallSpike>();
        auto& loose = world.CreateObject("Loose");
        // Inactive beforehand, so that only the release by the spike can make it active.
        loose.SetActive(false);
        loose.Add<engine::Rigidbody>();
        spike.broken = &loose.Add<game::WallSpikeFalling>();

        Hit(spike, tool);
        EXPECT_TRUE(Look(spike).GetTrigger("Hit"));
        // The trigger stays set until it is cleared. Without this the first hit's trigger would
        // still be there when the killing blow is checked.
        Look(spike).ResetTrigger("Hit");
        Hit(spike, tool);  // the killing blow
        EXPECT_FALSE(Look(spike).GetTrigger("Hit"));
        world.StepFrame();  // dies
        ASSERT_TRUE(spike.isDead);
        EXPECT_TRUE(Look(spike).GetBool("IsDead"));
        EXPECT_EQ(Look(spike).GetTrigger("Fall"), tool == ToolType::Pickaxe);
        // The loose spike appears between 0.12 and 0.18 seconds after the death frame, not
        // together with it.
        world.StepSeconds(0.12f);
        EXPECT_FALSE(loose.activeSelf());
        world.StepSeconds(0.06f);
        EXPECT_TRUE(loose.activeSelf());
        EXPECT_TRUE(spike.brokenSpikeEnabled());
    }
}

// --- snake skulls ---------------------------------------------------------------------------------

class Skulls : public Breakables {
protected:
    game::Collectible& Crystal(engine::Vector3 at, bool withCollider = true) {
        auto& object = world.CreateObject("Crystal");
        object.transform().SetPosition(at);
        if (withCollider)
            object.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetTrigger(true); });
        return object.Add<game::Collectible>();
    }
    // The frame at the end lets the skull take hold of its crystal, so the crystal must exist
    // before this is called. Null stands for a skull with nothing inside.
    game::ChoppableSnakeSkull& Skull(game::Collectible* held) {
        auto& object = Body("Skull");
        auto& skull = object.AddWith<game::ChoppableSnakeSkull>([&](game::ChoppableSnakeSkull& s) {
            s.supportedToolTypes = {ToolType::Pickaxe};
            s.maxHealth = 2;
            s.collectible = held;
            s.skullAnimator = object.transform().GetComponentInChildren<engine::Animator>();
        });
        skull.clickBounds = &ClickBounds(object);
        world.StepFrame();
        return skull;
    }
};

TEST_F(Skulls, ABrokenSkullSpitsItsCrystalTwelveAlongXAndFreesItAfterOnePointFourSeconds) {
    game::Collectible& crystal = Crystal({2, 1, 0});
    auto& skull = Skull(&crystal);
    EXPECT_FALSE(crystal.canCollect);
    EXPECT_FALSE(crystal.OwnCollider()->enabled());

    Hit(skull, ToolType::Pickaxe);
    EXPECT_TRUE(skull.skullAnimator->GetTrigger("Hit"));
    Hit(skull, ToolType::Pickaxe);
    world.StepFrame();  // dies: the spit starts
    ASSERT_TRUE(skull.dead);
    EXPECT_FALSE(skull.clickBounds->enabled());

    world.StepSeconds(0.7f);
    // Nothing has moved it yet, so the position can be compared exactly.
    EXPECT_EQ(crystal.transform().position(), engine::Vector3(2, 1, 0));  // still waiting
    world.StepSeconds(0.38f);  // about half way along the arc: above the straight way
    const engine::Vector3 mid = crystal.transform().position();
    // The way leads from x = 2 to 2 + 12 = 14, with its middle at 8. The bounds 4 and 12 leave
    // room for easing, and a y above 1 shows the arc.
    EXPECT_GT(mid.x, 4);
    EXPECT_LT(mid.x, 12);
    EXPECT_GT(mid.y, 1);
    EXPECT_FALSE(crystal.canCollect);
    world.StepSeconds(0.4f);
    // 0.7 + 0.38 + 0.4 = 1.48 seconds after the death frame, just past the 1.4 of the whole spit.
    EXPECT_LT(engine::Distance(crystal.transform().position(), engine::Vector3(14, 1, 0)), 1e-3f);
    EXPECT_TRUE(crystal.canCollect);
    EXPECT_TRUE(crystal.OwnCollider()->enabled());
}

TEST_F(Skulls, ASkullWithoutACrystalOrWithOneItCannotHoldStillBreaks) {
    auto& empty = Skull(nullptr);
    Kill(empty, ToolType::Pickaxe);
    EXPECT_FALSE(empty.spitting());

    // A crystal without a collider gives the skull nothing to switch off while holding it. That is
    // logged at the start and must not keep the skull from breaking.
    game::Collectible& bare = Crystal({0, 0, 0}, false);
    auto& skull = Skull(&bare);
    EXPECT_TRUE(world.log().Contains("ChoppableSnakeSkull="));
    Kill(skull, ToolType::Pickaxe);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(skull.spitting());
    EXPECT_FALSE(skull.clickBounds->enabled());
}

// --- turtle shells --------------------------------------------------------------------------------

struct FakeTurtle : engine::Component {
    // A count and not a flag, so that a second call would show.
    int shellBroken = 0;
    void ShellBroken() { ++shellBroken; }
    // Makes the method reachable by its name, for callers that do not know this type.
    static void RegisterEntryPoints(engine::EntryPoints<FakeTurtle> e) {
        e.add("ShellBroken", &FakeTurtle::ShellBroken);
    }
};

TEST_F(Breakables, ABrokenShellHandsTapsToTheSwordAreaAndTellsTheTurtle) {
    auto& turtleObject = Body("Turtle");
    auto& turtle = turtleObject.Add<FakeTurtle>();
    auto& shellObject = world.CreateObject("Shell");
    shellObject.transform().SetParent(&turtleObject.transform(), false);
    auto& shellBounds = world.CreateObject("ShellBounds");
    auto& swordBounds = world.CreateObject("SwordBounds");
    swordBounds.SetActive(false);
    shellObject.Add<game::PlayerTrigger>();
    auto& shell = shellObject.AddWith<game::ChoppableTurtleBack>([&](game::ChoppableTurtleBack& s) {
        s.supportedToolTypes = {ToolType::Pickaxe};
        s.maxHealth = 2;
        s.shellClickBounds = &shellBounds;
        s.swordClickBounds = &swordBounds;
    });
    world.StepFrame();
    // The turtle was never assigned; the shell found it on its parent.
    EXPECT_EQ(shell.turtle(), &turtle);

    Kill(shell, ToolType::Pickaxe);
    EXPECT_EQ(turtle.shellBroken, 1);
    EXPECT_TRUE(
        turtleObject.transform().GetComponentInChildren<engine::Animator>()->GetTrigger("ShellBroken"));
    // The two areas swap: the shell's goes off and the sword's, inactive until now, comes on.
    EXPECT_FALSE(shellBounds.activeSelf());
    EXPECT_TRUE(swordBounds.activeSelf());
    EXPECT_FALSE(shell.playerTrigger->enabled());
}

}  // namespace
