/*
 * Checks how coloured power reaches a Wireable box, how a ConverterBox couples two of them, and
 * how a Powerable machine follows the boxes it lists. Each test builds its own TestWorld and fills
 * in component fields through an AddWith setup or directly, then calls a method or steps frames.
 * Input's answer and the converter pairing are read at once, while box colours, lit arrows and a
 * machine's powered state are read after a frame.
 */
#include "game/drawn_items/power/wireable.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/drawn_items/power/converter_box.hpp"
#include "game/drawn_items/power/powerable.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

TEST(Wireable, InputTakesItsOwnColourAnyTakesAllAndAnActivatedBoxAnswersTrue) {
    struct Case {
        PowerType box, offered;
        bool alreadyOn, answer;
    };
    // Green refuses Red, yet the same pair answers true when the box is already on, so activation
    // outweighs the colour. None refuses even None: equal types are not enough for a box that
    // takes no power.
    const Case cases[] = {
        {PowerType::Green, PowerType::Green, false, true}, {PowerType::Green, PowerType::Red, false, false},
        {PowerType::Any, PowerType::Red, false, true},     {PowerType::None, PowerType::None, false, false},
        {PowerType::Green, PowerType::Red, true, true},    {PowerType::None, PowerType::Blue, true, true},
    };
    for (const Case& c : cases) {
        engine::TestWorld world;
        auto& box = world.CreateObject("box").AddWith<Wireable>([&](Wireable& w) {
            w.powerType = c.box;
            w.activated = c.alreadyOn;
        });
        EXPECT_EQ(box.Input(c.offered), c.answer)
            << static_cast<int>(c.box) << " offered " << static_cast<int>(c.offered);
        // The answer and the flag must agree: a refused offer leaves activated false, while an
        // accepted one, or a box already on, ends with it true.
        EXPECT_EQ(box.activated, c.answer);
    }
}

TEST(Wireable, SetTextureUsesTheColoursMaterialAndLeavesTheBoxAloneWithoutOne) {
    struct Case {
        PowerType type;
        size_t materials;  // colour materials given, from Green on
        bool changed;
    };
    // A material's index is the type's value less two, so Green takes the first. With one material
    // Red's index is past the end, and so is Orange's with two; Any and None have no colour
    // material even when all five are given.
    const Case cases[] = {{PowerType::Green, 5, true}, {PowerType::Orange, 5, true},
                          {PowerType::Red, 1, false},  {PowerType::Orange, 2, false},
                          {PowerType::Any, 5, false},  {PowerType::None, 5, false}};
    for (const Case& c : cases) {
        engine::TestWorld world;
        engine::SceneObject& box = world.CreateObject("box");
        engine::SceneObject& crate = world.CreateObject("crate");
        // The only renderer sits on a child, so the box has to reach down its hierarchy to
        // recolour anything.
        crate.transform().SetParent(&box.transform(), false);
        auto original = std::make_shared<engine::Material>();
        crate.Add<engine::MeshFilter>();
        crate.Add<engine::MeshRenderer>().SetMaterial(original);
        std::vector<std::shared_ptr<engine::Material>> colours;
        for (size_t i = 0; i < c.materials; ++i) colours.push_back(std::make_shared<engine::Material>());
        box.AddWith<Wireable>([&](Wireable& w) {
            w.powerType = c.type;
            w.colorMaterials = colours;
        });
        world.StepFrame();  // the start step shows the colour
        const auto shown = crate.Get<engine::MeshRenderer>()->sharedMaterial();
        if (c.changed) {
            // The subtraction is unsigned and would wrap for a type below two, so it is worked out
            // only in the branch where a colour is expected.
            EXPECT_EQ(shown, colours[static_cast<size_t>(c.type) - 2]);
        } else {
            EXPECT_EQ(shown, original) << "type " << static_cast<int>(c.type) << " with " << c.materials;
        }
    }
}

TEST(ConverterBox, PairsItsBoxesAndShowsEachArrowWhileItsBoxIsOn) {
    engine::TestWorld world;
    auto& a = world.CreateObject("in").AddWith<Wireable>([](Wireable& w) {
        w.powerType = PowerType::Green;
        w.input = true;
    });
    auto& b = world.CreateObject("out").AddWith<Wireable>([](Wireable& w) {
        w.powerType = PowerType::Red;
        w.input = true;
    });
    engine::SceneObject& arrowA = world.CreateObject("arrow a");
    engine::SceneObject& arrowB = world.CreateObject("arrow b");
    world.CreateObject("pair").AddWith<ConverterBox>([&](ConverterBox& c) {
        c.box1 = a;
        c.box2 = b;
        c.box1arrow = arrowA;
        c.box2arrow = arrowB;
    });
    // No frame has been stepped yet: the converter links both boxes while it is being added, after
    // its setup has filled in box1 and box2.
    EXPECT_EQ(a.converter.get(), &b);
    EXPECT_EQ(b.converter.get(), &a);
    EXPECT_FALSE(arrowA.activeSelf());
    EXPECT_FALSE(arrowB.activeSelf());

    EXPECT_TRUE(a.Input(PowerType::Green));
    EXPECT_FALSE(b.input) << "the partner of a fed box gives power";
    world.StepFrame();
    EXPECT_TRUE(arrowA.activeSelf());
    EXPECT_FALSE(arrowB.activeSelf());
    // Test takes back what Input gave: the box goes off and the pair returns to two inputs. The
    // arrow is checked after one more frame because it follows its box on the frame step.
    EXPECT_FALSE(a.Test(false, false)) << "no stable wire left";
    EXPECT_TRUE(b.input) << "both turn back into inputs";
    world.StepFrame();
    EXPECT_FALSE(arrowA.activeSelf());
}

// A machine counting its hooks.
struct Counter : Powerable {
    int on = 0, off = 0;
    void OnPowered() override { ++on; }
    void OnUnpowered() override { ++off; }
};

TEST(Powerable, OnExactlyWhileEveryBoxIsOnAndTheLossCountsEachDeadBox) {
    engine::TestWorld world;
    auto& free = world.CreateObject("no boxes").Add<Counter>();
    world.StepFrame();
    EXPECT_TRUE(free.powered);
    world.StepFrames(3);
    EXPECT_EQ(free.on, 1) << "powered on its first frame, once";

    auto& b1 = world.CreateObject("b1").Add<Wireable>();
    auto& b2 = world.CreateObject("b2").Add<Wireable>();
    auto& machine = world.CreateObject("machine").AddWith<Counter>([&](Counter& c) {
        c.powerBoxes = {engine::Ref<Wireable>(b1), engine::Ref<Wireable>(b2)};
    });
    b1.activated = true;
    world.StepFrame();
    EXPECT_FALSE(machine.powered) << "one of two boxes on";
    EXPECT_EQ(machine.on, 0);
    b2.activated = true;
    world.StepFrame();
    EXPECT_TRUE(machine.powered);
    EXPECT_EQ(machine.on, 1);
    // Both boxes drop before a single frame, so OnUnpowered runs once per dead box and off goes
    // from 0 to 2, whereas OnPowered ran once for the pair.
    b1.activated = b2.activated = false;
    world.StepFrame();
    EXPECT_FALSE(machine.powered);
    EXPECT_EQ(machine.off, 2) << "two boxes off in one frame";
}

}  // namespace
}  // namespace game
