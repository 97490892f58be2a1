/*
 * Follows an egg from the moment it is drawn to its removal. EggScene supplies the world, nests
 * and sound counts; a test draws an egg, puts a nest near it if wanted, and steps frames of 1/64
 * s. At 0.75 s the egg becomes spotted, shaking or rotting; a shaking one splits, hatches the
 * nest's creature and finishes, while Eat() overrides the states it is tried in here. Since the
 * egg is destroyed at the end, a test that runs that far asks the scene, not the egg reference,
 * whether it is gone.
 */
#include "game/drawn_items/eggs/egg_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/geometry/drawing_mesh.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawn_items/eggs/egg_fixture.hpp"

namespace egg_test {
namespace {

// 0.75 s of 1/64 s frames.
constexpr int kDecisionFrames = 48;

// The angle has no sign, so a tilt to the left and one to the right both count as positive.
float TiltOf(const EggDrawing& egg, const engine::Quaternion& centre) {
    return engine::Quat::Angle(centre, egg.transform().rotation());
}

TEST(EggDrawing, DecidesItsFateThreeQuartersOfASecondAfterDone) {
    struct Case {
        bool snake, freeNest, fullNest;
        EggState after;
    };
    // The snake zone wins over a nest, and a full nest is no better than none. The inNest and
    // inFullNest flags are set apart from that: a spotted egg above a free nest still has inNest
    // true.
    const Case cases[] = {
        {false, false, false, EggState::Rotting}, {true, false, false, EggState::Spotted},
        {false, true, false, EggState::Shaking},  {true, true, false, EggState::Spotted},
        {false, false, true, EggState::Rotting},  {true, false, true, EggState::Spotted},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("snake ") + (c.snake ? "yes" : "no") + ", free nest " +
                                 (c.freeNest ? "yes" : "no") + ", full nest " + (c.fullNest ? "yes" : "no");
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        if (c.freeNest || c.fullNest) s.NestUnder(egg, HatchType::Bird, c.fullNest);
        egg.inSnakeZone = c.snake;
        // 1/64 is exact in binary, so 48 frames add up to exactly 0.75 without rounding and the
        // decision can be pinned to one frame.
        s.Frames(kDecisionFrames - 1);  // 0.734 s
        EXPECT_EQ(egg.state, EggState::None) << name;
        EXPECT_TRUE(egg.eggEffectBounds) << name;
        s.Frames(1);  // 0.75 s
        EXPECT_EQ(egg.state, c.after) << name;
        EXPECT_EQ(egg.inNest, c.freeNest) << name;
        EXPECT_EQ(egg.inFullNest, c.fullNest) << name;
        EXPECT_EQ(s.Heard("rot"), c.after == EggState::Rotting ? 1 : 0) << name;
        if (c.after != EggState::Rotting) continue;

        // A rotting egg loses its volume, its strokes fade to dark green and its fills melt.
        EXPECT_FALSE(egg.eggEffectBounds) << name;
        ASSERT_FALSE(egg.lines.empty()) << name;
        for (const auto& line : egg.lines) EXPECT_TRUE(line->dying) << name;
        ASSERT_TRUE(egg.topFill && egg.bottomFill) << name;
        EXPECT_TRUE(egg.topFill->dying && egg.bottomFill->dying) << name;
        s.world.StepSeconds(1.9f, kFrame);
        ASSERT_FALSE(egg.lines.empty()) << name << ": still fading at 1.9 s";
        const engine::Color shown = egg.lines.front()->material->color();
        EXPECT_NEAR(shown.g, 0.3f, 0.05f) << name;
        EXPECT_NEAR(shown.r, 0, 0.05f) << name;
        s.world.StepSeconds(0.3f, kFrame);
        EXPECT_TRUE(s.Eggs().empty()) << name << ": gone once every stroke died";
        EXPECT_EQ(s.world.Find("EggEffect"), nullptr) << name;
    }
}

TEST(EggDrawing, ANestedEggShakesTwoCyclesThenSplitsAndFinishes) {
    EggScene s;
    EggDrawing& egg = s.DrawOval();
    Nest& nest = s.NestUnder(egg, HatchType::Bird);
    s.Frames(kDecisionFrames);
    ASSERT_EQ(egg.state, EggState::Shaking);
    EXPECT_TRUE(nest.occupied);
    // Taken before the first shake, as the centre from which the later tilts are measured.
    const engine::Quaternion rest = egg.transform().rotation();

    // The first cycle starts 0.5 s after the decision: 32 frames.
    s.Frames(31);
    EXPECT_FALSE(egg._shaking);
    EXPECT_EQ(s.Heard("shake"), 0);
    s.Frames(1);
    EXPECT_TRUE(egg._shaking);
    EXPECT_EQ(s.Heard("shake"), 1);
    EXPECT_FALSE(egg.sceneObject().Get<game::Billboard>()->enabled()) << "the billboard would undo the tilt";

    // Three shakes of 0.15 s, each no further than 15 degrees from the rest.
    float widest = 0;
    // Until() returns the frames it stepped, and its condition also samples the tilt on each of
    // them. A shake of 0.15 s is 9.6 frames and so takes 10; three make 30 and the cycle's end one
    // more, about 31 frames or 0.484 s, within the 4 frames allowed around 0.45 s.
    const int firstCycle = s.Until([&] {
        widest = std::max(widest, TiltOf(egg, rest));
        return !egg._shaking;
    });
    // Each shake ends on the first frame past its 0.15 s, and the cycle's end takes one more.
    EXPECT_NEAR(firstCycle * kFrame, 3 * 0.15f, 4 * kFrame);
    EXPECT_NEAR(widest, 15, 0.5f);
    EXPECT_LT(TiltOf(egg, rest), 0.5f) << "the last shake comes back to the rest";
    EXPECT_TRUE(egg.sceneObject().Get<game::Billboard>()->enabled());
    EXPECT_EQ(egg._totalShakeCycles, 1);
    // The length of the next cycle and the wait before it are already set when a cycle ends, so
    // they are read here, before the cycle they describe begins. With 4 shakes, for example, it
    // would last about 0.6 s, give or take 5 frames of rounding.
    const int next = egg._shakesInCycle;
    EXPECT_GE(next, 2);
    EXPECT_LE(next, 5);
    const float delay = egg._shakeDelay;
    EXPECT_GE(delay, 0.5f);
    EXPECT_LE(delay, 1.0f);

    // The second cycle, then the split on the frame after it ends.
    const int untilSecond = s.Until([&] { return egg._shaking; });
    EXPECT_NEAR(untilSecond * kFrame, delay, kFrame);
    EXPECT_EQ(s.Heard("shake"), 2);
    const int secondCycle = s.Until([&] { return !egg._shaking; });
    EXPECT_NEAR(secondCycle * kFrame, next * 0.15f, (next + 1) * kFrame);
    EXPECT_EQ(egg.state, EggState::Shaking);
    s.Frames(1);
    EXPECT_EQ(egg.state, EggState::Hatching);
    EXPECT_TRUE(egg._hatchSplit);
    EXPECT_EQ(s.Heard("hatch"), 1);
    EXPECT_TRUE(egg.lines.empty()) << "the strokes became the shell's halves";
    EXPECT_FALSE(egg._topLines.empty());
    EXPECT_FALSE(egg._bottomLines.empty());
    ASSERT_NE(s.world.Find("EggTop"), nullptr);

    // Finished 1.5 s after the split (96 frames); the halves then fade, and the egg and its top go.
    s.Frames(95);
    EXPECT_EQ(egg.state, EggState::Hatching);
    s.Frames(1);
    EXPECT_EQ(egg.state, EggState::HatchFinished);
    EXPECT_FALSE(egg.eggEffectBounds);
    for (const auto& half : egg._topLines) EXPECT_TRUE(half->dying);
    for (const auto& half : egg._bottomLines) EXPECT_TRUE(half->dying);
    // The same 2.2 s as for a rotting egg covers the halves' fade. The hatchling is an object of
    // its own, and so outlives the egg.
    s.world.StepSeconds(2.2f, kFrame);
    EXPECT_TRUE(s.Eggs().empty());
    EXPECT_EQ(s.world.Find("EggTop"), nullptr);
    EXPECT_EQ(s.world.Find("EggEffect"), nullptr);
    EXPECT_EQ(s.Hatched().size(), 1u) << "the hatchling stays";
}

// Runs a nested egg to its split.
void RunToSplit(EggScene& s, EggDrawing& egg) {
    // Rotting also ends the wait, because an egg that missed its nest will not split. A caller
    // that needs the split therefore has to check _hatchSplit itself.
    s.Until([&] { return egg._hatchSplit || egg.state == EggState::Rotting; });
}

TEST(EggDrawing, HatchesTheNestsCreatureAtTheNestUnturned) {
    struct Case {
        HatchType type;
        const char* hatched;  // null: nothing
        bool burns;
    };
    const Case cases[] = {{HatchType::Bird, "Bird", false},
                          {HatchType::FatBird, "FatBird", false},
                          {HatchType::BlueDragon, "BlueDragon", true},
                          {HatchType::RedDragon, "RedDragon", true},
                          {HatchType::None, nullptr, false}};
    for (const Case& c : cases) {
        const std::string name = c.hatched ? c.hatched : "None";
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        // The nest sits a little off the egg and turned: the hatchling takes the nest's place only.
        Nest& nest = s.NestAt(egg.transform().position() + Vector3(0.5f, 0, 0), c.type);
        nest.transform().SetRotation(engine::Quat::Euler(0, 40, 0));
        // This handle turns false once the nest is destroyed, while the plain reference would
        // dangle. The position is copied now for the same reason.
        const engine::Ref<Nest> held(nest);
        const Vector3 nestAt = nest.transform().position();
        RunToSplit(s, egg);
        ASSERT_TRUE(egg._hatchSplit) << name;
        EXPECT_EQ(egg.hatchType, c.type) << name;
        const auto hatched = s.Hatched();
        ASSERT_EQ(hatched.size(), c.hatched ? 1u : 0u) << name;
        if (c.hatched) {
            EXPECT_EQ(hatched.front()->name, c.hatched);
            EXPECT_LT(engine::Distance(hatched.front()->transform().position(), nestAt), 1e-4f) << name;
            EXPECT_LT(engine::Quat::Angle(hatched.front()->transform().rotation(), engine::Quat::Identity()),
                      1e-3f)
                << name;
        }
        // Checked before a dragon's nest has burnt. A nest of type None is claimed as well; the
        // fat bird's is the exception.
        EXPECT_EQ(nest.occupied, c.type != HatchType::FatBird) << name;
        s.world.StepSeconds(1.9f, kFrame);
        EXPECT_TRUE(held) << name << ": a burning nest lasts 2 s";
        s.world.StepSeconds(0.2f, kFrame);
        EXPECT_EQ(static_cast<bool>(held), !c.burns) << name;
    }
}

TEST(EggDrawing, AFatBirdNestIsNeverOccupiedSoTwoEggsClaimIt) {
    EggScene s;
    EggDrawing& first = s.DrawOval();
    // Drawn 0.2 beside the first, close enough for both to find the one nest. Were it marked
    // occupied by the first egg, the second would rot, as in the claimed nest of the next test.
    EggDrawing& second = s.DrawOval(0.2f, 0);
    Nest& nest = s.NestAt(first.transform().position(), HatchType::FatBird);
    s.Frames(kDecisionFrames);
    EXPECT_FALSE(nest.occupied);
    for (EggDrawing* egg : {&first, &second}) {
        EXPECT_TRUE(egg->inNest);
        EXPECT_EQ(egg->hatchType, HatchType::FatBird);
        EXPECT_EQ(egg->state, EggState::Shaking);
    }
}

TEST(EggDrawing, KeptAsTheRulesStand) {
    // A spotted egg that is never eaten keeps its nest claimed.
    {
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        Nest& nest = s.NestUnder(egg, HatchType::Bird);
        egg.inSnakeZone = true;
        s.world.StepSeconds(5, kFrame);
        EXPECT_EQ(egg.state, EggState::Spotted);
        EXPECT_TRUE(nest.occupied);
    }
    // An egg in a nest that already has its creature claims it all the same, and rots.
    {
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        Nest& nest = s.NestUnder(egg, HatchType::Bird, true);
        s.Frames(kDecisionFrames);
        EXPECT_TRUE(nest.occupied);
        EXPECT_TRUE(egg.inFullNest);
        EXPECT_EQ(egg.state, EggState::Rotting);
        EXPECT_TRUE(s.Hatched().empty());
    }
    // A second egg in a claimed nest is not claimed: it rots.
    {
        EggScene s;
        EggDrawing& first = s.DrawOval();
        s.NestUnder(first, HatchType::Bird);
        // Four frames let the first egg claim the nest before the second exists. The next 48 take
        // the second to its decision, and the first to frame 52.
        s.Frames(4);
        EggDrawing& second = s.DrawOval(0.2f, 0);
        s.Frames(kDecisionFrames);
        EXPECT_EQ(first.state, EggState::Shaking);
        EXPECT_EQ(second.state, EggState::Rotting);
    }
}

TEST(EggDrawing, TheFlyingTopIsABoxKickedUpAndBack) {
    std::set<int> kicks;
    for (int round = 0; round < 12; ++round) {
        EggScene s;
        // A different fixed seed for each round, 1000 to 1011, gives varied kicks that are the
        // same on every run.
        s.world.random().InitState(1000u + static_cast<uint32_t>(round));
        EggDrawing& egg = s.DrawOval();
        s.NestUnder(egg, HatchType::Bird);
        RunToSplit(s, egg);
        ASSERT_TRUE(egg.topObject);
        engine::SceneObject& top = *egg.topObject;
        EXPECT_EQ(top.name, "EggTop");
        EXPECT_EQ(top.transform().localScale(), egg.transform().localScale());
        auto* box = top.Get<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_LT(engine::Distance(box->center(), Vector3(0, egg.height / 2, 1)), 1e-5f);
        EXPECT_EQ(box->size(), Vector3(1, 1, 0.25f));
        auto* body = top.Get<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->useGravity());
        // Velocity times mass gives back the impulse of a body kicked from rest. It has to be read
        // on the frame of the split, before gravity has taken anything off the 9 upwards.
        const Vector3 v = body->velocity() * body->mass();
        EXPECT_NEAR(v.y, 9, 1e-3f);
        EXPECT_NEAR(v.z, -9, 1e-3f);
        // The sideways part is a whole number from -12 to 11, which leaves 24 values. Twelve
        // rounds must yield at least four different ones, so a constant kick fails.
        EXPECT_NEAR(v.x, std::round(v.x), 1e-3f);
        EXPECT_GE(v.x, -12);
        EXPECT_LE(v.x, 11);
        kicks.insert(static_cast<int>(std::round(v.x)));
    }
    EXPECT_GT(kicks.size(), 3u) << "the sideways kick is drawn at random";
}

// The fill's outline without its centre: the hull chain and then the 11 crack points.
std::vector<Vector3> Outline(const game::DrawingMesh& fill) {
    const auto& v = fill.mesh->vertices();
    return {v.begin() + 1, v.end()};
}

TEST(EggDrawing, FillsAreTheHullHalvesJoinedByAZigzagCrack) {
    EggScene s;
    // A hexagon: its corners are its hull; ends at equal height.
    const std::vector<Vector3> hexagon = {{-2, 0, 45}, {-1, -1, 45}, {1, -1, 45}, {2, 0, 45},
                                          {1, 1, 45},  {-1, 1, 45},  {-2, 0, 45}};
    EggDrawing& egg = s.Draw({hexagon});
    ASSERT_TRUE(egg.topFill && egg.bottomFill);
    const std::vector<Vector3> top = Outline(*egg.topFill);
    const std::vector<Vector3> bottom = Outline(*egg.bottomFill);
    // Each half has 4 hull corners, since the end corners at x -2 and 2 belong to both, and then
    // the 11 crack points: 15 in all. The closing point that repeats the first corner adds
    // nothing.
    ASSERT_EQ(top.size(), 4u + 11u);
    ASSERT_EQ(bottom.size(), 4u + 11u);
    // In the egg's space, after the pivot moved to the bottom centre.
    const Vector3 pivot = egg.pivotVertex;
    // Drawn coordinates become local by taking off the pivot; the extra 0.25 in z is the distance
    // the fills lie behind the strokes.
    auto local = [&](Vector3 p) { return p - pivot + Vector3(0, 0, 0.25f); };
    const Vector3 expectTop[] = {{-2, 0, 45}, {-1, 1, 45}, {1, 1, 45}, {2, 0, 45}};
    const Vector3 expectBottom[] = {{-2, 0, 45}, {-1, -1, 45}, {1, -1, 45}, {2, 0, 45}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(engine::Distance(top[i], local(expectTop[i])), 1e-4f) << i;
        EXPECT_LT(engine::Distance(bottom[i], local(expectBottom[i])), 1e-4f) << i;
    }
    // The crack runs right to left; odd points on the line between the ends, even ones raised.
    const float lineY = local({0, 0, 45}).y;
    // Eleven inner points cut the 4 units between the ends into 12 steps: i = 1 is at x 1.67, i =
    // 6 at 0 and i = 11 at -1.67. They follow the four hull points, so point i has index 3 + i.
    for (int i = 1; i <= 11; ++i) {
        const Vector3& p = top[3 + i];
        EXPECT_EQ(p, bottom[3 + i]) << "both shells share the crack";
        EXPECT_NEAR(p.x, local({2 - 4.0f * i / 12, 0, 45}).x, 1e-4f) << i;
        if (i % 2 == 1) {
            EXPECT_NEAR(p.y, lineY, 1e-4f) << i;
        } else {
            EXPECT_GE(p.y - lineY, egg.height / 8 - 1e-4f) << i;
            EXPECT_LE(p.y - lineY, egg.height / 6 + 1e-4f) << i;
            EXPECT_NEAR(p.z, 0.25f, 1e-4f) << "level camera: no lean, only the offset behind";
        }
    }
    // The fans' centres a third of the height in from the top and the bottom, behind the strokes.
    const Vector3 topCentre = egg.topFill->mesh->vertices().front();
    const Vector3 bottomCentre = egg.bottomFill->mesh->vertices().front();
    EXPECT_NEAR(topCentre.y, egg.yMax - 0.33f * egg.height, 1e-4f);
    EXPECT_NEAR(bottomCentre.y, egg.yMin + 0.33f * egg.height, 1e-4f);
    EXPECT_NEAR(topCentre.z, 0.25f, 1e-4f);
}

TEST(EggDrawing, EndsAtDifferentHeightsStillCrackAtMidHeight) {
    EggScene s;
    // A tilted egg: its left end 0.3 below its right.
    std::vector<Vector3> tilted;
    // Over x from -2 to 2 the slope of 0.075 shifts the ends by -0.15 and +0.15, which is the 0.3
    // between them.
    for (const Vector3& p : Oval(0, 0, 2, 1, 24)) tilted.push_back({p.x, p.y + 0.075f * p.x, p.z});
    EggDrawing& egg = s.Draw({tilted});
    ASSERT_TRUE(egg.bottomFill && egg.topFill);
    const float mid = egg.yMax - egg.height / 2;
    const auto top = Outline(*egg.topFill);
    const auto bottom = Outline(*egg.bottomFill);
    // Every hull point below mid-height belongs to the lower shell, every one above to the upper.
    for (size_t i = 0; i + 11 < bottom.size(); ++i) EXPECT_LE(bottom[i].y, mid + 0.2f) << i;
    // Skips the 11 crack points at the end. Written as a sum because size() - 11 is unsigned and
    // would wrap round on a shorter list.
    for (size_t i = 0; i + 11 < top.size(); ++i) EXPECT_GE(top[i].y, mid - 0.2f) << i;
    // The crack's odd points lie near mid-height, not on the tilted line between the ends.
    for (size_t i = bottom.size() - 11; i < bottom.size(); i += 2) EXPECT_NEAR(bottom[i].y, mid, 0.35f) << i;
}

TEST(EggDrawing, UnderFourPointsNoFillsYetItRotsAndHatches) {
    const std::vector<Vector3> dash = {{-1, 0, 45}, {1, 0.2f, 45}};
    {
        EggScene s;
        EggDrawing& egg = s.Draw({dash});
        // Counted over what the egg really holds, so points added while loading would show. Below
        // four there is no shell to fill, and both handles stay empty.
        size_t points = 0;
        for (const auto& line : egg.lines) points += line->abstractPoints.size();
        EXPECT_LT(points, 4u);
        EXPECT_FALSE(egg.topFill);
        EXPECT_FALSE(egg.bottomFill);
        s.Frames(kDecisionFrames);
        EXPECT_EQ(egg.state, EggState::Rotting);
        s.world.StepSeconds(2.2f, kFrame);
        EXPECT_TRUE(s.Eggs().empty());
    }
    {
        EggScene s;
        EggDrawing& egg = s.Draw({dash});
        s.NestUnder(egg, HatchType::Bird);
        RunToSplit(s, egg);
        EXPECT_TRUE(egg._hatchSplit);
        EXPECT_EQ(s.Hatched().size(), 1u);
        s.Until([&] { return egg.state == EggState::HatchFinished; });
        s.world.StepSeconds(2.2f, kFrame);
        EXPECT_TRUE(s.Eggs().empty());
    }
}

TEST(EggDrawing, TwoShapesInOneDrawingAreTwoEggsEachAnnounced) {
    EggScene s;
    EggDrawing& first = s.Draw({Oval(-6, 0), Oval(6, 0)});
    const auto eggs = s.Eggs();
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_EQ(first.lines.size(), 1u);
    std::set<engine::Object*> expected(eggs.begin(), eggs.end());
    std::set<engine::Object*> heard(s.listener->senders.begin(), s.listener->senders.end());
    // The sets compare who announced, in whatever order; the plain count catches an egg that
    // announced itself twice, which a set would hide.
    EXPECT_EQ(s.listener->senders.size(), 2u);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(s.world.FindAllWithTag("EggEffect").size(), 2u) << "a volume each";
    for (EggDrawing* egg : eggs) {
        ASSERT_TRUE(egg->eggEffectBounds);
        EXPECT_LT(engine::Distance(egg->eggEffectBounds->transform().position(), egg->transform().position()),
                  1e-4f);
        EXPECT_EQ(egg->eggEffectBounds->transform().parent(), nullptr)
            << "the volume stays where the egg landed";
    }
}

TEST(EggDrawing, EatenAfterTheSplitEverythingIsSuckedIntoTheMouth) {
    EggScene s;
    EggDrawing& egg = s.DrawOval();
    Nest& nest = s.NestUnder(egg, HatchType::Bird);
    RunToSplit(s, egg);
    ASSERT_TRUE(egg._hatchSplit);
    ASSERT_TRUE(nest.occupied);
    const Vector3 mouth = egg.transform().position() + Vector3(4, 0, 0);
    // The second argument is the wait before the swallow: 0.25 s is 16 frames, so nothing fades
    // and the nest stays claimed through frame 15. The state changes and the volume goes at once,
    // without that wait.
    egg.Eat(mouth, 0.25f, 3);
    EXPECT_EQ(egg.state, EggState::Eatting);
    EXPECT_FALSE(egg.eggEffectBounds);
    s.Frames(15);  // 0.234 s
    for (const auto& half : egg._topLines) EXPECT_FALSE(half->dying);
    EXPECT_TRUE(nest.occupied);
    s.Frames(1);  // 0.25 s
    EXPECT_FALSE(nest.occupied) << "the swallow frees the nest";
    for (const auto& half : egg._topLines) EXPECT_TRUE(half->dying);
    for (const auto& half : egg._bottomLines) EXPECT_TRUE(half->dying);
    EXPECT_TRUE(egg.topFill->dying && egg.bottomFill->dying);
    // Half-way through the swallow the lower shell has moved toward the mouth, unchanged in colour.
    const float before = engine::Distance(
        egg.transform().TransformPoint(egg._bottomLines.front()->originalVertices.front()), mouth);
    // The distance and the colour are taken as values now, since the line moves on as frames pass.
    // An unchanged colour tells this death from rotting, which turns the strokes green.
    const engine::Color colour = egg._bottomLines.front()->material->color();
    s.world.StepSeconds(1, kFrame);
    ASSERT_FALSE(egg._bottomLines.empty());
    const float after = engine::Distance(
        egg.transform().TransformPoint(egg._bottomLines.front()->originalVertices.front()), mouth);
    EXPECT_LT(after, before);
    EXPECT_EQ(egg._bottomLines.front()->material->color(), colour);
    // By then 3.5 s have passed since the swallow began at 0.25 s, more than the 3 given to Eat().
    s.world.StepSeconds(2.5f, kFrame);
    EXPECT_TRUE(s.Eggs().empty());
    EXPECT_EQ(s.world.Find("EggTop"), nullptr);
}

TEST(EggDrawing, EatenBeforeItDecidesItNeverShakesAndAFreeNestStaysFree) {
    EggScene s;
    EggDrawing& egg = s.DrawOval();
    s.Frames(2);
    // Eaten after 2 frames, about 0.03 s, long before the decision is due. One second later that
    // moment has passed, and neither a shake nor a rot has been heard.
    egg.Eat(egg.transform().position(), 0.75f, 1.75f);
    s.world.StepSeconds(1, kFrame);
    EXPECT_EQ(egg.state, EggState::Eatting);
    EXPECT_TRUE(egg._eatAnimationStarted);
    EXPECT_EQ(s.Heard("shake") + s.Heard("rot"), 0);
    s.world.StepSeconds(2, kFrame);
    EXPECT_TRUE(s.Eggs().empty());
}

TEST(EggDrawing, HandlesThatWentAwayAreSkipped) {
    // A nest taken away before the split: the shell still splits and nothing hatches.
    {
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        Nest& nest = s.NestUnder(egg, HatchType::RedDragon);
        // By now the egg has claimed the nest, so the split has to cope with a handle that became
        // empty in between.
        s.Until([&] { return egg.state == EggState::Shaking; });
        s.world.Destroy(&nest.sceneObject());
        RunToSplit(s, egg);
        EXPECT_TRUE(egg._hatchSplit);
        EXPECT_TRUE(s.Hatched().empty());
    }
    // The volume destroyed from outside, then the egg's own destroys find nothing to do.
    {
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        s.world.Destroy(egg.eggEffectBounds.get());
        s.Frames(kDecisionFrames);
        EXPECT_EQ(egg.state, EggState::Rotting);
        // The egg is already rotting and has no volume left, so Eat() comes upon work that is
        // done; the egg must still be removed.
        egg.Eat(Vector3(0), 0, 1);
        s.world.StepSeconds(2.5f, kFrame);
        EXPECT_TRUE(s.Eggs().empty());
    }
    // "EggTop" gone before the egg: the top shell is drawn with the egg, and removal skips it.
    {
        EggScene s;
        EggDrawing& egg = s.DrawOval();
        s.NestUnder(egg, HatchType::Bird);
        RunToSplit(s, egg);
        s.world.Destroy(egg.topObject.get());
        s.Frames(2);
        EXPECT_FALSE(egg.topObject);
        s.world.StepSeconds(4, kFrame);
        EXPECT_TRUE(s.Eggs().empty());
    }
}

TEST(EggDrawing, AMissingHatchlingTemplateIsLoggedAndTheShellStillSplits) {
    // The scene is made without the hatchling templates, so the lookup by path fails at the split.
    EggScene s(false);
    EggDrawing& egg = s.DrawOval();
    s.NestUnder(egg, HatchType::Bird);
    RunToSplit(s, egg);
    EXPECT_TRUE(egg._hatchSplit);
    EXPECT_TRUE(s.world.log().Contains("No template \"Prefabs/Bird\" to hatch")) << s.world.log().Dump();
}

TEST(EggDrawing, TornDownWithItsWorldMidHatchLeavesNothingBehind) {
    // Each count stops at another point: 0 and 10 before the decision, 60 in the wait for the
    // first shake at frame 80, 120 in the pause between the cycles, 200 in the second cycle or
    // after it. They are short enough for the egg to be still there when Eat() is called.
    for (int frames : {0, 10, 60, 120, 200}) {
        EggScene s;
        EggDrawing& egg = s.Draw({Oval(-6, 0), Oval(6, 0)});
        s.NestUnder(egg, HatchType::BlueDragon);
        s.Frames(frames);
        egg.Eat(Vector3(0), 0.1f, 0.5f);
        // Three frames are 0.047 s, under the 0.1 s wait, so the world goes down with the swallow
        // still pending.
        s.Frames(3);
        // The world goes with the scene; the sanitizers catch what is left dangling.
    }
}

TEST(EggDrawing, IsMadeByTheDrawingManagerByItsRegisteredName) {
    EggScene s;
    // Registered first, because the manager makes the egg by this name.
    s.world.components().Add<EggDrawing>("EggDrawing");
    s.manager->StartEgg(nullptr);
    auto* made = dynamic_cast<EggDrawing*>(s.manager->currentDrawing.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject().name, "egg");
    s.world.StepFrame(kFrame);
    EXPECT_NEAR(made->thickness, 0.3f, 1e-6f);
    EXPECT_EQ(made->_rayOffset, 2);
    EXPECT_EQ(made->lineColor(), game::OlvexColors::Orange);
    auto* source = made->_audioSource.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->sceneObject().name, "AudioSource");
    EXPECT_EQ(source->maxDistance, 30);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(source->dopplerLevel, 0);
}

}  // namespace
}  // namespace egg_test
