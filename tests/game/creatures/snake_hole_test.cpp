// The egg eaters that are not creatures: the snake hole that swallows an egg dropped in it and steps
// its tint, and the rock snake on its chain that swallows the first egg in reach and is gone.
#include "game/creatures/snakes/snake_hole.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/creatures/snakes/rock_snake.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"
#include "game/world/rocks/rock_crumble.hpp"
#include "tests/game/creatures/enemy_scene.hpp"

namespace {

using creatures_test::EnemyScene;
using engine::Color;
using engine::Vector3;
using game::EggDrawing;
using game::EggState;
using game::RockSnake;
using game::SnakeHole;

// A minimal controller: one idle state and the one trigger its user fires, "Eat" for the hole and
// "Swallow" for the rock snake.
std::shared_ptr<const engine::AnimatorController> Controller(const char* trigger) {
    auto c = std::make_shared<engine::AnimatorController>("SnakeTest");
    c->AddLayer("Base").AddState("Idle");
    c->AddTrigger(trigger);
    return c;
}

// Shared ground for both snakes. Egg builds a completed egg and announces it, which is how the
// rock snake learns of one; Volume returns the collider that a test passes to the snake hole by
// hand.
class EggEaters : public EnemyScene {
protected:
    // An egg at `at` with its effect volume beside it, announced as completed.
    EggDrawing& Egg(Vector3 at) {
        engine::SceneObject& o = world.CreateObject("egg");
        o.transform().SetPosition(at);
        EggDrawing& egg = o.Add<EggDrawing>();
        engine::SceneObject& volume = world.CreateObject("EggEffect");
        volume.tag = game::EggEffect::kTag;
        volume.transform().SetPosition(at);
        volume.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        // Egg and volume point at each other. The hole receives just a collider and gets from it
        // to the egg, while the egg's own link lets the volume be removed once the egg is eaten.
        volume.Add<game::EggEffect>().egg = egg;
        egg.eggEffectBounds = volume;
        // Published last, because listeners react inside this call: the position and both links
        // must already be set when they look at the egg.
        game::Messenger::instance->Publish("egg", game::Message(&egg, "complete"));
        return egg;
    }
    static engine::Collider& Volume(EggDrawing& egg) { return *egg.eggEffectBounds->Get<engine::Collider>(); }
};

// --- the snake hole ----------------------------------------------------------------------------

class SnakeHoles : public EggEaters {
protected:
    // Three distinct colours, so that a skipped, repeated or wrongly wrapped step shows up as a
    // different tint.
    const std::vector<Color> kColors{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    engine::Renderer* tinted = nullptr;

    SnakeHole& MakeHole(std::vector<Color> colors) {
        engine::SceneObject& root = world.CreateObject("Snake Hole");
        // The root stays inactive while its parts are put together, so the hole does not start
        // before its colours, renderer and mouth are assigned.
        root.SetActive(false);
        root.transform().SetPosition({5, 0, 20});
        engine::SceneObject& look = world.CreateObject("Look");
        look.transform().SetParent(&root.transform(), false);
        // Overwritten by each new hole, so Tint always reads the one made last.
        tinted = &look.AddWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
            r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", Color::white()));
        });
        look.Add<engine::Animator>(Controller("Eat"));
        SnakeHole& hole = root.AddWith<SnakeHole>([&](SnakeHole& h) {
            h.colors = std::move(colors);
            h.tintedRenderers.emplace_back(*tinted);
            h.mouth = look.transform();
        });
        root.SetActive(true);
        // One frame lets the hole start and apply its first colour, which the tests read straight
        // after this call.
        Step();
        return hole;
    }
    Color Tint() const { return tinted->material()->color(); }
    // The egg dropped into the hole: its volume stays there this frame.
    EggDrawing& Drop(SnakeHole& hole) {
        EggDrawing& egg = Egg(hole.transform().position());
        // Calling the handler directly stands in for the physics overlap and lets a test repeat it
        // for the same egg.
        hole.OnTriggerStay(Volume(egg));
        return egg;
    }
};

