/*
 * Checks how a powered machine follows its power box, through its lamps, its sounds and the damage
 * it takes. GateScene::Make wires up the gate but steps no frame, so a test can still set the box
 * before the first one. After that a test changes `activated` or calls Interact, steps the world,
 * and compares the lamps and health with what it expects. Played() gives the clip names in order,
 * which makes an extra or missing sound show up as well as a wrong one.
 */
#include "game/world/machines/powered_interactable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// A gate with one power box, both lamps and a clip for every sound.
struct GateScene {
    engine::TestWorld world;
    Wireable* box = nullptr;
    engine::SceneObject* red = nullptr;
    engine::SceneObject* green = nullptr;

    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        return engine::AudioClip::Create(name, 480, 1, engine::AudioMixer::kSampleRate);
    }
    PoweredInteractable& Make(bool withBox, bool startPowered) {
        // The box is made even when withBox is false, so `box` can be used either way; it is then
        // just not listed in powerBoxes and has no say over the gate.
        box = &world.CreateObject("box").Add<Wireable>();
        engine::SceneObject& gate = world.CreateObject("gate");
        red = &world.CreateObject("red lamp");
        green = &world.CreateObject("green lamp");
        gate.Add<engine::AudioSource>();
        return gate.AddWith<PoweredInteractable>([&](PoweredInteractable& p) {
            if (withBox) p.powerBoxes = {engine::Ref<Wireable>(*box)};
            p.powered = startPowered;
            p.redLight = *red;
            p.greenLight = *green;
            p.interactClip = Clip("hit");
            p.interactNoPowerClip = Clip("no power");
            p.justPoweredClip = Clip("powered");
            p.powerLostClip = Clip("lost");
            // Two hits of strength 1 use up this health, which the damage test relies on.
            p.maxHealth = 2;
            p.supportedToolTypes = {ToolType::Pickaxe};
        });
    }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : world.system<engine::AudioMixer>().history()) {
            if (!r.stop) names.push_back(r.clip);
        }
        return names;
    }
};

TEST(PoweredInteractable, TheStartShowsOneLampAndPlaysNothing) {
    struct Case {
        bool withBox, startPowered, redShown, greenShown;
    };
    // The first case has no box and asks for an unpowered start, yet shows green: without boxes
    // the gate powers itself. The other two follow the box.
    for (const Case c :
         {Case{false, false, false, true}, Case{true, true, false, true}, Case{true, false, true, false}}) {
        GateScene s;
        PoweredInteractable& gate = s.Make(c.withBox, c.startPowered);
        // Box and gate start out in agreement, so the first frame sees no change of power and has
        // no reason to play a sound.
        if (c.withBox) s.box->activated = c.startPowered;
        s.world.StepFrame();
        EXPECT_EQ(s.red->activeSelf(), c.redShown) << c.withBox << c.startPowered;
        EXPECT_EQ(s.green->activeSelf(), c.greenShown) << c.withBox << c.startPowered;
        // With a box this holds whatever the gate does; it tests only the case without one.
        EXPECT_TRUE(gate.powered || c.withBox) << "no boxes: powered from the start";
        s.world.StepFrame();
        EXPECT_TRUE(s.Played().empty());
    }
}

TEST(PoweredInteractable, AHitWithoutPowerOnlySoundsAndOnePoweredDamages) {
    GateScene s;
    auto& world = s.world;
    // These are references to the pointer members, which are still null here; they see the objects
    // once Make() has filled the members in.
    auto& box = s.box;
    auto& red = s.red;
    auto& green = s.green;
    PoweredInteractable& gate = s.Make(true, false);
    world.StepFrame();
    gate.Interact(ToolType::Pickaxe, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(gate.hp(), 2) << "no damage unpowered";
    EXPECT_EQ(s.Played(), std::vector<std::string>{"no power"});

    // The gate notices the box in the next frame, so a step is needed before its power and lamps
    // are read.
    box->activated = true;
    world.StepFrame();
    EXPECT_TRUE(gate.powered);
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    gate.Interact(ToolType::Pickaxe, 1, OlvexColor::None, nullptr);
    world.StepFrame();
    EXPECT_FLOAT_EQ(gate.hp(), 1);
    gate.Interact(ToolType::Pickaxe, 1, OlvexColor::None, nullptr);
    world.StepFrames(2);
    EXPECT_TRUE(gate.dead);

    // The gate is dead by now, but must still follow its box: it goes red and plays the loss
    // sound.
    box->activated = false;
    world.StepFrame();
    EXPECT_FALSE(gate.powered);
    EXPECT_TRUE(red->activeSelf());
    // One entry per event, in order: the refused hit, power arriving, the two damaging hits, power
    // going. Frames without a change add nothing.
    EXPECT_EQ(s.Played(), (std::vector<std::string>{"no power", "powered", "hit", "hit", "lost"}));
}

}  // namespace
}  // namespace game
