// Stuck recovery, water avoidance and the cutscene steps of a figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/speech_bubble_template.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/actors/pathfinding_component.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "tests/game/actors/liquids_fixture.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/support/fake_providers.hpp"

namespace {

using actors_test::FigureScene;
using engine::Vector2;
using engine::Vector3;
using game::CutsceneInstruction;
using game::StickmanAction;
using game::StickmanCutsceneAction;

// --- stuck recovery --------------------------------------------------------------------------------------

class Stuck : public FigureScene {
protected:
    // Contact records that Play passes straight to the figure's callbacks, so no physical touch is
    // needed. The wall's object keeps the default tag, the other gets the terrain's.
    engine::Collision wall, terrain;

    Stuck() {
        // Far away: only their colliders' tags matter here, and the path finder must not meet them.
        auto& wallObject = world.CreateObject("Wall");
        wallObject.transform().SetPosition({0, -100, 0});
        wall.collider = &wallObject.Add<engine::BoxCollider>();
        auto& ground = world.CreateObject("Ground");
        ground.tag = game::TagConstants::Terrain;
        ground.transform().SetPosition({0, -100, 0});
        terrain.collider = &ground.Add<engine::BoxCollider>();
    }

    // A figure at the place of its last stuck check (the origin), walking toward a far target.
    game::Stickman& Walker(bool yWalking) {
        game::Stickman* walker = MakeFigure(Vector3(0.0f));
        // One step runs before the walk is ordered, so the figure has been updated at the origin
        // while it still has no target.
        Step();
        walker->yWalking = yWalking;
        walker->WalkToPoint(Vector2(50, 0));
        // Set by hand, since no step runs between the order and the first contact, and stays count
        // just for a walking figure.
        walker->SetAction(StickmanAction::Walking);
        return *walker;
    }