TEST_F(SnakeHoles, AfterTheKthSwallowItShowsColourKModN) {
    SnakeHole& hole = MakeHole(kColors);
    EXPECT_EQ(Tint(), kColors[0]);
    // Four swallows over three colours include the wrap: the hole starts on colour 0, shows 1, 2
    // and 0, and the fourth gives 4 % 3 = 1.
    for (int k = 1; k <= 4; ++k) {
        Drop(hole);
        // The egg is only waiting after the drop; the swallow itself begins in this step.
        Step();
        ASSERT_TRUE(hole.eatingEgg());
        // The tint must change when the meal ends and not when it starts: 3.9 s is still inside
        // the 4 s, and the further 0.2 s ends it.
        StepSeconds(3.9f);
        EXPECT_EQ(Tint(), kColors[(k - 1) % 3]) << "not before the 4 s";
        StepSeconds(0.2f);
        EXPECT_FALSE(hole.eatingEgg());
        EXPECT_EQ(Tint(), kColors[k % 3]) << k;
    }
}

TEST_F(SnakeHoles, AnEggIsTakenOnceUnderACinematic) {
    SnakeHole& hole = MakeHole(kColors);
    EggDrawing& egg = Drop(hole);
    // The trigger handler repeats for as long as the volume stays inside, so a second call with
    // the same egg must change nothing.
    hole.OnTriggerStay(Volume(egg));  // still inside on the next physics step
    EXPECT_EQ(hole.waitingEgg(), &egg);
    EXPECT_TRUE(egg.inSnakeZone);
    // In this step the egg moves from waiting to being eaten, which empties the waiting slot for
    // another one.
    Step();
    EXPECT_EQ(egg.state, EggState::Eatting);
    EXPECT_EQ(hole.waitingEgg(), nullptr);
    EXPECT_TRUE(camera->inCutscene) << "started after the frame's end";
    // The timer still holds its full value, so it does not count down in the frame that sets it.
    EXPECT_EQ(hole.eatTimer(), SnakeHole::kEatTime);
    Step();
    EXPECT_FALSE(egg.eggEffectBounds) << "the eaten egg carries no volume to be taken by again";
    StepSeconds(4.1f);
    EXPECT_FALSE(camera->inCutscene);
}

TEST_F(SnakeHoles, ASecondEggMidSwallowRestartsTheTimerAndTheTintStepsOnce) {
    SnakeHole& hole = MakeHole(kColors);
    Drop(hole);
    Step();
    StepSeconds(2);
    // The second egg arrives about 2 s into the first swallow and is eaten as well, but it puts
    // the one shared timer back to its full length.
    EggDrawing& second = Drop(hole);
    Step();
    EXPECT_EQ(second.state, EggState::Eatting);
    EXPECT_NEAR(hole.eatTimer(), SnakeHole::kEatTime, 0.03f);
    // By now about 5.9 s have passed since the first egg, well over 4, and the tint is still the
    // first colour.
    StepSeconds(3.9f);
    EXPECT_EQ(Tint(), kColors[0]) << "the first timer was replaced, not finished";
    StepSeconds(0.2f);
    EXPECT_EQ(Tint(), kColors[1]);
    // The index names the colour to show next: colour 1 is on display, so it already stands at 2.
    // Two eggs advanced it by a single step.
    EXPECT_EQ(hole.colorIndex(), 2);
}

TEST_F(SnakeHoles, ACrumbledRockSwitchesItOffAndNoColoursMeansNoTint) {
    SnakeHole& hole = MakeHole(kColors);
    auto& rock = world.CreateObject("Rock").Add<game::RockCrumble>();
    rock.snakehole = hole;
    // The death handler is called directly; it disables the hole component that the rock refers
    // to.
    rock.OnDeath();
    EXPECT_FALSE(hole.enabled());
    // The handler can still be called on a disabled hole, so the hole itself has to turn the egg
    // away.
    EggDrawing& egg = Drop(hole);
    Step();
    EXPECT_EQ(hole.waitingEgg(), nullptr);
    // An empty waiting slot alone would prove little, since it is also empty after an egg has been
    // taken; the egg's state tells the two cases apart.
    EXPECT_NE(egg.state, EggState::Eatting);

    // With no colours there is no index to step, so the material keeps its white while the swallow
    // still runs to its end.
    SnakeHole& plain = MakeHole({});
    EXPECT_EQ(Tint(), Color::white());
    Drop(plain);
    Step();
    StepSeconds(4.1f);
    EXPECT_EQ(Tint(), Color::white());
    EXPECT_FALSE(plain.eatingEgg());
}

