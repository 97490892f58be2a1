/*
 * Lays wires between coloured boxes and steps the world one frame at a time, checking what each
 * wire connects to, its state, and when it lights up or dies. Completing a drawing splits it into
 * wires, joins them to the boxes and wires they touch, and settles their first state; the frames
 * that follow act on that state. Boxes must therefore be placed and settled before a wire is drawn
 * over them. A box with input set takes power and one without it gives power, but a converter can
 * turn its output box from one into the other, so state can change after completion.
 */
#include "game/drawn_items/power/wire_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "game/core/constants.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/power/wire_maker.hpp"
#include "tests/game/drawn_items/power/power_fixture.hpp"

namespace power_test {
namespace {

// What one finished wire between the boxes of a small scene comes to.
struct StateCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    std::string name;
    std::function<void(Power&)> build;  // boxes and rocks; the wire runs from x 0 to 6 at z 0
    WireState state;                    // right after completion
    PowerType colour;
    // Step 1 is for wires that are crossed or blocked, step 2 for those that merely lack a source
    // or a consumer.
    int diesAtStep;  // 0: lives and is activated at step 2
    bool sparks;
};

// GoogleTest builds a new fixture for each row, so the boxes of one row cannot meet the wire of
// another.
class WireStates : public Power, public ::testing::WithParamInterface<StateCase> {};

TEST_P(WireStates, CompletionDecidesTheStateAndTheStepsFollowIt) {
    const StateCase& c = GetParam();
    c.build(*this);
    // The colliders join the simulation in this frame; the wire looks for boxes as it is
    // completed, so drawing earlier could miss them.
    Settle();
    WireDrawing& wire = DrawOne(Along(0, 6));
    EXPECT_EQ(wire.wireState, c.state);
    EXPECT_EQ(wire.powerType, c.colour);

    world.StepFrame();  // step 1
    if (c.diesAtStep == 1) {
        EXPECT_TRUE(wire.destroying);
    } else {
        // After one frame a wire that will live is not lit yet, and one that lacks power is not
        // dying yet.
        EXPECT_FALSE(wire.destroying);
        EXPECT_FALSE(wire.powerActivated);
        world.StepFrame();  // step 2
    }
    if (c.diesAtStep == 0) {
        EXPECT_TRUE(wire.powerActivated);
        EXPECT_FALSE(wire.destroying);
        ASSERT_NE(wire.materialOverride, nullptr) << "lit in its colour";
        EXPECT_TRUE(engine::Approximately(wire.materialOverride->color(),
                                          game::Constants::GetColorFromPowerType(c.colour)));
        // Inputs and outputs light together, so both ends of the wire are checked.
        for (const auto* list : {&wire.connectedInputs, &wire.connectedOutputs}) {
            for (const auto& box : *list) EXPECT_TRUE(box->activated);
        }
        return;
    }
    EXPECT_TRUE(wire.destroying);
    EXPECT_TRUE(AllDyingBrown(wire));
    EXPECT_EQ(wire.materialOverride, nullptr);
    if (c.sparks) {
        // A range and not an exact number: what matters is that a crossed wire sparks at all and
        // does so within a limit.
        EXPECT_GT(Sparks(), 0);
        EXPECT_LE(Sparks(), 6);
    } else {
        EXPECT_EQ(Sparks(), 0);
    }
    for (const auto* list : {&wire.connectedInputs, &wire.connectedOutputs}) {
        for (const auto& box : *list) EXPECT_FALSE(box->activated);
    }
    // The strokes die in half a second, then the wire goes with its "destroyed".
    listener->heard.clear();
    // 0.7 s covers the half second of the strokes' death with some frames to spare. The list was
    // emptied just before, so the \"complete\" messages from drawing are not in the comparison.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(Wires().empty());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"destroyed"});
}

// The two ends of Along(0, 6). Each unit box is centred on an end point, so the wire starts and
// finishes inside a collider.
const Vector3 kA{0, 0, 0}, kB{6, 0, 0};

INSTANTIATE_TEST_SUITE_P(Table, WireStates,
                         ::testing::Values(StateCase{"SourceToConsumer",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Green, false);
                                                         p.Box(kB, PowerType::Green, true);
                                                     },
                                                     WireState::Stable, PowerType::Green, 0, false},
                                           StateCase{"TwoConsumers",
                                                     [](Power& p) {
                                                         // Neither box gives power, so there is no colour to
                                                         // take and the wire dies without sparks.
                                                         p.Box(kA, PowerType::Green, true);
                                                         p.Box(kB, PowerType::Green, true);
                                                     },
                                                     WireState::NoPower, PowerType::None, 2, false},
                                           StateCase{"GreenToRed",
                                                     [](Power& p) {
                                                         // The colour comes from the giving box, so the wire
                                                         // reads Green even though the red consumer makes it
                                                         // Crossed.
                                                         p.Box(kA, PowerType::Green, false);
                                                         p.Box(kB, PowerType::Red, true);
                                                     },
                                                     WireState::Crossed, PowerType::Green, 1, true},
                                           StateCase{"GreenOnAnAnyConsumer",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Green, false);
                                                         // Any is a colour of its own here and not a
                                                         // wildcard: green does not match it, while Any to
                                                         // Any in the next row is stable.
                                                         p.Box(kB, PowerType::Any, true);
                                                     },
                                                     WireState::Crossed, PowerType::Green, 1, true},
                                           StateCase{"AnyToAny",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Any, false);
                                                         p.Box(kB, PowerType::Any, true);
                                                     },
                                                     WireState::Stable, PowerType::Any, 0, false},
                                           StateCase{"AcrossNoDraw",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Green, false);
                                                         p.Box(kB, PowerType::Green, true);
                                                         // The unit collider spans x 3 to 4, right across the
                                                         // wire's path. Matching boxes do not help: the wire
                                                         // loses its colour as well and dies at step 1, but
                                                         // without the sparks of a crossed one.
                                                         p.NoDraw({3.5f, 0, 0});
                                                     },
                                                     WireState::NoPower, PowerType::None, 1, false},
                                           StateCase{"AcrossTheConverterNoDraw",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Green, false);
                                                         p.Box(kB, PowerType::Green, true);
                                                         // Same place and same layer as the rock above; the
                                                         // object's name alone lets the wire pass.
                                                         p.NoDraw({3.5f, 0, 0}, "ConverterNoDraw");
                                                     },
                                                     WireState::Stable, PowerType::Green, 0, false},
                                           StateCase{"ANoneBoxIsNeverConnected",
                                                     [](Power& p) {
                                                         p.Box(kA, PowerType::Green, false);
                                                         // The box is left out of the connections, so the
                                                         // wire has a source but no consumer. It keeps the
                                                         // source's Green and dies at step 2.
                                                         p.Box(kB, PowerType::None, true);
                                                     },
                                                     WireState::NoInputs, PowerType::Green, 2, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Power, AConsumerTouchedBySeveralSegmentsIsJoinedOnce) {
    Wireable& source = Box(kA, PowerType::Green, false);
    Wireable& consumer = Box(kB, PowerType::Green, true);
    Settle();
    WireDrawing& wire = DrawOne(Along(0, 6));
    ASSERT_EQ(wire.connectedInputs.size(), 1u);
    ASSERT_EQ(wire.connectedOutputs.size(), 1u);
    // The lists are named from the box's side: connectedInputs holds the boxes that take power,
    // connectedOutputs those that give it.
    EXPECT_EQ(wire.connectedInputs[0].get(), &consumer);
    EXPECT_EQ(consumer.connectedWires.size(), 1u);
    EXPECT_EQ(source.connectedWires.size(), 1u);
    EXPECT_FALSE(wire.intersections.empty()) << "the contacts are noted";
    // The points run from x 0 to 6, which gives a size of 6 and a centre at 3.
    EXPECT_NEAR(wire.bounds.size().x, 6, 1e-4);
    EXPECT_NEAR(wire.bounds.center.x, 3, 1e-4);
}

