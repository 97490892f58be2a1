/*
 * Checks when the interface sound controller plays a sound and what it records. A TestWorld
 * supplies a clock that the tests step by hand, so each request lands before or after the start-up
 * wait, which is over by about one second. Requests made before the controller is ready are
 * dropped, and later ones play at once or after their own delay. Results are read from played(), a
 * list of sound names, and from the AudioMixer history, which shows what was really heard.
 */
#include "game/interface/ui_sound_controller.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/object/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::UISoundController;
using Played = std::vector<std::string>;

TEST(UISoundController, SilentUntilReadyThenPlaysAtOnceOrAfterRealTime) {
    engine::TestWorld world;
    auto& sounds = world.CreateObject("sounds").Add<UISoundController>();
    EXPECT_EQ(UISoundController::instance.get(), &sounds);
    world.StepFrame();
    sounds.PlayErrorSound(0);  // still starting up
    EXPECT_TRUE(sounds.played().empty());

    world.StepSeconds(1.0f);
    ASSERT_TRUE(sounds.ready());
    world.time().timeScale = 0;  // delays run on real time, so menus that stop time still hear them
    sounds.PlayMenuShowSound(0);
    sounds.PlayBarHideSound(0.5f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    world.StepSeconds(0.4f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    world.StepSeconds(0.2f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "BarHide"}));
    EXPECT_TRUE(sounds.Call("PlayErrorSound", 0.0f));
    EXPECT_EQ(sounds.played().back(), "Error");

    world.Destroy(&sounds.sceneObject());
    world.StepFrame();
    // The shared pointer has to empty itself once the object is gone, or later callers would reach
    // a destroyed controller.
    EXPECT_FALSE(UISoundController::instance);
}

TEST(UISoundController, AMenuShownHalfASecondAfterTheStartIsSilentAndOneShownAtOneAndAHalfSounds) {
    engine::TestWorld world;
    auto& sounds = world.CreateObject("sounds").Add<UISoundController>();
    world.StepSeconds(0.5f);
    sounds.PlayMenuShowSound(0);
    sounds.PlayMenuHideSound(0.75f);  // asked before ready: dropped, though it would land after
    // This brings the clock to 1.5 s, past the 1.25 s at which the hide sound would have landed.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(sounds.played().empty());
    sounds.PlayMenuShowSound(0);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
}

TEST(UISoundController, DelayedSoundsAreIndependentAndPlayThroughTheInterfaceOneShot) {
    engine::TestWorld world;
    auto& sounds = world.CreateObject("sounds").Add<UISoundController>();
    sounds.menuHideSound = engine::AudioClip::Tone("hide", 440, 0.05f);
    world.StepSeconds(1.05f);
    // Asked for at 1.05 s and 1.25 s, the two sounds fall due at 1.55 s and 1.75 s. The checks at
    // 1.60 s and 1.80 s see one and then two, so a second request must not replace or restart the
    // first.
    sounds.PlayMenuHideSound(0.5f);
    world.StepSeconds(0.2f);
    sounds.PlayMenuHideSound(0.5f);
    world.StepSeconds(0.35f);
    EXPECT_EQ(sounds.played().size(), 1u);
    world.StepSeconds(0.2f);
    EXPECT_EQ(sounds.played().size(), 2u);
    const auto& history = world.system<engine::AudioMixer>().history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "hide");
    EXPECT_TRUE(history[0].oneShot);
    sounds.PlayBarShowSound(0);  // no clip set: nothing heard
    EXPECT_EQ(world.system<engine::AudioMixer>().history().size(), 2u);
}

}  // namespace

namespace game {
namespace {

// A long session plays thousands of interface sounds; the record of them stays bounded and keeps the
// latest, as the mixer's history does.
TEST(UISoundController, ThePlayedRecordKeepsOnlyTheLatestSounds) {
    engine::TestWorld world;
    auto& sounds = world.CreateObject("sounds").Add<UISoundController>();
    world.StepSeconds(1.1f);
    ASSERT_TRUE(sounds.ready());
    for (int i = 0; i < 10000; ++i) sounds.PlayErrorSound(0);
    sounds.PlayMenuShowSound(0);
    EXPECT_LE(sounds.played().size(), UISoundController::kPlayedLimit);
    // Old entries may be dropped in blocks, but about half the limit has to survive a trim.
    EXPECT_GT(sounds.played().size(), UISoundController::kPlayedLimit / 2 - 1);
    EXPECT_EQ(sounds.played().back(), "MenuShow");
}

}  // namespace
}  // namespace game
