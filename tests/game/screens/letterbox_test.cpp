/*
 * Checks that the letterbox bars follow Show and Hide after a short delay, and that the black
 * overlay depends on the last request. Each test builds its own world, calls the bars and reads
 * the animator's two bools while stepping time.
 */
#include "game/screens/letterbox.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// The bars with an animator that has the two bools.
struct LetterboxScene {
    engine::TestWorld world;
    engine::Animator* animator = nullptr;
    Letterbox* bars = nullptr;

    LetterboxScene() {
        auto controller = std::make_shared<engine::AnimatorController>();
        // The parameters are filled in before the animator is added, as the bars drive it through
        // these names.
        controller->parameters = {{"Visible", engine::AnimatorParameterType::Bool},
                                  {"Overlay", engine::AnimatorParameterType::Bool}};
        engine::SceneObject& o = world.CreateObject("Letterbox");
        animator = &o.Add<engine::Animator>(controller);
        bars = &o.Add<Letterbox>();
    }
    // Steps of 0.01 keep the checks 0.05 apart meaningful.
    void Run(float seconds) { world.StepSeconds(seconds, 0.01f); }
};

TEST(Letterbox, BarsComeAMomentAfterTheyAreAskedForAndGoAMomentAfter) {
    LetterboxScene s;
    EXPECT_EQ(Letterbox::instance.get(), s.bars);
    s.bars->Show(false);
    s.Run(0.1f);
    EXPECT_FALSE(s.animator->GetBool("Visible"));
    s.Run(0.1f);
    EXPECT_TRUE(s.animator->GetBool("Visible"));
    // The overlay fades in only while the bars are up.
    s.bars->FadeToBlack();
    EXPECT_TRUE(s.animator->GetBool("Overlay"));
    s.bars->FadeFromBlack();
    EXPECT_FALSE(s.animator->GetBool("Overlay"));

    s.bars->Hide(false);
    // Refused although Visible is still true: the overlay goes by the request, not by the
    // animator.
    s.bars->FadeToBlack();
    EXPECT_FALSE(s.animator->GetBool("Overlay"));
    s.Run(0.05f);
    EXPECT_TRUE(s.animator->GetBool("Visible"));
    s.Run(0.1f);
    EXPECT_FALSE(s.animator->GetBool("Visible"));
}

TEST(Letterbox, ShownAgainBeforeTheyWentTheBarsStay) {
    LetterboxScene s;
    s.bars->Show(false);
    s.Run(0.2f);
    s.bars->Hide(false);
    // Cancels the pending hide, which would otherwise land within the next 0.3 seconds.
    s.bars->Show(false);
    s.Run(0.3f);
    EXPECT_TRUE(s.animator->GetBool("Visible"));
}

}  // namespace
}  // namespace game