    // The contacts are handed to the figure directly: 'E' one begins, 'S' it stays with the figure
    // where it was, 'M' it stays after the figure moved.
    static void Play(game::Stickman& walker, const std::string& events, const engine::Collision& with) {
        for (char e : events) {
            if (e == 'E') {
                walker.OnCollisionEnter(with);
                continue;
            }
            // The move comes before the stay is reported, so the contact finds the figure one unit
            // away from where the last one left it. A letter other than 'E' ends in
            // OnCollisionStay, with or without this move.
            if (e == 'M') walker.transform().SetPosition(walker.transform().position() + Vector3(1, 0, 0));
            walker.OnCollisionStay(with);
        }
    }
};

// A recovery comes at a count of 30 and sets it back to 0. Traced through the rows, "ESSSSSSM"
// gives 1 + 6 - 5 = 2; in yWalking "EM" gives 31 - 5 = 26, and four still stays bring that to 30.
// A new contact alone does not recover, which is why "EM" can pass through 31. Each row takes a
// new figure from Walker, so no count carries over.
TEST_F(Stuck, TheCounterGrowsWithContactsThatDoNotMoveAndShrinksWithOnesThatDo) {
    struct Case {
        const char* what;
        bool yWalking;
        bool onTerrain;
        bool walking;
        std::string events;
        // The count after the last event. It is 0 after a recovery and also when nothing was
        // counted, so the next field is needed to tell the two apart.
        int counter;
        bool recovered;  // the figure gave up its walk
    } cases[] = {
        {"a new contact adds one", false, false, true, "E", 1, false},
        {"each stay without moving adds one", false, false, true, "ESSS", 4, false},
        {"a stay after a move takes five off", false, false, true, "ESSSSSSM", 2, false},
        {"moving along a wall alternates 0 and 1", false, false, true, "MMMMM", 1, false},
        {"thirty reached without moving recovers", false, false, true, "E" + std::string(29, 'S'), 0, true},
        {"the terrain never counts", false, true, true, "E" + std::string(40, 'S'), 0, false},
        {"stays count only while walking", false, false, false, "E" + std::string(40, 'S'), 1, false},
        {"in yWalking a new contact adds 31, and a still stay recovers", true, false, true, "ES", 0, true},
        {"in yWalking a stay after a move drops it to 26", true, false, true, "EM", 26, false},
        {"three still stays after that make 29", true, false, true, "EMSSS", 29, false},
        {"and the fourth recovers", true, false, true, "EMSSSS", 0, true},
    };
    for (const Case& c : cases) {
        game::Stickman& walker = Walker(c.yWalking);
        // Walker leaves the figure walking, so this has to come after it. The row then ends at 1:
        // the new contact counts and the 40 stays do not.
        if (!c.walking) walker.SetAction(StickmanAction::Idle);
        Play(walker, c.events, c.onTerrain ? terrain : wall);
        EXPECT_EQ(walker.stuckUpdates(), c.counter) << c.what;
        // A figure that was idle from the start would look like one that gave up its walk, so such
        // a row checks the count alone.
        if (c.walking) {
            EXPECT_EQ(walker.currentAction == StickmanAction::Idle, c.recovered) << c.what;
        }
    }
}

// The new contact puts the count at 1, and it must be 1 or less after every one of the 200 moving
// stays. Checking inside the loop shows that a long slide along a wall can't creep up to the 30
// that ends a walk.
TEST_F(Stuck, MovingAlongAWallNeverRecovers) {
    game::Stickman& walker = Walker(false);
    walker.OnCollisionEnter(wall);
    for (int i = 0; i < 200; ++i) {
        Play(walker, "M", wall);
        ASSERT_LE(walker.stuckUpdates(), 1);
    }
    EXPECT_EQ(walker.currentAction, StickmanAction::Walking);
}

// With a path finder on open ground a stuck figure takes a path to its target; one already on a path
// drops it and stands. In yWalking the finder's grid (on the ground) is not asked at all.
TEST_F(Stuck, RecoveryTakesAPathDropsAFollowedOneAndAsksNoneInTheVerticalPlane) {
    struct Case {
        const char* what;
        bool yWalking;
        bool onPath;
        bool walksAPath;
    } cases[] = {
        {"on the ground a path is taken", false, false, true},
        {"a path being followed is dropped", false, true, false},
        {"in yWalking no path is asked for", true, false, false},
    };
    for (const Case& c : cases) {
        game::Stickman& walker = Walker(c.yWalking);
        auto& finder = walker.sceneObject().AddWith<game::PathfindingComponent>(
            [](game::PathfindingComponent& p) { p.collisionMask = engine::LayerMask::Of(0); });
        // The finder joins an object whose figure has already run a step, so the link is made by
        // hand.
        walker.pathfinder = &finder;
        if (c.onPath) walker.WalkOnPath({{10, 0, 0}, {20, 0, 0}});
        walker.WalkToPoint(Vector2(8, 0));
        walker.SetAction(StickmanAction::Walking);
        // One new contact and 29 stays make exactly 30, so on the ground the last event is the one
        // that recovers. In yWalking the first stay already does, at 31 + 1; the other 28 leave
        // the count at 0 because the figure is idle by then.
        Play(walker, "E" + std::string(29, 'S'), wall);
        EXPECT_EQ(walker.stuckUpdates(), 0) << c.what;
        EXPECT_EQ(walker.pathWalking, c.walksAPath) << c.what;
        EXPECT_EQ(walker.currentAction == StickmanAction::Idle, !c.walksAPath) << c.what;
        if (c.yWalking) {
            // A finder that searched and found nothing would also leave the figure idle without a
            // path, so its own counter is checked to show that no search began.
            EXPECT_EQ(finder.exploreCounter(), 0) << c.what;
        }
    }
}

// --- paths ------------------------------------------------------------------------------------------------

using Paths = FigureScene;

TEST_F(Paths, AScriptsMarkersAreWalkedInOrderAndAGoneOneIsLeftOut) {
    std::vector<engine::Ref<engine::Transform>> markers;
    // The markers stand at height 9, which must not show in the walk: a Vector2 target holds the
    // world's x and z.
    for (Vector3 at : {Vector3(2, 9, 0), Vector3(2, 9, 2), Vector3(-1, 9, 2)}) {
        auto& marker = world.CreateObject("Marker");
        marker.transform().SetPosition(at);
        // Held as Ref rather than as plain pointers, since the middle marker's object is destroyed
        // before the list is used.
        markers.emplace_back(&marker.transform());
    }
    world.Destroy(markers[1]->sceneObject());
    Step();
    figure->WalkOnPath(markers);
    EXPECT_TRUE(figure->pathWalking);
    EXPECT_EQ(figure->target(), Vector2(2, 0));
    bool passedTheGoneOne = false;
    // The limit of 100 steps makes a walk that doesn't end fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 100 && figure->pathWalking; ++i) {
        Step();
        const Vector3 at = figure->transform().position();
        // The corner tested here surrounds the missing marker at (2, 2). The straight line from
        // (2, 0) to (-1, 2) stays out of it: where z reaches 0.5, x is already 2 - 3 x 0.25 =
        // 1.25.
        passedTheGoneOne = passedTheGoneOne || (at.x > 1.5f && at.z > 0.5f);
    }
    EXPECT_FALSE(passedTheGoneOne);  // straight from the first marker to the last
    EXPECT_NEAR(figure->transform().position().x, -1, 0.1f);
    EXPECT_NEAR(figure->transform().position().z, 2, 0.1f);
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
}