// --- the rock snake ----------------------------------------------------------------------------

constexpr Vector3 kAnchor{0, 0, 20};
// The same key is used for both snakes built in the meal test, which is how the second one is
// recognised as already fed.
constexpr const char* kKey = "room15rocksnake";

// Builds a snake in a straight line along +x from the anchor: segments at 1, 2 and 3, the head on
// the last of them and the mouth at 4. The members describe the snake made last, so Lead must not
// be called after its objects are destroyed.
class RockSnakes : public EggEaters {
protected:
    RockSnake* rock = nullptr;
    std::vector<engine::Transform*> segments;
    engine::Ref<engine::SceneObject> real, dummy;

    RockSnake& MakeRock() {
        segments.clear();
        engine::SceneObject& root = world.CreateObject("RockSnake");
        root.SetActive(false);
        root.transform().SetPosition(kAnchor);
        engine::SceneObject& anchor = Child(root, "Anchor", kAnchor);
        real = Child(root, "Real", kAnchor);
        dummy = Child(root, "Dummy", kAnchor);
        // The dummy starts hidden; the meal swaps it in for the real snake near its end.
        dummy->SetActive(false);
        // The first hinge has no connected body. The pointer moves on only after a segment's joint
        // is set up, since a segment would otherwise be joined to itself.
        engine::Rigidbody* previous = nullptr;
        for (int i = 1; i <= 3; ++i) {
            engine::SceneObject& s = Child(*real, "Segment", kAnchor + Vector3(static_cast<float>(i), 0, 0));
            // The head end is moved by the code, the rest hangs from it.
            auto& body = s.AddWith<engine::Rigidbody>([&](engine::Rigidbody& b) {
                b.SetUseGravity(false);
                b.SetKinematic(i == 3);
            });
            s.AddWith<engine::HingeJoint>([&](engine::HingeJoint& j) {
                j.connectedBody = previous;
                j.useLimits = true;
                j.limits = {-30, 30};
            });
            previous = &body;
            segments.push_back(&s.transform());
        }
        engine::SceneObject& head = Child(*real, "Head", segments.back()->position());
        // Reparented with its world position kept, so the head stays at the lead segment and moves
        // with it from then on.
        head.transform().SetParent(segments.back(), true);
        auto& animator = head.Add<engine::Animator>(Controller("Swallow"));
        engine::SceneObject& mouth = Child(head, "Mouth", segments.back()->position() + Vector3(1, 0, 0));
        rock = &root.AddWith<RockSnake>([&](RockSnake& r) {
            r.realSnake = *real;
            r.dummySnake = *dummy;
            r.head = animator;
            r.leadSegment = *segments.back();
            r.neckAnchor = anchor.transform();
            r.mouthPoint = mouth.transform();
            // Same order as the segments list, which lets the meal test compare start positions
            // with segments index by index.
            for (auto* t : segments) r.physicsObjects.emplace_back(*t);
            r.key = kKey;
        });
        root.SetActive(true);
        return *rock;
    }
    engine::SceneObject& Child(engine::SceneObject& parent, const char* name, Vector3 at) {
        engine::SceneObject& c = world.CreateObject(name);
        c.transform().SetParent(&parent.transform(), false);
        // Set after parenting, so the given point is a world position; set earlier, it would be
        // taken as an offset from the parent.
        c.transform().SetPosition(at);
        return c;
    }
    void PlayerAt(Vector3 at) { player->transform().SetPosition(at); }
    Vector3 Lead() const { return segments.back()->position(); }
    // Drops the height, so that the hop does not count towards the distance moved over the ground.
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
};

