/*
 * Flies hatched birds, fat birds and dragons frame by frame and checks their positions, their
 * states and what they do to the player's rigidbody. A nest is placed first, then the hatchling is
 * built on a switched-off object and switched on once its parts are wired. A carrier bird is
 * called through the presence flag of its nest's feather, while a fat bird gets its target in
 * reply to a message it sends, so the subscriber has to be there before it hatches. Dragons take
 * their points from a shared assigner and choose between attacking and holding by the king's count
 * of attacking dragons, which the tests also set directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/math.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/creatures/goblin_king.hpp"
#include "game/creatures/hatchlings/bird.hpp"
#include "game/creatures/hatchlings/dragon.hpp"
#include "game/creatures/hatchlings/dragon_attack_assigner.hpp"
#include "game/creatures/hatchlings/fat_bird.hpp"
#include "game/creatures/hatchlings/feather.hpp"
#include "game/creatures/nest.hpp"
#include "tests/game/creatures/creature_scene.hpp"

namespace creatures_test {
namespace {

using game::Bird;
using game::Dragon;
using game::FatBird;
using game::Nest;

// Answers a fat bird's "start" with a target, as the seesaw does.
struct SeesawStandIn : engine::Component {
    engine::Ref<engine::Transform> birdTarget;
    void Answer(const game::Message& m) {
        // Replies only when the sender really is a fat bird and the text is "start"; other
        // messages on the channel are dropped. The target is handed over inside the callback, so
        // the bird has it before its announcement returns.
        if (auto* bird = dynamic_cast<FatBird*>(m.sender.get()); bird && m.message == "start")
            bird->SetTarget(birdTarget.get());
    }
};

// Builders shared by all the hatchling tests. The nest must be made before the hatchling that is
// to find it, since a bird or fat bird without a nest disables itself.
class Hatchlings : public CreatureScene {
protected:
    engine::SceneObject& Point(const std::string& name, Vector3 at) {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    engine::SceneObject& ChildOf(engine::SceneObject& parent, const std::string& name, Vector3 local = {}) {
        engine::SceneObject& o = world.CreateObject(name);
        // Parented without keeping the world position, so `local` is the child's offset from its
        // parent.
        o.transform().SetParent(&parent.transform(), false);
        o.transform().SetLocalPosition(local);
        return o;
    }

    // A nest at `at`; with `feather` a feather volume beside it, and a drop-off at `dropOff`.
    Nest& MakeNest(Vector3 at, bool feather = true, Vector3 dropOff = {12, 0, -7}) {
        engine::SceneObject& o = Point("Nest", at);
        Nest& nest = o.Add<Nest>();
        if (feather) {
            // Three units toward smaller x: a nest at {6, 0, 4} gets its feather at {3, 0, 4}. The
            // perch test relies on this side for the bird's facing.
            engine::SceneObject& f = Point("Feather", at + Vector3(-3, 0, 0));
            f.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
                s.SetRadius(0.5f);
                s.SetTrigger(true);
            });
            nest.feather = f.Add<game::Feather>();
        }
        // The mid point is left unset, so flights go without one unless a test adds it.
        nest.dropOff = Point("Drop Off", dropOff).transform();
        return nest;
    }

    static std::shared_ptr<const engine::AnimatorController> Controller(std::vector<const char*> bools,
                                                                        std::vector<const char*> triggers) {
        // One state and no transitions: the parameters exist for the hatchlings to set and for
        // tests to read, and no animation acts on them.
        auto controller = std::make_shared<engine::AnimatorController>("TestHatchling");
        controller->AddLayer("Base").AddState("Idle");
        for (const char* b : bools) controller->AddBool(b);
        for (const char* t : triggers) controller->AddTrigger(t);
        return controller;
    }

    // A hatchling of `Kind` at `at` as the egg makes it: built whole, then switched on.
    template <class Kind>
    Kind& Hatch(Vector3 at, std::function<void(Kind&, engine::SceneObject&)> setup = {}) {
        engine::SceneObject& root = Point("Hatchling", at);
        // Switched off before any component goes on, so the hatchling does not start until setup
        // has filled in its fields.
        root.SetActive(false);
        root.Add<engine::AudioSource>();
        // The animator sits on a child, so a dragon's sprite can be mirrored through this child's
        // scale without mirroring its root. The parameter list covers every kind hatched here.
        ChildOf(root, "Look")
            .Add<engine::Animator>(
                Controller({"Flying", "Carrying", "Rolling", "Carry"}, {"Attack", "Activate"}));
        Kind& kind = root.Add<Kind>();
        // Setup is optional, and calling an empty std::function would throw.
        if (setup) setup(kind, root);
        root.SetActive(true);
        return kind;
    }
};

// --- the carrier bird --------------------------------------------------------------------------

TEST_F(Hatchlings, ABirdPerchesByItsNestAndPlansItsFlightsOverTheMidPointOnlyWhenOneIsSet) {
    Nest& nest = MakeNest({6, 0, 4});
    Bird& bird = Hatch<Bird>({6, 0, 4});
    Step();
    EXPECT_EQ(bird.nest.get(), &nest);
    // The perch is the nest moved by 0.8 up and 2.5 in depth: {6, 0, 4} becomes {6, 0.8, 6.5}.
    EXPECT_EQ(bird.transform().position(), Vector3(6, 0.8f, 6.5f));
    EXPECT_EQ(bird.transform().localScale().x, -1);  // the feather lies at smaller x

    const Vector3 player{0, 1, -7};
    using Points = std::vector<Vector3>;
    // First 5 straight up from the perch (0.8 to 5.8), then 5 above the player (1 to 6), then down
    // to 2 below his position (1 to -1).
    EXPECT_EQ(bird.PointsToPlayer(player), (Points{{6, 5.8f, 6.5f}, {0, 6, -7}, {0, -1, -7}}));
    // Back up to 5 above the player, then to 5 above the drop-off, whose height of 0 gives 5.
    EXPECT_EQ(bird.PointsToDropOff(player), (Points{{0, 6, -7}, {12, 5, -7}}));

    // The mid point is used as it stands, with no height added, and comes between the climb and
    // the descent on the way in and between the two high points on the way out.
    nest.midPoint = Point("Mid", {3, 9, 0}).transform();
    EXPECT_EQ(bird.PointsToPlayer(player), (Points{{6, 5.8f, 6.5f}, {3, 9, 0}, {0, 6, -7}, {0, -1, -7}}));
    EXPECT_EQ(bird.PointsToDropOff(player), (Points{{0, 6, -7}, {3, 9, 0}, {12, 5, -7}}));
}

TEST_F(Hatchlings, ABirdCarriesThePlayerToTheDropOffOncePerCallAndReturnsToItsPerch) {
    Nest& nest = MakeNest({6, 0, 4});
    Bird& bird = Hatch<Bird>({6, 0, 4}, [](Bird& b, engine::SceneObject&) { b.flightSpeed = 12; });
    Step();
    const Vector3 perch = bird.transform().position();
    const Vector3 dropOff = nest.dropOff->position();

    // The player stays in the feather throughout: still one routine, never faster than its speed.
    nest.feather->SetPlayerIsPresent(true);
    bool grabbed = false, dropped = false;
    Vector3 droppedAt{};
    // Runs until the player has been dropped and the bird has finished its routine, so the flight
    // home is covered too. The frame cap turns a bird that never arrives into a failed assertion
    // instead of an endless loop.
    for (int frame = 0; frame < 3000 && !(dropped && !bird.pickingUp()); ++frame) {
        if (!bird.stickmanAttached() && !dropped) nest.feather->SetPlayerIsPresent(true);
        const Vector3 before = bird.transform().position();
        const bool carrying = bird.stickmanAttached();
        Step();
        // No frame may move the bird further than its speed allows. Two routines running at once
        // would add up their steps and break this bound.
        ASSERT_LE(engine::Distance(before, bird.transform().position()), bird.flightSpeed * kFrame + 1e-4f);
        if (bird.stickmanAttached()) {
            grabbed = true;
            EXPECT_FALSE(player->rigidbody->useGravity());
            // `carrying` was read before the step, so the body has to be kinematic only in frames
            // that began with the player already attached.
            if (carrying) {
                EXPECT_TRUE(player->rigidbody->isKinematic());  // from the step after the grab
            }
        }
        // Attached before the step and free after it marks the one frame of the drop.
        if (carrying && !bird.stickmanAttached()) {
            dropped = true;
            droppedAt = player->transform().position();
            EXPECT_FALSE(nest.feather->playerIsPresent());  // he must step out and in again
            EXPECT_TRUE(player->rigidbody->useGravity());
        }
    }
    ASSERT_TRUE(grabbed);
    ASSERT_TRUE(dropped);
    // Only x and z are compared, since the bird lets go above the drop-off and the height is left
    // open.
    EXPECT_NEAR(droppedAt.x, dropOff.x, 0.2f);
    EXPECT_NEAR(droppedAt.z, dropOff.z, 0.2f);
    EXPECT_FALSE(bird.pickingUp());
    EXPECT_FALSE(player->rigidbody->isKinematic());
    EXPECT_LE(engine::Distance(bird.transform().position(), perch), Bird::kArriveDistance);
    EXPECT_FALSE(nest.IsEmpty());  // the bird stays the nest's for the next call
}

TEST_F(Hatchlings, ABirdOrFatBirdWithNoNestOrABirdWithNoFeatherLogsAndSitsOut) {
    Bird& homeless = Hatch<Bird>({0, 0, 0});
    FatBird& homelessFat = Hatch<FatBird>({0, 0, 0});
    Step();
    EXPECT_FALSE(homeless.enabled());
    EXPECT_FALSE(homelessFat.enabled());
    // One line from the bird and one from the fat bird.
    EXPECT_EQ(world.log().Count("no nest"), 2);

    MakeNest({6, 0, 4}, false);
    Bird& bare = Hatch<Bird>({6, 0, 4});
    Step();
    EXPECT_FALSE(bare.enabled());
    EXPECT_TRUE(world.log().Contains("its nest has no feather"));
}

// --- the fat bird --------------------------------------------------------------------------------

TEST_F(Hatchlings, AFatBirdSitsLeapsOnAnArcOntoAMovingTargetFreesItsNestAndRollsUntilDown) {
    auto& seesaw = world.CreateObject("Seesaw").Add<SeesawStandIn>();
    engine::SceneObject& target = Point("Bird Target", {10, 3, 0});
    seesaw.birdTarget = target.transform();
    // Subscribed before the bird hatches, as it asks for its target when it starts; a later
    // subscriber would miss the question.
    game::Messenger::instance->Subscribe("fatBird", {&seesaw, &SeesawStandIn::Answer});
    Nest& nest = MakeNest({0, 0, 0}, false);
    FatBird& bird = Hatch<FatBird>({0, 0, 0});
    Step();
    ASSERT_EQ(bird.target.get(), &target.transform());  // answered within its announcement
    EXPECT_FALSE(nest.IsEmpty());

    // It sits two seconds in its nest, then leaps for 1.5 s.
    int sat = 1;
    while (bird.transform().position() == Vector3(0, 0, 0) && sat < 200) Step(), ++sat;
    // `sat` starts at 1 for the frame stepped before the loop, and the last frame counted already
    // moved the bird, hence the minus one.
    EXPECT_NEAR((sat - 1) * kFrame, 2, 1.5f * kFrame);  // the last of them leapt
    int leapt = 1;
    Vector3 end = target.transform().position();
    while (bird.leaping() && leapt < 200) {
        const float p = leapt * kFrame / 1.5f;
        // The expected path is the straight line from nest to target plus a sine hump that is 0 at
        // both ends and 10 high halfway, at p = 0.5. Past p = 1 the line stops at the target while
        // the sine goes slightly negative.
        const Vector3 expected = engine::Lerp(Vector3(0, 0, 0), end, std::min(p, 1.0f)) +
                                 Vector3(0, 10 * std::sin(p * engine::Mathf::PI), 0);
        ASSERT_LT(engine::Distance(bird.transform().position(), expected), 0.05f) << leapt;
        // Moved after this frame's check and before the next step, so bird and expectation switch
        // together. The line is still drawn from the nest, now to the new place, at the same
        // progress; the leap neither restarts nor takes longer.
        if (leapt == 37) {
            target.transform().SetPosition({14, 1, 2});  // the seesaw tips meanwhile
            end = target.transform().position();
        }
        Step();
        ++leapt;
    }
    EXPECT_NEAR((leapt - 1) * kFrame, 1.5f, 1.5f * kFrame);
    EXPECT_TRUE(bird.rolling());
    // On the target's new place; the arc's last frame, a little past its end, dips it a little lower.
    EXPECT_NEAR(bird.transform().position().x, end.x, 1e-4f);
    EXPECT_NEAR(bird.transform().position().z, end.z, 1e-4f);
    EXPECT_NEAR(bird.transform().position().y, end.y, 10 * std::sin(kFrame / 1.5f * engine::Mathf::PI));
    EXPECT_TRUE(nest.IsEmpty());

    // Landed at 1.8 or below: the next frame stops the roll where it is.
    const Vector3 landed = bird.transform().position();
    Step();
    EXPECT_FALSE(bird.rolling());
    EXPECT_EQ(bird.transform().position(), landed);
}

TEST_F(Hatchlings, AFatBirdLandedHighRollsAwayUntilItIsDown) {
    auto& seesaw = world.CreateObject("Seesaw").Add<SeesawStandIn>();
    // At height 5 the bird lands well above 1.8, so its roll goes on instead of ending in the next
    // frame.
    seesaw.birdTarget = Point("Bird Target", {4, 5, 0}).transform();
    game::Messenger::instance->Subscribe("fatBird", {&seesaw, &SeesawStandIn::Answer});
    MakeNest({0, 0, 0}, false);
    FatBird& bird = Hatch<FatBird>({0, 0, 0});
    // Two seconds sitting, 1.5 s leaping and 0.1 s to be surely on the roll.
    StepSeconds(2 + 1.5f + 0.1f);
    ASSERT_TRUE(bird.rolling());
    const Vector3 before = bird.transform().position();
    Step();
    EXPECT_NEAR(engine::Distance(before, bird.transform().position()), 10 * kFrame, 1e-4f);
    const Vector3 way = engine::Normalized(bird.transform().position() - before);
    // The roll follows {1, 0, -2} scaled to length 1. The squares 1/5 and 4/5 already add up to 1,
    // so the roll itself has no vertical part.
    EXPECT_NEAR(way.x, 1 / std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(way.z, -2 / std::sqrt(5.0f), 1e-4f);

    bird.transform().SetPosition({bird.transform().position().x, 1.8f, 0});  // fallen to the ground
    Step();
    EXPECT_FALSE(bird.rolling());
}

TEST_F(Hatchlings, AFatBirdWithoutATargetStaysInItsNest) {
    MakeNest({0, 0, 0}, false);
    FatBird& bird = Hatch<FatBird>({0, 0, 0});
    // Well beyond the two seconds it would sit before leaping; nobody subscribed, so no target
    // ever comes.
    StepSeconds(5);
    EXPECT_FALSE(bird.target);
    EXPECT_EQ(bird.transform().position(), Vector3(0, 0, 0));
}

// --- the dragons ---------------------------------------------------------------------------------

class Dragons : public Hatchlings {
protected:
    game::GoblinKing* king = nullptr;
    game::DragonAttackAssigner* assigner = nullptr;
    // In the order they were added; back() is the newest point, the one meant for the dragon
    // hatched next.
    std::vector<engine::SceneObject*> points;

    Dragons() {
        king = &world.CreateObject("Goblin King").Add<game::GoblinKing>();
        assigner = &world.CreateObject("Attack Points").Add<game::DragonAttackAssigner>();
        // Lets the king and the assigner start before any test hatches a dragon.
        Step();
    }
    // Attack points, handed out in this order.
    void AddPoint(const std::string& name, Vector3 at) {
        points.push_back(&Point(name, at));
        assigner->transforms.emplace_back(points.back()->transform());
    }
    // A dragon hatched in a nest of its own at `nestAt`, with its fire, its grip and a bite period.
    Dragon& HatchDragon(Vector3 nestAt, float bite = 4.2f) {
        MakeNest(nestAt, false);
        Dragon& dragon = Hatch<Dragon>(nestAt, [&](Dragon& d, engine::SceneObject& root) {
            d.dragonFire = ChildOf(root, "Fire").transform();
            // The grip hangs 1 below the dragon's root; a carried figure keeps its offset from
            // this point.
            d.pickUpPoint = ChildOf(root, "Grip", {0, -1, 0}).transform();
        });
        dragon.SetTimeDuringBite(bite);  // over the one drawn when it was made
        return dragon;
    }
    static bool Bit(Dragon& dragon) {
        // Reads the trigger and clears it, so calling this once after each frame reports a bite
        // once.
        const bool bit = dragon.animator->GetTrigger("Attack");
        dragon.animator->ResetTrigger("Attack");
        return bit;
    }
    // `before` is the king's count on entry. A dragon is counted when it reaches its line-up
    // place, which is earlier than reaching the attack point itself. The 500 frames bound the
    // wait, and the assertion catches both a missing and a double count.
    void FlyUntilArrived(int before) {
        for (int i = 0; i < 500 && king->attackingDragons == before; ++i) Step();
        ASSERT_EQ(king->attackingDragons, before + 1);
    }
};

TEST_F(Dragons, TheFireIsTurnedOnlyForDragonsHatchedWhileOneOrThreeAttack) {
    for (int attacking = 0; attacking <= 5; ++attacking) {
        SCOPED_TRACE(attacking);
        // A new point and a new nest in each pass, since the earlier dragons stay in the scene
        // with theirs. Pass 0 nests at x -20, pass 5 at x 20.
        AddPoint("DragonAttack1", {0, 8, 30 + 10.0f * attacking});
        // Set before hatching because the count at that time decides whether the fire is turned;
        // it also overwrites whatever earlier passes left.
        king->attackingDragons = attacking;
        Dragon& dragon = HatchDragon({-20 + 8.0f * attacking, 0, -20});
        Step();
        EXPECT_EQ(dragon.attackTarget.get(), &points.back()->transform());
        EXPECT_EQ(dragon.action, Dragon::Attack);
        EXPECT_EQ(dragon.fireInverted(), attacking == 1 || attacking == 3);
        const Vector3 fire = dragon.dragonFire->localEulerAngles();
        if (attacking == 1 || attacking == 3) {
            EXPECT_NEAR(fire.x, 34, 1e-3f);
            EXPECT_NEAR(fire.y, 98, 1e-3f);
            EXPECT_NEAR(fire.z, 50, 1e-3f);
        } else {
            EXPECT_EQ(fire, Vector3(0, 0, 0));
        }
    }
}

TEST_F(Dragons, ADragonAnnouncedWhileSixAttackHoldsAndIsNeverCounted) {
    AddPoint("DragonAttack1", {0, 8, 10});
    king->attackingDragons = 6;
    Dragon& dragon = HatchDragon({-5, 0, -5});
    EXPECT_EQ(dragon.action, Dragon::Attack);  // until its first frame
    Step();
    EXPECT_EQ(dragon.action, Dragon::FlyTo);
    // Three seconds are long enough to show that it neither joins the count nor goes to its point.
    StepSeconds(3);
    EXPECT_EQ(king->attackingDragons, 6);
    EXPECT_GT(engine::Distance(dragon.transform().position(), points.back()->transform().position()), 1);

    // A dragon already attacking switches to holding once the sixth arrives.
    king->attackingDragons = 0;
    AddPoint("DragonAttack3", {20, 8, 10});
    Dragon& attacker = HatchDragon({20, 0, -5});
    FlyUntilArrived(0);
    king->attackingDragons = 6;
    Step();
    EXPECT_EQ(attacker.action, Dragon::FlyTo);
}

TEST_F(Dragons, AnEvenPointFacesMinusXAtOnceAndTheFirstEndsFacingPlusX) {
    // The point lies at larger x than the nest, 4 against -6, yet the sprite has to face minus x
    // from the first frame on and keep doing so after arrival.
    AddPoint("DragonAttack2", {4, 8, 12});
    Dragon& left = HatchDragon({-6, 0, -6});
    Step();
    EXPECT_TRUE(left.spriteFlipped());
    EXPECT_LT(left.animator->transform().localScale().x, 0);
    FlyUntilArrived(0);
    for (int i = 0; i < 300; ++i) {
        Step();
        ASSERT_TRUE(left.spriteFlipped());
    }

    // Its point lies at smaller x: it turns to fly there and turns back on arrival.
    AddPoint("DragonAttack1", {-30, 8, 12});
    Dragon& right = HatchDragon({10, 0, -6});
    // The first dragon has been counted already, so this wait starts from 1.
    FlyUntilArrived(1);
    bool turnedOnTheWay = false;
    for (int i = 0; i < 300; ++i) {
        Step();
        // Collected over all frames, as the turn is temporary: flipped while flying toward x -30,
        // back to normal at the end.
        turnedOnTheWay |= right.spriteFlipped();
    }
    EXPECT_TRUE(turnedOnTheWay);
    EXPECT_FALSE(right.spriteFlipped());
    EXPECT_LT(engine::Distance(right.transform().position(), points.back()->transform().position()),
              Dragon::kNear);
}

TEST_F(Dragons, ItLinesUpThenFliesInRoarsAndBitesEveryBitePeriod) {
    AddPoint("DragonAttack1", {6, 8, 12});
    Dragon& dragon = HatchDragon({0, 0, -6}, 4.2f);
    Step();
    const float startX = dragon.transform().position().x;
    // Lining up moves it in height and depth only, at 30 a second.
    const Vector3 before = dragon.transform().position();
    Step();
    // Compared exactly, because lining up must not touch x at all.
    EXPECT_EQ(dragon.transform().position().x, startX);
    EXPECT_NEAR(engine::Distance(before, dragon.transform().position()), 30 * kFrame, 1e-3f);
    FlyUntilArrived(0);
    EXPECT_TRUE(Bit(dragon));  // arriving at the line-up

    std::vector<float> bites;
    float t = 0;
    bool reached = false;
    // The clock restarts once the dragon is near its point, so the bites are timed from there. At
    // a period of 4.2 they fall at 4.2, 8.4 and 12.6, and the next at 16.8 lies outside the 14 s.
    // A bite on the way in would make the count more than three.
    while (t < 14) {
        Step();
        t += kFrame;
        if (!reached && engine::Distance(dragon.transform().position(),
                                         points.back()->transform().position()) < Dragon::kNear)
            t = 0, reached = true;
        if (Bit(dragon)) bites.push_back(t);
    }
    ASSERT_TRUE(reached);
    ASSERT_EQ(bites.size(), 3u);
    EXPECT_NEAR(bites[0], 4.2f, 2 * kFrame);
    EXPECT_NEAR(bites[1] - bites[0], 4.2f, 2 * kFrame);
    EXPECT_NEAR(bites[2] - bites[1], 4.2f, 2 * kFrame);
    EXPECT_EQ(king->attackingDragons, 1);  // counted once
}

TEST_F(Dragons, CarryingAFigureReleasesTheCutsceneOnTheGrabFrameThenRisesAndReleasesOnArrival) {
    auto& cutscenes = world.CreateObject("Cutscenes").Add<game::CutsceneController>();
    game::CutsceneInstruction wait;
    wait.waitForFinish = true;
    // Puts the cutscene into its waiting state, which the dragon is then expected to end. It is
    // called again before the second flight because the grab has used up the first wait.
    auto waitForAction = [&] {
        cutscenes.ExecuteInstruction(wait);
        ASSERT_TRUE(cutscenes.waitingForActionFinished());
    };
    AddPoint("DragonAttack1", {0, 8, 12});
    Dragon& dragon = HatchDragon({-4, 0, -2});
    Step();
    // Done before the carry so that the 1.5 s hold has run out by then; otherwise a hold seen at
    // the grab could still come from the king's fall.
    king->dead = true;
    Step();
    EXPECT_TRUE(dragon.turningHeld());  // the king's fall holds its facing for 1.5 s
    StepSeconds(1.6f);
    EXPECT_FALSE(dragon.turningHeld());

    waitForAction();
    const Vector3 figure = player->transform().position();
    dragon.TargetStickmanToCarry(player, true);
    EXPECT_EQ(dragon.action, Dragon::Carry);
    // It aims 2 above the figure, so that the grip, 1 below its root, comes down over him.
    EXPECT_EQ(dragon.flyPoint, figure + Vector3(0, 2, 0));
    int frames = 0;
    while (!dragon.stickmanAttached() && frames++ < 500) {
        // Checked in every frame before the grab: merely setting out must not release the
        // cutscene.
        EXPECT_TRUE(cutscenes.waitingForActionFinished());
        Step();
    }
    ASSERT_TRUE(dragon.stickmanAttached());
    EXPECT_FALSE(cutscenes.waitingForActionFinished());  // released on the grab's frame
    EXPECT_FALSE(dragon.turningHeld());                  // the player's grab holds no facing
    EXPECT_EQ(dragon.action, Dragon::FlyTo);
    const Vector3 grabbedAt = player->transform().position();
    // The new fly point is 5 above where the player was at the grab, not above the dragon.
    EXPECT_LT(engine::Distance(dragon.flyPoint, grabbedAt + Vector3(0, 5, 0)), 1e-4f);

    // Up 5 with him, the figure hanging where he was grabbed relative to the grip.
    StepSeconds(1);
    EXPECT_TRUE(player->rigidbody->isKinematic());
    EXPECT_EQ(dragon.transform().position(), dragon.flyPoint);
    // Taken once the rise is over and compared again after the next flight, so a figure that lags
    // or drifts against the grip is noticed.
    const Vector3 offset = player->transform().position() - dragon.pickUpPoint->position();

    waitForAction();
    dragon.SetFlyPoint({10, 12, 0}, true);
    StepSeconds(0.2f);
    // Still on its way after 0.2 s, so the wait must hold; by 1.7 s it has arrived and released
    // it.
    EXPECT_TRUE(cutscenes.waitingForActionFinished());
    StepSeconds(1.5f);
    EXPECT_FALSE(cutscenes.waitingForActionFinished());
    EXPECT_EQ(dragon.transform().position(), Vector3(10, 12, 0));
    EXPECT_LT(engine::Distance(player->transform().position() - dragon.pickUpPoint->position(), offset),
              1e-3f);

    dragon.DetachStickman();
    // One frame after letting go, the body must be back under physics, no longer kinematic and
    // with gravity on.
    Step();
    EXPECT_FALSE(dragon.stickmanAttached());
    EXPECT_FALSE(player->rigidbody->isKinematic());
    EXPECT_TRUE(player->rigidbody->useGravity());
}

TEST_F(Dragons, OutOfAttackPointsTheDragonLogsAndHoldsWithoutAttacking) {
    // No AddPoint before this, so the assigner's list is empty when the dragon asks for a point.
    Dragon& dragon = HatchDragon({0, 0, 0});
    Step();
    EXPECT_FALSE(dragon.attackTarget);
    EXPECT_TRUE(world.log().Contains("no attack point left"));
    EXPECT_EQ(dragon.action, Dragon::FlyTo);
    const Vector3 at = dragon.transform().position();
    StepSeconds(2);
    // Exactly equal: without a target, holding means staying where it is.
    EXPECT_EQ(dragon.transform().position(), at);
    EXPECT_EQ(king->attackingDragons, 0);
}

TEST_F(Hatchlings, WithoutAKingADragonReadsTheFightAsOverAndTheKingsHandleEmptiesWhenItGoes) {
    // Built on Hatchlings because the Dragons fixture would create a king. This also requires that
    // no king from an earlier test is left in the static handle.
    EXPECT_FALSE(game::GoblinKing::instance);
    auto& assigner = world.CreateObject("Attack Points").Add<game::DragonAttackAssigner>();
    assigner.transforms.emplace_back(Point("DragonAttack1", {0, 8, 10}).transform());
    Step();
    MakeNest({0, 0, 0}, false);
    Dragon& dragon = Hatch<Dragon>({0, 0, 0});
    Step();
    EXPECT_FALSE(dragon.goblinKing);
    EXPECT_EQ(dragon.action, Dragon::Attack);  // nobody attacks yet
    EXPECT_TRUE(dragon.turningHeld());         // and the king reads as fallen
    StepSeconds(3);                            // it flies its attack without a king to count it

    auto& king = world.CreateObject("Goblin King").Add<game::GoblinKing>();
    // The king is checked as the current instance after a frame, and after his destruction the
    // handle must read empty again instead of pointing at a dead object.
    Step();
    EXPECT_EQ(game::GoblinKing::instance.get(), &king);
    world.Destroy(&king.sceneObject());
    Step();
    EXPECT_FALSE(game::GoblinKing::instance);
}

}  // namespace
}  // namespace creatures_test