// --- water -----------------------------------------------------------------------------------------------

class Water : public FigureScene {
protected:
    game::actors_test::PondLiquids* liquids = nullptr;

    Water() {
        liquids = &world.CreateObject("Liquids").Add<game::actors_test::PondLiquids>();
        // The point (2, 0) lies in this pond as well, which gives the first test a target that no
        // way around can reach.
        liquids->ponds.push_back({0, -3, 4, 3});  // across the way from the figure to x = 14
        auto& finder =
            figure->sceneObject().AddWith<game::PathfindingComponent>([](game::PathfindingComponent& p) {
                p.collisionMask = engine::LayerMask::Of(0);
                p.calculationLimit = 1000;
            });
        figure->pathfinder = &finder;
        figure->transform().SetPosition({-10, 2, 0});
    }
};

TEST_F(Water, PushedBackFromWaterTheFigureWalksAroundItOrStopsWhereItStands) {
    figure->WalkToPoint(Vector2(14, 0));
    figure->HitWater();
    EXPECT_TRUE(figure->pathWalking);
    EXPECT_TRUE(figure->pathAroundWater());
    for (const Vector3& p : figure->walkPath()) EXPECT_FALSE(liquids->IsWater(p, 0.3f));
    // Taken before the second hit, so that a path dropped or shortened by it would show.
    const size_t left = figure->walkPath().size();
    figure->HitWater();  // already going around: nothing changes
    EXPECT_EQ(figure->walkPath().size(), left);

    // A target in the water itself: the figure stops where it is.
    figure->StopMovement();
    // The stop above and this reset end the first detour. HitWater does nothing while one is being
    // followed, so the next call would otherwise have no effect.
    figure->SetAction(StickmanAction::Idle);
    figure->WalkToPoint(Vector2(2, 0));
    figure->HitWater();
    EXPECT_FALSE(figure->pathWalking);
    // Stopping is expressed as a target at the figure's own place, not as having no target. No
    // step has run in this test, so that place is still x = -10.
    EXPECT_EQ(figure->target(), Vector2(-10, 0));
}

// Two conditions keep HitWater from acting, and each is tried without the other: first no target
// and no touch, then a target while the pointer is held.
TEST_F(Water, NothingHappensWhileTheScreenIsTouchedOrWithoutATarget) {
    figure->HitWater();  // no target
    EXPECT_FALSE(figure->pathWalking);
    figure->WalkToPoint(Vector2(8, 0));
    world.system<engine::Input>().InjectTouchBegan(0, {100, 100});
    // The step lets the input system take in the injected touch. The assertion after it keeps the
    // test from going on without a held pointer.
    Step();
    ASSERT_TRUE(world.system<engine::Input>().pointerHeld());
    figure->HitWater();
    EXPECT_FALSE(figure->pathWalking);
    // The target is kept, where a stop would have put the figure's own place here.
    EXPECT_EQ(figure->target(), Vector2(8, 0));
}