TEST_F(Power, AWireOverAPoweredWireTakesItsColourOrBothDie) {
    for (const bool sameColour : {true, false}) {
        SCOPED_TRACE(sameColour ? "same colour" : "another colour");
        // The boxes of the first round stay in the world; only its wires are cleared. That is why
        // the second round works at another depth.
        for (WireDrawing* w : Wires()) world.Destroy(&w->sceneObject());
        // The bool multiplies as 1 or 0, so the same-colour round lies at z 20 and the other at z
        // 0.
        Box({0, 0, 20.0f * sameColour}, PowerType::Green, false);
        Box({6, 0, 20.0f * sameColour}, PowerType::Green, true);
        Box({3, 0, 20.0f * sameColour - 6}, sameColour ? PowerType::Green : PowerType::Red, false);
        Settle();
        WireDrawing& first = DrawOne(Along(0, 6, 20.0f * sameColour));
        // The first wire must be live before the second is drawn, since it is the powered wire
        // being crossed.
        world.StepFrames(2);
        ASSERT_TRUE(first.powerActivated);

        // Runs along x 3 from its own source, 6 units before the first wire, to 3 units past it.
        // In the first round that is z 14 to 23, meeting the first wire at (3, 0, 20).
        WireDrawing& second = DrawOne(Across(3, 20.0f * sameColour - 6, 20.0f * sameColour + 3));
        ASSERT_EQ(second.connectedWires.size(), 1u);
        EXPECT_EQ(second.connectedWires[0].get(), &first);
        ASSERT_EQ(first.connectedWires.size(), 1u) << "the crossed wire learns of the new one";
        EXPECT_EQ(first.connectedWires[0].get(), &second);
        world.StepFrames(2);
        if (sameColour) {
            // The second wire touches no consumer of its own; joining a live wire of its colour is
            // enough to make it stable.
            EXPECT_EQ(second.wireState, WireState::Stable);
            EXPECT_TRUE(second.powerActivated);
            EXPECT_FALSE(first.destroying);
        } else {
            EXPECT_EQ(second.wireState, WireState::Crossed);
            EXPECT_TRUE(second.destroying);
            EXPECT_TRUE(first.destroying) << "a crossed wire takes the wires it crosses down";
            // The first wire was stable and lit until now, so the state has spread to it from the
            // second.
            EXPECT_EQ(first.wireState, WireState::Crossed);
        }
        world.StepSeconds(1);
    }
}

