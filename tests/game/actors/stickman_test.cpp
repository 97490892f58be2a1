/*
 * Gives a figure orders, runs the world in small steps and checks where the figure stands, what it
 * does and how its body, tool, target and shadow follow. Orders such as WalkToPoint and
 * SetInteractTarget are carried out by the next Step, while Hurt, Equip and SetInInk show their
 * effect at once. Tools and actions need a body, so those tests call PutOnBody first. No animation
 * is played to its hit or its end; the tests set the triggers on the body's distortion by hand and
 * step once more. Two tests build a world of their own, because they need a figure set up
 * differently from the fixture's.
 */
#include "game/actors/stickman.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/actors/pathfinding_component.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "tests/game/actors/stickman_fixture.hpp"

namespace {

using actors_test::FigureScene;
using engine::Vector2;
using engine::Vector3;
using game::StickmanAction;
using game::ToolType;

// Compares axis by axis, so a failure tells which one is off. An eps of 0 demands exactly equal
// values, and a NaN fails at any eps.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// --- walking ---------------------------------------------------------------------------------------

using Walking = FigureScene;

TEST_F(Walking, AStepIsTenTimesSpeedSquaredAndKeepsTheFiguresHeight) {
    figure->WalkToPoint(Vector2(10, 0));
    Step();
    // 10 x 0.18^2 = 0.324 a physics step, whatever the step's length.
    ExpectNear(figure->transform().position(), {0.324f, 2, 0});
    EXPECT_EQ(figure->currentAction, StickmanAction::Walking);
    EXPECT_TRUE(figure->moving);

    figure->cutsceneSpeedMod = 0.5f;
    figure->speedMod = 0.15f;
    Step();
    // Both factors multiply the step: 0.324 x 0.5 x 0.15 = 0.0243, so x ends at 0.3483. They are
    // read anew in each step, which is why no new order to walk is needed.
    ExpectNear(figure->transform().position(), {0.324f + 0.324f * 0.5f * 0.15f, 2, 0});
}

TEST_F(Walking, ATargetCloserThanOneStepIsReachedExactlyInThatStep) {
    // The distance on the ground is the root of 0.04 + 0.01, about 0.224, which is less than a
    // step of 0.324. The height of 99 plays no part in it.
    figure->WalkToPoint(Vector3(0.2f, 99, 0.1f));
    Step();
    // An exact match is asked for, since the figure must be put on the target and not carried past
    // it by a whole step.
    ExpectNear(figure->transform().position(), {0.2f, 2, 0.1f}, 0);
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
    EXPECT_FALSE(figure->movingTowardTarget);
    EXPECT_FALSE(figure->moving);
}

TEST_F(Walking, TheHeadingPointsAtTheTargetAndStaysWhenTheTargetGoes) {
    struct Case {
        Vector2 target;
        float degrees;
    };
    // The angle is measured from the z axis toward the x axis and runs from 0 up to 360, so a
    // target at -x gives 270 and not -90.
    const std::vector<Case> cases = {{{0, 5}, 0}, {{5, 0}, 90}, {{0, -5}, 180}, {{-5, 0}, 270}, {{5, 5}, 45}};
    for (const Case& c : cases) {
        // Without this reset the step taken in the row before would shift the start and with it
        // the expected angle.
        figure->transform().SetPosition({0, 2, 0});
        figure->WalkToPoint(c.target);
        Step();
        EXPECT_NEAR(figure->angleToTarget, c.degrees, 1e-3f) << c.target.x << "," << c.target.y;
    }
    figure->StopMovement();
    Step();
    // The 45 left by the last row of the table, so the order of the rows matters here.
    EXPECT_NEAR(figure->angleToTarget, 45, 1e-3f);
}

TEST_F(Walking, APathIsWalkedPointByPointAndEndsIdle) {
    figure->WalkOnPath({{1, 0, 0}, {1, 0, 1}, {2, 0, 1}});
    EXPECT_TRUE(figure->pathWalking);
    // The three legs are 1 long each, and 3 / 0.324 needs at least ten steps. Forty leave ample
    // room for the shorter steps onto the points.
    Step(40);
    ExpectNear(figure->transform().position(), {2, 2, 1}, 0.1f);  // arrival is within 0.1
    EXPECT_FALSE(figure->pathWalking);
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
}

TEST_F(Walking, AWalkToWhereTheFigureStandsArrivesWithoutAHeadingFromNothing) {
    figure->WalkToPoint(Vector2(0, 0.0f));
    // Both orders name the place the figure is already at, one in each overload. The distance is
    // 0, and a direction made by dividing by it would be NaN, which would then spread to the
    // position and the angle.
    figure->WalkToPoint(Vector3(0, 5, 0));  // the point under the figure itself
    Step();
    const Vector3 at = figure->transform().position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    ExpectNear(at, {0, 2, 0}, 0);
    EXPECT_FALSE(std::isnan(figure->angleToTarget));
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
}

TEST(FigureWithoutShadow, AMissingShadowTemplateIsLoggedAndTheFigureGoesWithoutOne) {
    engine::TestWorld world;
    // Registers what a drawn body needs but no shadow template, so the shadow is the one thing the
    // figure has to do without.
    content::RegisterDistortionRig(world);
    auto& figure = world.CreateObject("Figure").Add<game::Stickman>();
    // The message is there as soon as the component is added, before a step has run.
    EXPECT_TRUE(world.log().Contains("No shadow template at Prefabs/StickmanShadow"));
    auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
    figure.SetStickmanDrawing(body);
    EXPECT_TRUE(body.LoadDrawing(actors_test::FigureRecord(), false));
    // Runs the figure with a loaded body for a few frames, to show that updates cope with the
    // absent shadow.
    world.StepFrames(3, 0.02f);
    EXPECT_EQ(world.Find<engine::MeshRenderer>(), nullptr);
}

// Liquids that drown whoever they touch.
class DeadlyLiquids : public game::LiquidQueries {
public:
    // The figure calls this in the middle of its own step, so the harm arrives while that step is
    // still under way.
    bool CheckCollision(game::Stickman& stickman) override {
        stickman.Hurt(100, game::DamageSource::Ink);
        return true;
    }
    bool IsWater(Vector3, float) override { return false; }
    bool IsAdjacentToWater(Vector3, float) override { return false; }
    void RequestBoundsUpdate(float, bool) override {}
};

TEST_F(Walking, AFigureKilledByALiquidInItsStepNeitherWalksNorActsOn) {
    PutOnBody();
    auto& liquids = world.CreateObject("Liquids").Add<DeadlyLiquids>();
    // Offered under the interface's type, through which the figure reaches its liquids.
    world.providers().Offer<game::LiquidQueries>(liquids);
    figure->WalkToPoint(Vector2(10, 0));
    Step();
    EXPECT_TRUE(figure->isDead);
    // The walk was ordered before the step, so this holds only if the step stops once the figure
    // has died.
    EXPECT_NE(figure->currentAction, StickmanAction::Walking);
    EXPECT_FALSE(figure->moving);
}

TEST(WalkingOnPaths, AFigureWithAPathFinderWalksAroundAWallToItsTarget) {
    engine::TestWorld world;
    auto& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({3, 1, 0});
    // Centred on x = 3, the wall spans 2.5 to 3.5 in x and -3 to 3 in z, which blocks the straight
    // way from (0, 0) to (6, 0).
    wall.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 4, 6}); });
    auto& object = world.CreateObject("Figure");
    object.transform().SetPosition({0, 1, 0});
    object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetKinematic(true); });
    object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        c.SetRadius(0.5f);
        c.SetHeight(2);
    });
    object.AddWith<game::PathfindingComponent>(
        [](game::PathfindingComponent& p) { p.collisionMask = engine::LayerMask::Of(0); });
    auto& figure = object.Add<game::Stickman>();
    world.StepFrame(0.02f);
    // Nobody has set this link: the figure has found the finder on its own object by the end of
    // the first step.
    ASSERT_TRUE(figure.pathfinder);

    EXPECT_TRUE(figure.PathTo({6, 1, 0}));
    bool wentAround = false;
    for (int i = 0; i < 200 && figure.pathWalking; ++i) {
        world.StepFrame(0.02f);
        // The wall ends at z = 3 on one side and -3 on the other, so passing beyond either shows
        // that the figure did not go through it.
        wentAround = wentAround || std::abs(figure.transform().position().z) > 3;
    }
    EXPECT_TRUE(wentAround);
    EXPECT_FALSE(figure.pathWalking);
    EXPECT_NEAR(figure.transform().position().x, 6, 0.1f);
    EXPECT_NEAR(figure.transform().position().z, 0, 0.1f);
    // A second request while a path is followed drops it instead.
    EXPECT_TRUE(figure.PathTo({0, 1, 0}));
    // The call above returned true and started a path. This one finds that path still being
    // followed, as no step has run since, and returns false.
    EXPECT_FALSE(figure.PathTo({0, 1, 0}));
    EXPECT_FALSE(figure.pathWalking);
}