// --- cutscene steps ----------------------------------------------------------------------------------------

// A figure that remembers the looks it was asked to take.
class MoodyFigure : public game::Stickman {
public:
    // One entry a call, in the order of the calls: the variant, and whether it was to become the
    // default.
    std::vector<std::pair<game::StickmanVariant, bool>> looks;
    // The base method is not called, so the request can be recorded on a figure that has no body
    // attached.
    void SetStickman(game::StickmanVariant variant, bool newDefault) override {
        looks.emplace_back(variant, newDefault);
    }
};

// The base fixture is constructed first, so world exists by the time the camera is made from it.
class Steps : public FigureScene {
protected:
    engine::FakeFigureCamera camera{world};

    // While walkTarget is unset, the position is the goal itself. A test that sets walkTarget
    // turns it into an offset from that transform.
    static CutsceneInstruction Walk(Vector2 to, float speed, bool teleport = false) {
        CutsceneInstruction step;
        step.instructionType = game::CutsceneInstructionType::Stickman;
        step.stickmanInfo.type = StickmanCutsceneAction::Walk;
        step.stickmanInfo.walkInfo.walkPosition = to;
        step.stickmanInfo.walkInfo.walkSpeed = speed;
        step.stickmanInfo.walkInfo.teleport = teleport;
        return step;
    }
};

TEST_F(Steps, AWalkRunsAtItsSpeedAndEndsOnArrival) {
    CutsceneInstruction step = Walk({3, 0}, 2);
    figure->ExecuteInstruction(step);
    EXPECT_TRUE(figure->executingCutsceneAction);
    EXPECT_EQ(figure->cutsceneSpeedMod, 2);
    Step();
    // With a speed of 0.18 this is 0.324 x 2 = 0.648 a step, so the goal at 3 is reached in the
    // fifth step, far below the limit of the loop.
    EXPECT_NEAR(figure->transform().position().x, 10 * figure->speed * figure->speed * 2, 1e-4f);
    for (int i = 0; i < 100 && figure->executingCutsceneAction; ++i) Step();
    EXPECT_FALSE(figure->executingCutsceneAction);
    EXPECT_NEAR(figure->transform().position().x, 3, 0.1f);
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
}

// The mark at (-4, 7, 1) and the offset (1, 2) give x = -4 + 1 = -3 and z = 1 + 2 = 3. The mark's
// height of 7 is dropped.
TEST_F(Steps, AWalkToATransformGoesToItsPositionPlusTheOffset) {
    auto& mark = world.CreateObject("Mark");
    mark.transform().SetPosition({-4, 7, 1});
    CutsceneInstruction step = Walk({1, 2}, 1, true);
    step.stickmanInfo.walkInfo.walkTarget = &mark.transform();
    figure->ExecuteInstruction(step);
    EXPECT_EQ(figure->target(), Vector2(-3, 3));
    // Teleported: on the goal at once, at the figure's own height, and done at the next step.
    EXPECT_EQ(figure->transform().position(), Vector3(-3, 2, 3));
    EXPECT_TRUE(figure->executingCutsceneAction);
    Step();
    EXPECT_FALSE(figure->executingCutsceneAction);
}

// The step doesn't ask for a teleport, so the jump comes from the camera's skipping alone.
TEST_F(Steps, EveryWalkJumpsToItsGoalWhileTheCameraSkipsTheCutscene) {
    camera.skipping = true;
    CutsceneInstruction step = Walk({6, -1}, 1);
    figure->ExecuteInstruction(step);
    EXPECT_EQ(figure->transform().position(), Vector3(6, 2, -1));
    Step();
    EXPECT_FALSE(figure->executingCutsceneAction);
}

