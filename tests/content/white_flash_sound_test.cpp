// The in-level screen's white flash is heard: its chime starts with the flash, even under a stopped
// level, and has rung out by the time the white has faded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/content.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(WhiteFlashSound, TheFlashRingsItsChimeUnderAStoppedLevel) {
    engine::TestWorld world;
    content::RegisterAll(world);
    world.scenes().LoadScene("GameScreen");
    world.StepFrames(3);
    auto* flash = world.FindObjectOfType<game::UIWhiteFlash>(true);
    ASSERT_NE(flash, nullptr);
    const auto& chime = flash->flashSound.clip;
    ASSERT_TRUE(chime);
    const float flashLength = flash->fadeInTime + flash->whiteTime + flash->fadeOutTime;
    EXPECT_LE(chime->length(), flashLength);
    float peak = 0;
    for (float v : chime->data()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);

    auto& mixer = world.system<engine::AudioMixer>();
    mixer.ClearHistory();
    world.time().timeScale = 0;
    ASSERT_TRUE(game::GameScreen::instance);
    game::GameScreen::instance->WhiteFlash(0.25f, 0.5f, 0.25f);
    world.StepFrame();
    const auto& played = mixer.history();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                            [&](const auto& p) { return p.clip == chime->name && p.volume > 0; }));
}

}  // namespace