TEST_F(Walking, AShrinkScalesTheFigureDownToNothingAndItStaysThere) {
    figure->transform().SetLocalScale({2, 2, 2});
    figure->Shrink(1, false);
    // 25 steps of 0.02 s are half of the one second asked for, so a scale of 2 has fallen linearly
    // to 1.
    Step(25);
    ExpectNear(figure->transform().localScale(), {1, 1, 1}, 1e-3f);
    // 65 steps make 1.3 s in all. The scale must halt at exactly 0, as carrying on at the same
    // rate would make it negative.
    Step(40);
    ExpectNear(figure->transform().localScale(), {0, 0, 0}, 0);
}

TEST_F(Walking, TheKinematicFlagChangesAtTheNextPhysicsStep) {
    figure->SetIsKinematic(true);
    // The request is held back until the physics step, so code that reads the flag right after
    // setting it still sees the old value.
    EXPECT_FALSE(figure->rigidbody->isKinematic());
    Step();
    EXPECT_TRUE(figure->rigidbody->isKinematic());
}

// --- acting -------------------------------------------------------------------------------------------

using Acting = FigureScene;

TEST_F(Acting, TheHeldToolChoosesTheAction) {
    struct Case {
        ToolType type;
        StickmanAction action;
    };
    // The last row uses a number that none of the rows above covers, and such a tool gives no
    // action.
    const std::vector<Case> cases = {{ToolType::None, StickmanAction::Interacting},
                                     {ToolType::Pickaxe, StickmanAction::Chopping},
                                     {ToolType::Sword, StickmanAction::Attacking},
                                     {ToolType::Key, StickmanAction::Unlocking},
                                     {static_cast<ToolType>(4), StickmanAction::Idle}};
    // Having no tool differs from holding one of type None: the first gives Idle, the second
    // Interacting, as the first row of the table shows.
    EXPECT_EQ(figure->GetAction(), StickmanAction::Idle);  // empty-handed
    PutOnBody();
    for (const Case& c : cases) {
        figure->Equip(&MakeTool(c.type), false);
        EXPECT_EQ(figure->GetAction(), c.action) << static_cast<int>(c.type);
    }
}

