/*
 * Checks how a hit on an interactable object is judged, kept and carried out. Interact judges the
 * tool and its colour inside the call and leaves either a mismatch or a pending hit. A pending hit
 * is carried out at a later frame, once interaction is on; there it costs hit points, and a death
 * follows one frame after that. The counting class records the hooks along this path, and the
 * fixture builds the objects and the figures that strike them. Separate tests cover the table of
 * colour families, the tint of a targeted object and the link from a tap box to its object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/constants.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/interactable_destructable.hpp"
#include "game/world/interactable_object.hpp"
#include "tests/game/actors/stickman_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::InteractableDestructable;
using game::InteractableObject;
using game::OlvexColor;
using game::ToolType;
using C = OlvexColor;

// Counts the hooks a kind would override.
class CountingDestructable : public InteractableDestructable {
public:
    int interactions = 0, mismatches = 0, deaths = 0;
    // The base version still runs after the count, so the damage and the calls seen by the tests
    // are the real ones.
    void OnInteraction() override {
        ++interactions;
        InteractableDestructable::OnInteraction();
    }
    // Counted without passing it on to the base class, unlike the other two hooks.
    void OnColorMismatch() override { ++mismatches; }
    void OnDeath() override {
        ++deaths;
        InteractableDestructable::OnDeath();
    }
};

class Interaction : public ::testing::Test {
protected:
    engine::TestWorld world;

    CountingDestructable& Make(std::vector<ToolType> tools, OlvexColor color = C::None, bool force = false) {
        auto& object = world.CreateObject("Rock");
        return object.AddWith<CountingDestructable>([&](CountingDestructable& r) {
            // The list is moved out of the parameter, so this setup can fill in one object only.
            r.supportedToolTypes = std::move(tools);
            r.interactableColor = color;
            r.forceCheckColor = force;
        });
    }

    // A figure holding a tool of `master` kind, for the colour exemption.
    game::Stickman& Actor(bool master) {
        auto& object = world.CreateObject("Figure");
        auto& figure = object.Add<game::Stickman>();
        auto& tool = world.CreateObject("Tool").Add<actors_test::FakeTool>();
        tool.master = master;
        // The exemption is read from the tool the figure holds, not from the tool type passed to
        // Interact.
        figure.activeTool = &tool;
        return figure;
    }
};

// Families overlap but do not chain: LightRed accepts both DarkRed and Pink, yet DarkRed does not
// accept Pink.
TEST(ColourFamilies, EachObjectColourAcceptsItsFamilyOnly) {
    struct Case {
        C object;
        std::vector<C> accepted;
    };
    const std::vector<Case> cases = {
        {C::DarkRed, {C::DamageRed, C::DarkRed, C::LightRed}},
        {C::LightRed, {C::DamageRed, C::DarkRed, C::LightRed, C::Pink}},
        {C::Pink, {C::LightRed, C::Pink, C::LightPink}},
        {C::Gray, {C::StickmanGray, C::DarkGray, C::Gray, C::LightGray}},
        {C::LightGray, {C::StickmanGray, C::Gray, C::LightGray, C::White}},
        {C::White, {C::LightGray, C::White}},
        {C::Peach, {C::Brown, C::Peach, C::LightPeach}},
        {C::DarkBlue, {C::AirForceBlue, C::BlizzardBlue, C::DarkBlue, C::Blue}},
        {C::LightPurple, {C::Purple, C::LightPurple}},
        {C::LightGreen, {C::HunterGreen, C::LightHunterGreen, C::Green, C::LightGreen}},
        {C::DarkTurqoise, {C::DarkTurqoise, C::LightTurquoise}},
        {C::Orange, {C::Orange, C::OrangeYellow}},
        {C::OrangeYellow, {C::Orange, C::OrangeYellow, C::Yellow}},
        {C::Yellow, {C::OrangeYellow, C::Yellow, C::LightYellow}},
        {C::LightYellow, {C::Yellow, C::LightYellow}},
        {C::None, {C::None}},
    };
    for (const Case& c : cases) {
        // Trying the whole range also catches colours accepted by mistake. It relies on None being
        // the last value; a colour placed after it would go untested.
        for (int t = 0; t <= static_cast<int>(C::None); ++t) {
            const auto tool = static_cast<C>(t);
            const bool expected = std::find(c.accepted.begin(), c.accepted.end(), tool) != c.accepted.end();
            // For an object of colour None the table accepts None alone. Such an object still
            // takes hits of other colours, because Interact consults the table for it only when
            // the check is forced.
            EXPECT_EQ(InteractableObject::ColorFamilyAccepts(c.object, tool), expected)
                << game::ToString(c.object) << " with " << game::ToString(tool);
        }
    }
}

TEST_F(Interaction, AHitCountsOnlyWithASupportedToolAndAColourOfTheFamilyUnlessTheToolIsAMaster) {
    struct Case {
        const char* name;
        std::vector<ToolType> tools;
        C objectColor;
        bool force;
        ToolType tool;
        C color;
        int actor;  // 0 none, 1 ordinary tool, 2 master tool
        bool accepted;
    };
    // A master tool is exempt from the colour check but not from the tool check, so the last case
    // is refused although its colour fits. Bare hands bring the colour None, which is outside the
    // family of Blue, and without a figure there is no exemption.
    const std::vector<Case> cases = {
        {"uncoloured object, any colour",
         {ToolType::Pickaxe},
         C::None,
         false,
         ToolType::Pickaxe,
         C::Blue,
         1,
         true},
        {"colour in the family",
         {ToolType::Pickaxe},
         C::Blue,
         false,
         ToolType::Pickaxe,
         C::DarkBlue,
         1,
         true},
        {"colour outside the family",
         {ToolType::Pickaxe},
         C::Blue,
         false,
         ToolType::Pickaxe,
         C::DarkRed,
         1,
         false},
        {"master tool of any colour",
         {ToolType::Pickaxe},
         C::Blue,
         false,
         ToolType::Pickaxe,
         C::DarkRed,
         2,
         true},
        {"bare hands on a coloured object",
         {ToolType::None},
         C::Blue,
         false,
         ToolType::None,
         C::None,
         0,
         false},
        {"forced check passes only None", {ToolType::Key}, C::None, true, ToolType::Key, C::Yellow, 1, false},
        {"forced check with None", {ToolType::Key}, C::None, true, ToolType::Key, C::None, 1, true},
        {"unsupported tool of the right colour",
         {ToolType::Sword},
         C::Blue,
         false,
         ToolType::Pickaxe,
         C::Blue,
         2,
         false},
    };
    for (const Case& c : cases) {
        // No frame runs between making the rock and hitting it, so judging a hit must not depend
        // on the rock having started.
        auto& rock = Make(c.tools, c.objectColor, c.force);
        game::Stickman* actor = c.actor == 0 ? nullptr : &Actor(c.actor == 2);
        rock.Interact(c.tool, 1, c.color, actor);
        EXPECT_EQ(rock.interactionPending(), c.accepted) << c.name;
        // The mismatch hook runs for every refusal in the table, including the one caused by an
        // unsupported tool.
        EXPECT_EQ(rock.mismatches, c.accepted ? 0 : 1) << c.name;
        // The tool is remembered even when the hit is refused.
        EXPECT_EQ(rock.lastToolInteracted(), c.tool) << c.name;
        EXPECT_EQ(rock.interactions, 0) << c.name << ": nothing happens inside the call";
        world.StepFrame();
        EXPECT_EQ(rock.interactions, c.accepted ? 1 : 0) << c.name;
    }
}

TEST_F(Interaction, AFatalHitTakesEffectAtTheNextFrameAndTheDeathAtTheOneAfter) {
    auto& rock = Make({ToolType::Pickaxe});
    world.StepFrame();
    EXPECT_FLOAT_EQ(rock.hp(), 6);
    // A power of 6 uses up exactly the 6 points a new object has, so reaching 0 is enough to die.
    rock.Interact(ToolType::Pickaxe, 6, C::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(rock.hp(), 0);
    EXPECT_FALSE(rock.dead);
    world.StepFrame();
    EXPECT_TRUE(rock.dead);
    EXPECT_FALSE(rock.enableInteraction);
    // The points stay at 0, so further frames would show a death that ran more than once.
    world.StepFrames(3);
    EXPECT_EQ(rock.deaths, 1);
}

TEST_F(Interaction, TwoHitsBeforeTheFrameRunOnceWithTheSecondHitsDamage) {
    auto& rock = Make({ToolType::Pickaxe, ToolType::Sword});
    world.StepFrame();
    rock.Interact(ToolType::Pickaxe, 1, C::None, nullptr);
    // There is room for one pending hit, and the second replaces the first: 6 - 2.5 = 3.5, where
    // both together would leave 2.5. Both tools are supported, so neither hit is refused.
    rock.Interact(ToolType::Sword, 2.5f, C::None, nullptr);
    world.StepFrame();
    EXPECT_EQ(rock.interactions, 1);
    EXPECT_EQ(rock.lastToolInteracted(), ToolType::Sword);
    EXPECT_FLOAT_EQ(rock.hp(), 3.5f);
}

TEST_F(Interaction, AnAcceptedHitRunsTheContentsCallsAndTriggersAndASingleInteractionEndsInteraction) {
    auto& lever = Make({ToolType::None});
    lever.singleInteraction = true;
    int calls = 0;
    struct Counter {
        int* n;
        void Count() { ++*n; }
    } counter{&calls};
    // The listener points at a local, which has to live as long as frames are stepped; they all
    // lie inside this test.
    lever.callMethods.AddListener(engine::Delegate<>(&counter, &Counter::Count));
    world.StepFrame();
    lever.Interact(ToolType::None, 0, C::None, nullptr);
    world.StepFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lever.enableInteraction);
    lever.Interact(ToolType::None, 0, C::None, nullptr);
    world.StepFrames(2);
    EXPECT_EQ(calls, 1);  // waits while interaction is off
}

TEST_F(Interaction, AKeyCostsNothingAndWorksOnceAndIgnoreDamageCostsOnePoint) {
    auto& box = Make({ToolType::Key});
    world.StepFrame();
    // A power of 8 would destroy a box of 6 points if a key did damage.
    box.Interact(ToolType::Key, 8, C::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(box.hp(), 6);
    EXPECT_FALSE(box.enableInteraction);

    auto& fence = Make({ToolType::Sword});
    fence.ignoreDamage = true;
    world.StepFrame();
    // The power of 8 is replaced by 1, so 6 - 1 = 5 points remain.
    fence.Interact(ToolType::Sword, 8, C::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(fence.hp(), 5);
}

TEST_F(Interaction, APendingHitWaitsWhileInteractionIsOff) {
    auto& rock = Make({ToolType::Pickaxe});
    world.StepFrame();
    // Switching interaction off does not refuse a hit; it is accepted and kept, then runs at the
    // first frame after interaction is back on.
    rock.enableInteraction = false;
    rock.Interact(ToolType::Pickaxe, 1, C::None, nullptr);
    world.StepFrames(3);
    EXPECT_EQ(rock.interactions, 0);
    rock.enableInteraction = true;
    world.StepFrame();
    EXPECT_EQ(rock.interactions, 1);
}

// An ink prop carries its colour in its material: the tint multiplies it, and untargeting gives it back.
TEST_F(Interaction, TheTargetTintColoursItsOwnMaterialsAndUntargetingGivesBackTheirOwnColour) {
    // Both children share this one material, so a tint written into it would show on the ignored
    // ink as well.
    auto shared = engine::Material::Create("Engine/UnlitColor", engine::Color(0.2f, 0.3f, 0.4f, 1));
    auto& object = world.CreateObject("Sign");
    auto add = [&](const char* name) -> engine::SceneObject& {
        auto& child = world.CreateObject(name);
        child.transform().SetParent(&object.transform(), false);
        child.Add<engine::MeshRenderer>().SetSharedMaterial(shared);
        return child;
    };
    auto& board = add("Board");
    auto& ink = add("Ink");
    // Added after its children, because the list of tinted renderers is checked before a frame has
    // run. Two renderers less the ignored one leave one.
    auto& sign = object.AddWith<InteractableObject>([&](InteractableObject& o) {
        o.supportedToolTypes = {ToolType::None};
        o.ignoreRenderers = {&ink};
    });
    ASSERT_EQ(sign.tintedRenderers().size(), 1u);
    const engine::Color own(0.2f, 0.3f, 0.4f, 1);
    sign.SetTargeted(true);
    EXPECT_EQ(board.Get<engine::MeshRenderer>()->material()->color(), own * game::Constants::interactedColor);
    EXPECT_EQ(shared->color(), own);  // the shared material is left alone
    // The ignored renderer still points to the shared material, so no copy was made for it.
    EXPECT_EQ(ink.Get<engine::MeshRenderer>()->sharedMaterial(), shared);
    sign.SetTargeted(false);
    EXPECT_EQ(board.Get<engine::MeshRenderer>()->material()->color(), own);
    // If the own colour were taken again from a tinted material, this second round would leave the
    // board darker or lighter than it began.
    sign.SetTargeted(true);
    sign.SetTargeted(false);
    EXPECT_EQ(board.Get<engine::MeshRenderer>()->material()->color(), own)
        << "tinting twice keeps the own colour";
}

TEST_F(Interaction, ATapBoxFindsTheObjectOnItselfOrItsParent) {
    auto& rock = Make({ToolType::Pickaxe});
    auto& child = world.CreateObject("Tap Box");
    child.transform().SetParent(&rock.transform(), false);
    auto& bounds = child.Add<game::InteractableBounds>();
    // The box has no interactable of its own, so the search goes on to its parent; the link exists
    // as soon as the component is added, without a frame.
    EXPECT_EQ(bounds.interactableObject.get(), &rock);
}

}  // namespace