TEST_F(Power, StrokesThatDoNotCrossBecomeTwoWiresAndTheEmptiedDrawingSaysSoLast) {
    Box(kA, PowerType::Green, false);
    Box(kB, PowerType::Green, true);
    Box({0, 0, 10}, PowerType::Green, true);
    Box({6, 0, 10}, PowerType::Green, true);
    Settle();
    // The strokes lie 10 units apart and share no box, so each is judged by what it touches:
    // source and consumer for the first, two consumers for the second.
    auto made = Draw({Along(0, 6), Along(0, 6, 10)});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->wireState, WireState::Stable);
    EXPECT_EQ(made[1]->wireState, WireState::NoPower) << "each piece has its own state";
    // No frame has been stepped since Draw, so all four messages are sent while the drawing
    // completes. The two pieces report first, and the emptied drawing's pair follows.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"complete", "complete", "destroyed", "complete"}));

    // Strokes that cross, and a stroke crossing itself, stay one wire.
    auto crossing = Draw({Along(20, 26), Across(23, -3, 3)});
    // The strokes meet at (23, 0, 0), which keeps them in one wire although they were laid
    // separately.
    EXPECT_EQ(crossing.size(), 1u);
    // The last segment, from (34, 0, 3) to (32, 0, -2), reaches z 0 after 0.6 of its length, at x
    // 34 - 1.2 = 32.8, and so cuts the first segment.
    auto loop = Draw({{{30, 0, 0}, {34, 0, 0}, {34, 0, 3}, {32, 0, -2}}});
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_EQ(loop[0]->intersections.size(), 1u) << "the stroke's own crossing";
}