TEST_F(Acting, AnEmptyHandedFigureInReachOfAToolTargetStaysIdle) {
    PutOnBody();
    // The target asks for a pickaxe and the figure holds nothing, so its action comes out as Idle
    // although the target is in reach.
    auto& target = MakeTarget({3, 0, 0}, {ToolType::Pickaxe});
    figure->SetInteractTarget(&target);
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
    EXPECT_EQ(target.targetedCalls, std::vector<bool>{false});  // idle lets go of the target
    EXPECT_TRUE(target.hits.empty());
}

TEST_F(Acting, AToolHitLandsAtTheActionFrameWithTheToolAndTheFigure) {
    game::StickmanDrawing& body = PutOnBody();
    auto& tool = MakeTool(ToolType::Pickaxe);
    figure->Equip(&tool, false);
    // Placed at negative x, which is what makes the left hand the acting one below.
    auto& target = MakeTarget({-3, 0, 0}, {ToolType::Pickaxe});
    figure->SetInteractTarget(&target);
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Chopping);
    EXPECT_EQ(figure->activeHand, game::Hand::Left);  // the target lies to the left
    EXPECT_EQ(tool.heldBy, body.leftHandWorld.get());
    EXPECT_EQ(tool.swings, 1);
    EXPECT_TRUE(target.hits.empty());

    // Stands for the animation reaching its hit. Starting the action has swung the tool, but the
    // target is hit just when this trigger is seen.
    body.distortion->actionTrigger = true;
    Step();
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].tool, ToolType::Pickaxe);
    EXPECT_FLOAT_EQ(target.hits[0].power, 2);
    EXPECT_EQ(target.hits[0].color, game::OlvexColor::Brown);
    EXPECT_EQ(target.hits[0].actor, figure);

    // The end of the animation is a separate trigger. It returns the figure to Idle and makes it
    // let go of the target.
    body.distortion->actionEndTrigger = true;
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Idle);
    EXPECT_EQ(figure->interactTarget(), nullptr);
}