TEST_F(Steps, AnActionRunsUntilItsAnimationEnds) {
    PutOnBody();
    auto& tool = MakeTool(game::ToolType::Pickaxe);
    figure->Equip(&tool, false);
    CutsceneInstruction step;
    step.stickmanInfo.type = StickmanCutsceneAction::Action;
    step.stickmanInfo.actionInfo.action = StickmanAction::Chopping;
    figure->ExecuteInstruction(step);
    EXPECT_EQ(figure->currentAction, StickmanAction::Chopping);
    EXPECT_TRUE(figure->executingCutsceneAction);
    Step(3);
    EXPECT_TRUE(figure->executingCutsceneAction);
    // Ends the animation by hand. The figure takes notice in its next step, so the flag can't be
    // read before that.
    figure->stickman()->distortion->EndAction();
    Step();
    EXPECT_FALSE(figure->executingCutsceneAction);
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
}

TEST_F(Steps, AChangeOfDrawingAsksForTheMoodAsTheNewDefault) {
    // This figure records requests, which the fixture's own does not. No step runs in the test:
    // the request is made inside ExecuteInstruction, and nothing is left to wait for.
    auto& moody = world.CreateObject("Moody").Add<MoodyFigure>();
    CutsceneInstruction step;
    step.stickmanInfo.type = StickmanCutsceneAction::ChangeDrawing;
    step.stickmanInfo.drawingInfo.npcVariant = game::StickmanVariant::Scared;
    moody.ExecuteInstruction(step);
    ASSERT_EQ(moody.looks.size(), 1u);
    EXPECT_EQ(moody.looks[0].first, game::StickmanVariant::Scared);
    EXPECT_TRUE(moody.looks[0].second);
    EXPECT_FALSE(moody.executingCutsceneAction);
}

TEST_F(Steps, SpeechWakesTheBubbleAndASizeOfZeroTakesAndKeepsTheBubblesOwn) {
    // The step carries the key "Look", not the words. The label shows the translation in capitals.
    engine::Localization::Of(world).Set("English", "Look", "Look at that!");
    game::Stickman* speaker = MakeFigure({5, 2, 0});
    engine::SceneObject& bubbleObject = content::AddSpeechBubble(speaker->sceneObject());
    bubbleObject.SetActive(false);  // waiting, as a bubble may, for its first words
    Step();
    ASSERT_TRUE(speaker->speechBubble);
    game::SpeechBubble& bubble = *speaker->speechBubble;

    CutsceneInstruction step;
    step.stickmanInfo.type = StickmanCutsceneAction::Speech;
    // A reference into the step, so later changes reach the same step and a size written back by
    // the figure can be read here.
    auto& speech = step.stickmanInfo.speechInfo;
    speech.text = "Look";
    speech.fontSize = 0;
    speech.textEffect = game::SpeechBubbleTextEffect::Shake;
    speaker->ExecuteInstruction(step);
    EXPECT_TRUE(bubbleObject.activeSelf());
    EXPECT_TRUE(bubble.visible);
    EXPECT_EQ(speech.fontSize, 48);  // written back: a replay uses it
    EXPECT_EQ(bubble.label()->fontSize, 48);
    EXPECT_EQ(bubble.label()->text, "LOOK AT THAT!");
    EXPECT_EQ(bubble.textEffect, game::SpeechBubbleTextEffect::Shake);
    EXPECT_FALSE(speaker->executingCutsceneAction);  // speech has no finish to wait for here

    speech.show = false;
    // A size other than 0 replaces the bubble's own 48, even in a step that hides the bubble.
    speech.fontSize = 30;
    speaker->ExecuteInstruction(step);
    EXPECT_FALSE(bubble.visible);
    EXPECT_EQ(bubble.fontSize, 30);

    // A figure without a bubble says nothing and keeps the step as it was.
    speech.fontSize = 0;
    figure->ExecuteInstruction(step);
    EXPECT_EQ(speech.fontSize, 0);
}

}  // namespace