TEST_F(Power, ADestroyedBoxTakesItsWiresDownWithSparksAndIsNotReadAgain) {
    Wireable& source = Box(kA, PowerType::Green, false);
    Wireable& consumer = Box(kB, PowerType::Green, true);
    Settle();
    WireDrawing& wire = DrawOne(Along(0, 6));
    world.StepFrames(2);
    ASSERT_TRUE(consumer.activated && source.activated);

    // From here on the checks read only the source and the wire, since consumer refers to the box
    // being destroyed.
    world.Destroy(&consumer.sceneObject());
    world.StepFrame();
    EXPECT_TRUE(wire.destroying);
    EXPECT_EQ(wire.wireState, WireState::Crossed);
    EXPECT_GT(Sparks(), 0);
    // With its one wire dying, the source has nothing left to keep it lit.
    EXPECT_FALSE(source.activated) << "the other box re-tested";
    // A second death of the dying wire sparks again but leaves the strokes' deaths alone.
    const int sparks = Sparks();
    wire.DestroyWire();
    // Each call adds the same number of sparks, so the count doubles while the first set is still
    // there.
    EXPECT_EQ(Sparks(), 2 * sparks);
    world.StepSeconds(0.7f);
    EXPECT_TRUE(Wires().empty());
}

TEST_F(Power, ConverterWiresWaitForTheirConverterAndTakeItsColour) {
    Box(kA, PowerType::Green, false);
    // Both converter boxes start as takers. The output box becomes a giver only once the input box
    // has been fed.
    auto [in, out] = Converter(kB, PowerType::Green, {6, 0, 10}, PowerType::Red);
    Wireable& consumer = Box({12, 0, 10}, PowerType::Red, true);
    Settle();

    // Drawn before the converter is fed, the output wire rechecks and then dies.
    WireDrawing& early = DrawOne(Along(6, 12, 10));
    // At this point the output box still takes power, so the wire joins two takers and finds no
    // source.
    EXPECT_EQ(early.wireState, WireState::NoPower);
    world.StepFrames(5);
    EXPECT_FALSE(early.destroying);
    // Rechecks fall on frames 2 and 4, and the wire dies on frame 6. Without a converter the same
    // state would have ended it on frame 2.
    EXPECT_EQ(early.converterRechecks, 2) << "converters + 1, every second frame";
    world.StepFrame();
    EXPECT_TRUE(early.destroying);
    EXPECT_EQ(Sparks(), 0);
    // The failed wire has not turned the converter round.
    EXPECT_TRUE(out->input);

    WireDrawing& feed = DrawOne(Along(0, 6));
    EXPECT_EQ(feed.wireState, WireState::Stable);
    world.StepFrame();
    EXPECT_TRUE(in->activated) << "the first pass feeds the converter";
    // Power reaches the partner through the converter and not through a wire: input turns false
    // once the first box is active.
    EXPECT_FALSE(out->input) << "and its partner gives power";
    world.StepFrame();

    WireDrawing& late = DrawOne(Along(6, 12, 10));
    // The output box now counts as a source, and the wire takes that box's Red and not the Green
    // that feeds the converter.
    EXPECT_EQ(late.powerType, PowerType::Red);
    EXPECT_EQ(late.wireState, WireState::Stable);
    world.StepFrames(2);
    EXPECT_TRUE(consumer.activated);
    EXPECT_TRUE(out->activated);
}

TEST_F(Power, AConverterLeftWithoutPowerTurnsBackUnlessItsPartnerIsPowered) {
    for (const bool partnerPowered : {false, true}) {
        SCOPED_TRACE(partnerPowered ? "partner powered" : "partner unpowered");
        // Boxes from the first round stay, so the second is built 30 units away; the first reaches
        // only to z 10.
        const float z = partnerPowered ? 30.0f : 0.0f;
        Box({0, 0, z}, PowerType::Green, false);
        auto [in, out] = Converter({6, 0, z}, PowerType::Green, {6, 0, z + 10}, PowerType::Red);
        Box({12, 0, z + 10}, PowerType::Red, true);
        Settle();
        WireDrawing& feed = DrawOne(Along(0, 6, z));
        world.StepFrames(2);
        ASSERT_FALSE(out->input);
        if (partnerPowered) {
            // Lights a second wire from the output box to the red consumer, which makes the
            // partner powered in its own right.
            DrawOne(Along(6, 12, z + 10));
            world.StepFrames(2);
            ASSERT_TRUE(out->activated);
        }
        // The feed dies for want of power, not crossed.
        feed.wireState = WireState::NoInputs;
        world.StepFrame();
        EXPECT_FALSE(in->activated);
        EXPECT_TRUE(in->input);
        // An idle partner goes back to taking power, while one whose own wire is live keeps giving
        // it.
        EXPECT_EQ(out->input, !partnerPowered);
        world.StepSeconds(1);
    }
}