TEST_F(Acting, ABareHandedTargetGetsNoToolColourOrActorAndNoToolSwing) {
    game::StickmanDrawing& body = PutOnBody();
    auto& tool = MakeTool(ToolType::Sword);
    figure->Equip(&tool, false);
    // The target's type decides here, not the tool in hand: a sword would give Attacking, but a
    // target for None makes the figure interact.
    auto& target = MakeTarget({3, 0, 0}, {ToolType::None});
    figure->SetInteractTarget(&target);
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Interacting);
    EXPECT_EQ(tool.heldBy, body.rightHandWorld.get());  // moved to the acting hand
    EXPECT_EQ(tool.swings, 0);                          // but not swung
    body.distortion->actionTrigger = true;
    Step();
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].tool, ToolType::None);
    EXPECT_FLOAT_EQ(target.hits[0].power, 0);
    EXPECT_EQ(target.hits[0].color, game::OlvexColor::None);
    EXPECT_EQ(target.hits[0].actor, nullptr);
}

TEST_F(Acting, AFigureWalkingIntoReachStartsItsActionAndKeepsIt) {
    PutOnBody();
    figure->Equip(&MakeTool(ToolType::Pickaxe), false);
    auto& target = MakeTarget({10, 0, 0}, {ToolType::Pickaxe});
    // Reach is taken from the target's trigger and not from the distance. With the player absent
    // there, the figure goes on walking.
    target.playerTrigger->SetPlayerIsPresent(false);
    figure->SetInteractTarget(&target);
    figure->WalkToPoint(Vector2(10, 0));
    Step(3);
    EXPECT_EQ(figure->currentAction, StickmanAction::Walking);
    // After three steps the figure has come about 0.97 of the 10 units, so it is this flag that
    // starts the action and not arrival.
    target.playerTrigger->SetPlayerIsPresent(true);
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Chopping);
    // The walk was ordered and not finished. A second step shows that it doesn't take over again
    // from the running action.
    Step();
    EXPECT_EQ(figure->currentAction, StickmanAction::Chopping);
    EXPECT_EQ(figure->interactTarget(), &target);
}

// --- health and damage -------------------------------------------------------------------------------

using Damage = FigureScene;

TEST_F(Damage, AHitOfTheRemainingHealthKillsAtExactlyZero) {
    PutOnBody();
    figure->Hurt(3, game::DamageSource::Rat);
    EXPECT_FLOAT_EQ(figure->health, 0);
    EXPECT_TRUE(figure->isDead);
    figure->GainHealth(1);
    EXPECT_FLOAT_EQ(figure->health, 0);  // the dead heal no more
}

TEST_F(Damage, ASecondHitInTheSameStepIsIgnoredUntilTheProtectionEnds) {
    PutOnBody();
    // Set explicitly because the last check depends on it. Of the two hits that follow, one
    // counts: 3 - 1 = 2.
    figure->maxHealth = 3;
    figure->Hurt(1, game::DamageSource::Generic);
    figure->Hurt(1, game::DamageSource::Generic);
    EXPECT_FLOAT_EQ(figure->health, 2);
    Step(24);  // 0.48 s of the 0.5 s protection
    figure->Hurt(1, game::DamageSource::Generic);
    EXPECT_FLOAT_EQ(figure->health, 2);
    // 26 steps make 0.52 s, just past the protection, so the next hit counts and leaves 1.
    Step(2);
    figure->Hurt(1, game::DamageSource::Generic);
    EXPECT_FLOAT_EQ(figure->health, 1);
    // 1 + 5 would be 6.
    figure->GainHealth(5);
    EXPECT_FLOAT_EQ(figure->health, 3);  // capped at maxHealth
}

TEST_F(Damage, TheBodyFlashesRedThenItsOwnLookInPhasesUntilTheProtectionEnds) {
    game::StickmanDrawing& body = PutOnBody();
    figure->Hurt(1, game::DamageSource::Generic);
    std::vector<bool> red;
    for (int i = 0; i < 26; ++i) {
        Step();
        // An override on the body is what makes it red; null means that it shows its own look.
        red.push_back(body.materialOverride != nullptr);
    }
    // Red from the first step; a phase lasts 0.18 s and the step that finds it over: eleven steps.
    std::vector<bool> expected(26);
    // Steps 0 to 10 are red, 11 to 21 plain, and 22 onward red again.
    for (int i = 0; i < 26; ++i) expected[i] = (i / 11) % 2 == 0;
    // The pattern alone would keep these two steps red. The end of the protection cuts the third
    // phase short after steps 22 and 23.
    expected[24] = expected[25] = false;  // the protection is over after 0.5 s
    EXPECT_EQ(red, expected);
}