TEST_F(RockSnakes, ItStrainsTowardThePlayerFasterTheNearerHeIsAndHops) {
    struct Case {
        float away;   // the player's distance from the anchor along +x
        float speed;  // clamp(20 - reach, 5, 15), reach at most 12
    };
    // At 4 the formula gives 16, cut to 15; at 10 it gives 10; at 30 the reach is capped at 12,
    // which gives 8. Together the cases touch the upper limit, the plain range and the reach cap.
    for (const Case c : {Case{4, 15}, Case{10, 10}, Case{30, 8}}) {
        SCOPED_TRACE(c.away);
        PlayerAt(kAnchor + Vector3(c.away, 0, 0));
        RockSnake& r = MakeRock();
        // Taken before the first step, so the difference below is exactly one frame of movement.
        const Vector3 start = Lead();
        Step();
        EXPECT_NEAR(engine::Distance(Flat(Lead()), Flat(start)), c.speed * kFrame, 2e-3f);  // the player settles a little
        // The hop follows half a sine wave over 0.5 s, so after one frame it has risen by the sine
        // of that small share of the arc times the hop height.
        EXPECT_NEAR(Lead().y, std::sin(std::numbers::pi_v<float> * kFrame / 0.5f) * RockSnake::kHopHeight,
                    1e-4f);
        EXPECT_EQ(r.head->transform().localScale(), Vector3(-1, 1, 1)) << "the target is to its right";
        // The snake of this case has to be gone before the next one is built. The list is emptied
        // first, as its pointers end with the objects in the step that follows.
        world.Destroy(r.sceneObject());
        segments.clear();
        Step();
    }
}

TEST_F(RockSnakes, OnlyTheFirstEggWithinTwentyTwoOfTheAnchorIsItsTarget) {
    PlayerAt(kAnchor + Vector3(-6, 0, 0));
    RockSnake& r = MakeRock();
    Step();
    // Exactly 22 from the anchor is already out of reach, so the comparison is strict; the next
    // egg at 21.5 is taken.
    EggDrawing& far = Egg(kAnchor + Vector3(22, 0, 0));
    EXPECT_FALSE(r.closestEgg);
    EXPECT_FALSE(far.inSnakeZone);
    EggDrawing& first = Egg(kAnchor + Vector3(0, 0, 21.5f));
    // No step is needed in between: the snake picks its target while the egg's message is being
    // delivered.
    EXPECT_EQ(r.closestEgg.get(), &first);
    EXPECT_EQ(r.target.get(), &first.transform());
    EXPECT_TRUE(first.inSnakeZone);
    Egg(kAnchor + Vector3(0, 0, 14));
    EXPECT_EQ(r.closestEgg.get(), &first) << "a later egg never replaces the first";

    // It goes for the egg with its head on the player.
    Step(5);
    // Facing and movement are separate: the lead segment looks at the player at x = -6 while it
    // travels along +z towards the egg.
    const Vector3 toPlayer = engine::Normalized(player->transform().position() - Lead());
    EXPECT_NEAR(engine::Distance(segments.back()->forward(), toPlayer), 0, 1e-3f);
    EXPECT_GT(Lead().z, kAnchor.z + 0.5f);

    // The egg vanishes before the meal: back to the player.
    world.Destroy(first.sceneObject());
    // Two frames, because the egg disappears with the first and the snake can find its reference
    // empty in the next.
    Step(2);
    EXPECT_EQ(r.target.get(), &player->transform());
    EXPECT_FALSE(r.eatingEgg());
}