TEST_F(Power, AWireMakerLaysItsWireThroughItsPointsInHierarchyOrder) {
    Box(kA, PowerType::Green, false);
    Wireable& consumer = Box(kB, PowerType::Green, true);
    Settle();
    engine::SceneObject& maker = world.CreateObject("maker");
    // The position is set after the parent, so the point given is where the object ends up
    // whatever it hangs under.
    auto point = [&](engine::Transform& parent, Vector3 at, bool active = true) -> engine::Transform& {
        engine::SceneObject& p = world.CreateObject("point");
        p.transform().SetParent(&parent, false);
        p.transform().SetPosition(at);
        p.SetActive(active);
        return p.transform();
    };
    engine::Transform& first = point(maker.transform(), {0, 0, 0});
    point(first, {3, 0, 0});
    point(first, {50, 0, 50}, false);
    point(maker.transform(), {6, 0, 0});
    auto& wm = maker.Add<game::WireMaker>();
    // A parent comes before its children and those before its next sibling: 0, then its child 3,
    // then 6. The inactive point at (50, 0, 50) is left out.
    EXPECT_EQ(wm.Points(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}));
    world.StepFrames(3);
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_TRUE(Wires()[0]->powerActivated);
    EXPECT_TRUE(consumer.activated);

    // A maker with nothing active below it says so and makes no wire.
    engine::SceneObject& empty = world.CreateObject("empty maker");
    point(empty.transform(), {9, 0, 9}, false);
    empty.Add<game::WireMaker>();
    world.StepFrame();
    // The one wire is still the first maker's, so the empty one has added nothing.
    EXPECT_EQ(Wires().size(), 1u);
    EXPECT_TRUE(world.log().Contains("empty maker has no active points below it; no wire is made"));
}

}  // namespace
}  // namespace power_test

namespace power_test {
namespace {

// Boxes, wires and their sparks going away together: in one frame's destroys, and with the world.
TEST(PowerTeardown, ANetworkTornDownAtOnceLeavesNothingBehind) {
    // The first round destroys the pieces one by one within a frame; the second leaves them all
    // standing for the world's own destruction.
    for (const bool withTheWorld : {false, true}) {
        SCOPED_TRACE(withTheWorld ? "with the world" : "in one frame");
        // Held by pointer so that the scene can be ended inside the loop, while the trace still
        // names the round.
        auto scene = std::make_unique<PowerScene>();
        Wireable& source = scene->Box(kA, PowerType::Green, false);
        Wireable& consumer = scene->Box(kB, PowerType::Green, true);
        scene->Box({6, 0, 10}, PowerType::Red, true);
        scene->Settle();
        scene->DrawOne(PowerScene::Along(0, 6));
        // Starts at the green consumer, where it also meets the first wire, and ends on the red
        // one at z 10.
        scene->DrawOne(PowerScene::Across(6, 0, 10));  // green onto red: it dies crossed, sparking, meanwhile
        scene->world.StepFrame();
        if (!withTheWorld) {
            // Boxes go before the wires joined to them, so the wires still hold connections to
            // boxes that are on their way out.
            scene->world.Destroy(&consumer.sceneObject());
            scene->world.Destroy(&source.sceneObject());
            for (WireDrawing* w : scene->Wires()) scene->world.Destroy(&w->sceneObject());
            scene->world.StepFrames(3);
            EXPECT_TRUE(scene->Wires().empty());
        }
        // No expectation follows; getting through the destruction is itself the check. In the
        // second round it meets a wire that is still dying.
        scene.reset();
    }
}

}  // namespace
}  // namespace power_test