TEST_F(Damage, InkSlowsTheFigureOnceAndLeavingItRestoresTheSpeed) {
    figure->SetInInk(true);
    EXPECT_FLOAT_EQ(figure->speedMod, 0.15f);
    // A value that SetInInk would not choose itself, so a repeated call that set 0.15 again would
    // be noticed.
    figure->speedMod = 0.5f;
    figure->SetInInk(true);  // no change: the second call does nothing
    EXPECT_FLOAT_EQ(figure->speedMod, 0.5f);
    figure->SetInInk(false);
    // Leaving the ink sets the factor to 1 and does not bring back the 0.5 from before.
    EXPECT_FLOAT_EQ(figure->speedMod, 1);
}

TEST_F(Damage, DeathResetsTheInkSlowdownAndStopsTheFigure) {
    PutOnBody();
    figure->SetInInk(true);
    figure->WalkToPoint(Vector2(10, 0));
    figure->damageTrigger = true;
    // Low enough for the single hit that the trigger causes in the next step to kill.
    figure->health = 0.5f;
    Step();
    EXPECT_TRUE(figure->isDead);
    // The trigger is used up by the step that acts on it.
    EXPECT_FALSE(figure->damageTrigger);
    EXPECT_FLOAT_EQ(figure->speedMod, 1);
    const Vector3 at = figure->transform().position();
    // The target at x = 10 was far from reached, so a figure that still obeyed its order would
    // move in these steps.
    Step(5);
    ExpectNear(figure->transform().position(), at, 0);
}

// --- body, collider, shadow and tool ------------------------------------------------------------------

using Body = FigureScene;

// The rows fit a radius of half the width, kept between 1.25 and 2.25: widths of 1, 10 and 3 have
// halves of 0.5, 5 and 1.5, which give 1.25, 2.25 and 1.5. The height is 8.5 times the scale's y
// and has no such limit in these rows.
TEST_F(Body, TheColliderAndTheFeetAreSizedFromTheBodysScale) {
    struct Case {
        Vector3 scale;
        float radius, height;
    };
    for (const Case& c : std::vector<Case>{
             {{0.1f, 1, 1}, 1.25f, 8.5f}, {{1, 1, 1}, 2.25f, 8.5f}, {{0.3f, 0.5f, 1}, 1.5f, 4.25f}}) {
        figure->SetColliderSize(c.scale);
        EXPECT_FLOAT_EQ(figure->capsuleCollider->radius(), c.radius);
        EXPECT_FLOAT_EQ(figure->capsuleCollider->height(), c.height);
        ExpectNear(figure->bounds.size(), {10 * c.scale.x, 6.5f * c.scale.y, 0.5f});
    }
    // The last row left the figure at a smaller size. At full scale the feet are half of 6.5 below
    // the centre, at -3.25.
    figure->SetColliderSize({1, 1, 1});
    ExpectNear(figure->footOffset->transform().localPosition(), {0, -3.25f, -2.2756745f});
}

TEST_F(Body, AttachingABodySwitchesTheColliderOnAndReplacesTheOldBody) {
    // A figure without a body has its collider switched off; attaching one turns it on.
    EXPECT_FALSE(figure->capsuleCollider->enabled());
    game::StickmanDrawing& first = PutOnBody();
    EXPECT_TRUE(figure->capsuleCollider->enabled());
    EXPECT_EQ(first.parentStickman(), figure);
    EXPECT_EQ(first.transform().parent(), &figure->transform());
    auto& second = world.CreateObject("Body 2").Add<game::StickmanDrawing>();
    figure->SetStickmanDrawing(second);
    // A frame runs before the check, so the second body must still be in place after an update and
    // not just right after the call.
    world.StepFrame();
    EXPECT_EQ(figure->stickman(), &second);
}