TEST_F(RockSnakes, TheMealRunsInOrderAndTheKeyIsSavedOnceAtOnce) {
    game::SaveGameManager::instance().LoadFromPlayerPrefs();
    PlayerAt(kAnchor + Vector3(-6, 0, 0));
    RockSnake& r = MakeRock();
    Step();
    ASSERT_FALSE(r.GetComponentsInChildren<engine::HingeJoint>().empty());
    // The joints were built with limits on, so the snake itself turned them off at its start; the
    // next step brings them back.
    EXPECT_FALSE(segments.front()->sceneObject().Get<engine::HingeJoint>()->useLimits)
        << "the limits are off for a frame";
    Step();
    EXPECT_TRUE(segments.front()->sceneObject().Get<engine::HingeJoint>()->useLimits);
    // A copy of the start positions, kept to check later that the segments return to precisely
    // these points.
    const std::vector<Vector3> starts = r.originalPositions();
    ASSERT_EQ(starts.size(), segments.size());

    EggDrawing& egg = Egg(kAnchor + Vector3(11, 0, 0));
    Step();
    ASSERT_TRUE(r.eatingEgg());
    EXPECT_EQ(r.mealStage(), 1);
    // Bounds the two waiting loops, which share it, so a stage that never ends fails an assertion
    // instead of hanging the test.
    int frames = 0;
    while (r.mealStage() == 1 && frames++ < 200) Step();
    ASSERT_EQ(r.mealStage(), 2);
    // The egg lies at x = 11, and stopping 5 short of it puts the lead segment at x = 6.
    EXPECT_EQ(Lead(), Vector3(kAnchor.x + 6, 0, kAnchor.z)) << "5 short of the egg, at the head's height";
    Step();
    // With the hinges removed and the segment bodies kinematic, physics no longer pulls on the
    // chain and the code can place the segments freely.
    EXPECT_TRUE(r.GetComponentsInChildren<engine::HingeJoint>().empty());
    for (auto* t : segments) EXPECT_TRUE(t->sceneObject().Get<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(camera->inCutscene);
    EXPECT_EQ(camera->targetObject.get(), &r.head->transform());
    EXPECT_EQ(egg.state, EggState::Eatting);

    StepSeconds(2);
    ASSERT_EQ(r.mealStage(), 3);
    while (r.mealStage() == 3 && frames++ < 400) Step();
    ASSERT_EQ(r.mealStage(), 4);
    // Compared for exact equality: the retreat has to finish on the stored points and not merely
    // near them.
    for (size_t i = 0; i < segments.size(); ++i) EXPECT_EQ(segments[i]->position(), starts[i]) << i;
    EXPECT_FALSE(real->activeSelf());
    EXPECT_TRUE(dummy->activeSelf());
    auto& save = game::SaveGameManager::instance();
    EXPECT_TRUE(save.skarrowData.completedPuzzles.empty()) << "not before the dummy's 2 s";

    engine::Ref<engine::SceneObject> object = r.sceneObject();
    // Recording the key, ending the cinematic and removing the object all wait for the dummy's two
    // seconds, which this step just passes.
    StepSeconds(2.05f);
    ASSERT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
    EXPECT_EQ(save.skarrowData.completedPuzzles.front(), kKey);
    // The list in memory has the key by now; reading the file as well shows that it was written
    // without waiting for a later save.
    std::string stored;
    game::FileService::instance().Read(game::SaveGameManager::skarrowDataKey,
                                       [&](const std::string& text) { stored = text; });
    EXPECT_NE(stored.find(kKey), std::string::npos) << "saved at once";
    EXPECT_FALSE(camera->inCutscene);
    EXPECT_FALSE(object);

    // The next visit: the recorded key removes it at its start.
    RockSnake& again = MakeRock();
    engine::Ref<engine::SceneObject> second = again.sceneObject();
    Step();
    EXPECT_FALSE(second);
    // Removing the returning snake must not record its key a second time.
    EXPECT_EQ(save.skarrowData.completedPuzzles.size(), 1u);
}

TEST_F(RockSnakes, AnEggThatVanishesOnTheWayToTheMealDropsIt) {
    PlayerAt(kAnchor + Vector3(-6, 0, 0));
    RockSnake& r = MakeRock();
    Step();
    EggDrawing& egg = Egg(kAnchor + Vector3(11, 0, 0));
    // Far enough for the meal to have begun but with the snake still on its way, before the hinges
    // are removed.
    Step(3);
    ASSERT_EQ(r.mealStage(), 1);
    world.Destroy(egg.sceneObject());
    Step(2);
    EXPECT_FALSE(r.eatingEgg());
    // Dropping the meal resets the stage to 0, so a later egg can start it afresh.
    EXPECT_EQ(r.mealStage(), 0);
    EXPECT_EQ(r.target.get(), &player->transform());
    EXPECT_FALSE(r.GetComponentsInChildren<engine::HingeJoint>().empty()) << "still on its chain";
    EXPECT_FALSE(camera->inCutscene);
    // A new egg is taken again.
    EggDrawing& next = Egg(kAnchor + Vector3(0, 0, 10));
    // The vanished egg no longer holds the slot for the first egg, so a new one 10 from the anchor
    // is accepted.
    EXPECT_EQ(r.closestEgg.get(), &next);
}

}  // namespace