TEST_F(Body, InTheIntroTheBodyTurnsToTheCameraAndAlwaysDraws) {
    game::StickmanDrawing& plain = PutOnBody();
    EXPECT_EQ(plain.GetComponent<game::Billboard>(), nullptr);
    EXPECT_FALSE(plain.forceDraw);

    // The intro is looked up when a body is attached, so the manager has to exist before the
    // second SetStickmanDrawing. The first body was attached without it and stays plain.
    world.CreateObject("Drawing Manager").AddWith<game::DrawingManager>([](game::DrawingManager& m) {
        m.intro = true;
    });
    auto& body = world.CreateObject("Intro Body").Add<game::StickmanDrawing>();
    figure->SetStickmanDrawing(body);
    auto* billboard = body.GetComponent<game::Billboard>();
    ASSERT_NE(billboard, nullptr);
    EXPECT_TRUE(billboard->x);
    EXPECT_FALSE(billboard->y);
    EXPECT_TRUE(billboard->forceUpdate);
    EXPECT_TRUE(body.forceDraw);
}

TEST_F(Body, TheShadowShrinksAndFadesWithTheHeightAboveTheGround) {
    PutOnBody();
    engine::SceneObject& ground = world.CreateObject("Ground");
    ground.layer = game::LayerConstants::Terrain;
    ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({100, 1, 100}); });
    // Finds the shadow by its type, which works because the ground made above has a collider and
    // no renderer.
    auto* shadow = world.Find<engine::MeshRenderer>();
    ASSERT_NE(shadow, nullptr);
    const engine::Color full = shadow->material()->color();
    struct Case {
        float height;  // of the figure above the ground's top
        float scale;   // of the shadow against its scale at the ground
        float fade;    // of the way from the full colour to clear
    };
    // The first row, at a height of 2.5, supplies the reference for the others and must stay
    // first. The 0 marks it as not yet taken.
    float atGround = 0;
    // The scales follow 1 / (1 + (height - 2.5) / 10): a height of 10 gives 1 / 1.75, and 17.5
    // gives 1 / 2.5 = 0.4. Fading begins at 7.5 and takes 10 units, so a height of 10 is a quarter
    // of the way and 17.5 is clear.
    for (const Case& c :
         std::vector<Case>{{2.5f, 1, 0}, {7.5f, 1 / 1.5f, 0}, {10, 1 / 1.75f, 0.25f}, {17.5f, 0.4f, 1}}) {
        // The figure stands at height 2 and the box is 1 thick, so its centre goes half a unit
        // below the wanted top. For 2.5 that is a centre at -1 and a top at -0.5.
        ground.transform().SetPosition({0, 2 - c.height - 0.5f, 0});
        world.StepFrame(kStep);
        const float x = shadow->transform().localScale().x;
        if (atGround == 0) atGround = x;
        EXPECT_NEAR(x / atGround, c.scale, 1e-3f) << c.height;
        EXPECT_NEAR(shadow->material()->color().a, full.a * (1 - c.fade), 1e-3f) << c.height;
    }
    // With no ground beneath the figure the shadow becomes fully clear, as it does at a great
    // height.
    ground.SetActive(false);
    world.StepFrame(kStep);
    EXPECT_FLOAT_EQ(shadow->material()->color().a, 0);
}

TEST_F(Body, EquippingNeedsABodyAndRemovesTheOldDrawnToolOnlyWhenAsked) {
    auto& first = MakeTool(ToolType::Pickaxe);
    // Without a body the call is refused: it logs the reason and leaves the hand empty.
    figure->Equip(&first, true);
    EXPECT_TRUE(
        world.log().Contains("Could not equip Pickaxe. No stickman drawing is assigned to Player on level"));
    EXPECT_FALSE(figure->activeTool);
    // A null tool is refused in the same way, and the message calls it "nothing".
    figure->Equip(nullptr, false);
    EXPECT_TRUE(world.log().Contains("Could not equip nothing."));

    PutOnBody();
    figure->Equip(&first, false);
    auto& second = MakeTool(ToolType::Sword);
    figure->Equip(&second, false);
    // Passing false swaps the tool in hand and leaves the drawn one alone.
    EXPECT_EQ(first.removals, 0);
    figure->Equip(&first, true);
    // The flag concerns the tool being put away, not the one being taken up, so the sword is
    // removed and the pickaxe is not.
    EXPECT_EQ(second.removals, 1);
    figure->Equip(nullptr, false);  // empty-handed again
    EXPECT_FALSE(figure->activeTool);
    figure->Equip(&first, false);
    figure->Unequip(false);
    // The pickaxe has been put away three times by now, each time with false, so its count is
    // still 0.
    EXPECT_EQ(first.removals, 0);
    EXPECT_FALSE(figure->activeTool);
}

}  // namespace
