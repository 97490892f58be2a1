/*
 * Builds speech bubbles from the content's template in a world stepped by hand and checks what a
 * player would see of them: printed text, container scale, sideways position and special
 * animations. The Bubbles fixture hangs one bubble under a holder object; Triggers adds a speech
 * trigger beneath the same holder and a music layer it can queue. Tests call the bubble directly
 * or set a trigger's presence flag, then step frames so that tweens, timers and triggers can
 * react. Checks made without a step in between require the effect to be immediate. The save
 * manager is a shared instance holding the names, so the fixture resets it before and after each
 * test.
 */
#include "game/actors/speech/speech_bubble.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/templates/speech_bubble_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/player_speech_trigger.hpp"
#include "game/actors/speech/speech_bubble_animation.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::HorizontalAlignment;
using game::SpeechBubble;
using game::SpeechBubbleAnimation;

// Half a second is about 30 frames at this rate. The drift checks allow two of these frames as
// tolerance, since a position can only land on a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

// Two states, and the trigger a bubble's click and a skip set.
std::shared_ptr<engine::AnimatorController> Controller() {
    // Each call builds a new controller, so no two animators in a test share one.
    auto controller = std::make_shared<engine::AnimatorController>("Speech Animation");
    controller->AddParameter("Next", engine::AnimatorParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    layer.AddState("Wave");
    return controller;
}

// The content's bubble over a plain object, with a bus, a few texts and two special animations.
class Bubbles : public ::testing::Test {
protected:
    // Declared before the camera and cutscene fakes because both take it in their constructors;
    // members are built in this order and destroyed in reverse, so the world also outlives them.
    engine::TestWorld world;
    engine::FakeFigureCamera camera{world};
    engine::FakeCutscenes cutscenes{world};
    engine::SceneObject* holder = nullptr;
    SpeechBubble* bubble = nullptr;
    // Grows by two with each MakeBubble call: indexes 0 and 1 belong to the fixture's own bubble,
    // 2 and 3 to the next one made.
    std::vector<SpeechBubbleAnimation*> animations;

    Bubbles() {
        game::SaveGameManager::ResetForTests();
        world.CreateObject("Messenger").Add<game::Messenger>();
        content::RegisterSpeechBubbleTemplate(world);
        auto& texts = engine::Localization::Of(world);
        // Both placeholders are filled from the save: with playerName "Ada" and friendName "Bo"
        // this becomes "Thanks, Ada! Say hi to Bo." before it is put in capitals.
        texts.Set("English", "Thanks", "Thanks, <PLAYERNAME>! Say hi to <FRIENDNAME>.");
        texts.Set("English", "Hello", "Hello there");
        bubble = MakeBubble("Figure");
    }
    ~Bubbles() override { game::SaveGameManager::ResetForTests(); }

    // Also repoints `holder` to the new figure, while `bubble` keeps naming the one from the
    // constructor. A test that makes a second bubble must not expect `holder` to be the first
    // figure any more.
    SpeechBubble* MakeBubble(const std::string& name) {
        holder = &world.CreateObject(name);
        engine::SceneObject& bubbleObject = content::AddSpeechBubble(*holder);
        auto* made = bubbleObject.Get<SpeechBubble>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& o = world.CreateObject("Animation " + std::to_string(i));
            o.transform().SetParent(&bubbleObject.transform(), false);
            o.Add<engine::Animator>().SetController(Controller());
            auto& animation = o.Add<SpeechBubbleAnimation>();
            // Starts inactive, so an animation found active later was switched on by
            // ShowAnimation.
            o.SetActive(false);
            // The position in this list is the index that ShowAnimation and a trigger's
            // animationIndex refer to.
            made->speechAnimations.emplace_back(&animation);
            animations.push_back(&animation);
        }
        return made;
    }

    // The printed text on one line (the label wraps long lines at spaces).
    std::string Printed() const {
        std::string text = bubble->label()->printedText();
        for (char& c : text) {
            if (c == '\n') c = ' ';
        }
        return text;
    }
    void Step(int frames = 1) { world.StepFrames(frames, kFrame); }
};

// All cases run on the same bubble with no frame stepped, so each SetTextKey call must replace the
// previous text at once.
TEST_F(Bubbles, TextIsLookedUpWithTheNamesFilledInAndShownInCapitals) {
    auto& save = game::SaveGameManager::instance();
    save.playerName = "Ada";
    save.friendName = "Bo";
    struct Case {
        const char* key;
        const char* printed;
    } cases[] = {
        {"Thanks", "THANKS, ADA! SAY HI TO BO."},
        {"Hello", "HELLO THERE"},
        {"NoSuchKey", "NOSUCHKEY"},  // a missing key shows itself
        {"", ""},
    };
    for (const Case& c : cases) {
        bubble->SetTextKey(c.key, 40);
        EXPECT_EQ(Printed(), c.printed) << c.key;
    }
    EXPECT_EQ(bubble->fontSize, 40);
    EXPECT_EQ(bubble->label()->fontSize, 40);
}

TEST_F(Bubbles, NamesFromDrawingsShowAsTypedEvenWithMarkupCharacters) {
    auto& save = game::SaveGameManager::instance();
    // The names carry the label's own colour and bold tags. Read as markup, the tags would vanish
    // from the printed text, and the unclosed [b] in the friend's name would turn the rest of the
    // line bold, which the check on the runs would catch.
    save.playerName = "[ff0000]Red[-]";
    save.friendName = "[b]Bo";
    bubble->SetTextKey("Thanks", 36);
    EXPECT_EQ(Printed(), "THANKS, [FF0000]RED[-]! SAY HI TO [B]BO.");
    for (const auto& line : bubble->label()->lines()) {
        for (const auto& run : line.runs) EXPECT_FALSE(run.bold);
    }
}

// Show(-1) opens with no closing time. The timed opening is due to end 2.5 s after its call: at
// 1.0 + 1.4 = 2.4 s the bubble is still open, at 2.6 s it is closed, although another Show(-1)
// came in between.
TEST_F(Bubbles, ATimedOpeningClosesLaterAndAnOpenEndedOneDoesNotCancelIt) {
    bubble->Show(-1);
    Step();
    bubble->Show(2.5f);
    EXPECT_TRUE(bubble->visible);
    world.StepSeconds(1.0f, kFrame);
    bubble->Show(-1);
    world.StepSeconds(1.4f, kFrame);
    EXPECT_TRUE(bubble->visible);
    world.StepSeconds(0.2f, kFrame);
    EXPECT_FALSE(bubble->visible);
}

TEST_F(Bubbles, OpeningGrowsTheContainerFromNothingAndClosingShrinksItBack) {
    const engine::Transform& container = bubble->spriteContainer->transform();
    Step();
    EXPECT_EQ(container.localScale(), Vector3(0.0f));
    bubble->Show(-1);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_TRUE(bubble->tweenFinished());
    EXPECT_NEAR(container.localScale().x, 1, 1e-4f);
    bubble->Hide();
    world.StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(container.localScale().x, 0, 1e-4f);
}

// A quarter of 48 is 12, and the offset is a whole number from -12 up to but not including 12,
// hence 11 as the upper bound. Every offset is measured from the one rest position taken before
// the first step, so shakes that added up from frame to frame would soon leave the range. With 24
// possible values, 600 frames make it very unlikely that either end is missed if they are equally
// likely.
TEST_F(Bubbles, ShakeMovesTheTextByAWholeNumberWithinAQuarterOfTheFontSize) {
    bubble->SetTextKey("Hello", 48);
    bubble->textEffect = game::SpeechBubbleTextEffect::Shake;
    const float rest = bubble->label()->transform().localPosition().x;
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        Step();
        const float dx = bubble->label()->transform().localPosition().x - rest;
        ASSERT_EQ(dx, std::round(dx));
        ASSERT_GE(dx, -12);
        ASSERT_LE(dx, 11);
        seen.insert(static_cast<int>(dx));
    }
    EXPECT_TRUE(seen.count(-12) && seen.count(11));
}

TEST_F(Bubbles, ASpecialAnimationWaitsForTheOpeningTweenOnlyWhenTheBubbleWasClosed) {
    bubble->ShowAnimation(1, "Wave");
    EXPECT_TRUE(bubble->visible);
    // The animation is chosen at once even though it stays hidden until the container has grown.
    EXPECT_EQ(bubble->currentSpeechAnimation.get(), animations[1]);
    EXPECT_EQ(animations[1]->initialState, "Wave");
    EXPECT_FALSE(animations[1]->visible);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_TRUE(animations[1]->visible);
    EXPECT_TRUE(animations[1]->sceneObject().activeSelf());

    // Open with its tween done: the next one shows at once, the other hides, the text is cleared.
    bubble->SetTextKey("Hello", 36);
    bubble->ShowAnimation(0, "");
    EXPECT_TRUE(animations[0]->visible);
    EXPECT_FALSE(animations[1]->visible);
    EXPECT_EQ(animations[0]->initialState, "");
    EXPECT_EQ(Printed(), "");
}

// Only the first bubble shows the animation; the other closes purely because its hideOnComplete
// flag is set, and the keeper stays open because its flag is not.
TEST_F(Bubbles, ACompletedAnimationClosesEveryBubbleWaitingForItWhoeverSentIt) {
    SpeechBubble* first = bubble;
    SpeechBubble* other = MakeBubble("Other");
    SpeechBubble* keeper = MakeBubble("Keeper");
    for (SpeechBubble* b : {first, other, keeper}) b->Show(-1);
    first->hideOnComplete = true;
    other->hideOnComplete = true;
    first->ShowAnimation(0, "");
    world.StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(animations[0]->visible);

    animations[0]->Complete();
    EXPECT_FALSE(animations[0]->visible);
    EXPECT_FALSE(first->visible);
    EXPECT_FALSE(other->visible);
    // The flag is used up by the closing, so it has to be set again before a later completion can
    // close this bubble.
    EXPECT_FALSE(other->hideOnComplete);
    EXPECT_TRUE(keeper->visible);
}

TEST_F(Bubbles, AClickOrACutsceneSkipAdvancesAVisibleAnimation) {
    bubble->ShowAnimation(0, "");
    world.StepSeconds(0.5f, kFrame);
    engine::Animator& animator = *animations[0]->animator;
    bubble->OnClick();
    EXPECT_TRUE(animator.GetTrigger("Next"));
    // Cleared so that the second check can only pass because of the skip, not the earlier click.
    animator.ResetTrigger("Next");
    camera.skipping = true;
    Step();
    EXPECT_TRUE(animator.GetTrigger("Next"));
}

TEST_F(Bubbles, TheBubbleDriftsToItsSideAtOneUnitASecond) {
    const engine::UISprite& sprite = *bubble->bubble;
    // Position runs from -1 at the right to 1 at the left, and the sprite's x is position times
    // this value. A sprite 160 wide gives 100, so a bubble fully to the right sits at x = -100.
    const float side = static_cast<float>(sprite.width) / 1.6f;
    bubble->Show(-1);
    Step(3);
    EXPECT_EQ(bubble->position(), 0);
    bubble->bubbleAlignment = HorizontalAlignment::Right;
    world.StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(bubble->position(), -0.5f, 2 * kFrame);
    world.StepSeconds(0.6f, kFrame);
    EXPECT_LE(bubble->position(), -1);
    // After 1.1 s of drift an unchecked position would be near -1.1; it has to stop within two
    // frames' travel past -1.
    EXPECT_GT(bubble->position(), -1 - 2 * kFrame);
    EXPECT_NEAR(sprite.transform().localPosition().x, bubble->position() * side, 1e-3f);

    // Opened with an alignment, it starts at that side.
    SpeechBubble* left = MakeBubble("Left");
    left->bubbleAlignment = HorizontalAlignment::Left;
    left->Show(-1);
    Step();
    // One frame of drift is about 0.017 of the side, so the 0.02 tolerance passes only if the
    // bubble opened there instead of drifting over from the centre.
    EXPECT_NEAR(left->bubble->transform().localPosition().x, side, 0.02f * side);
}

// The bubble hangs under the figure and inherits its scale of -1, so it has to flip itself back
// for its world scale to stay positive and its text readable.
TEST_F(Bubbles, AMirroredFigureDoesNotMirrorItsBubble) {
    holder->transform().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_GT(bubble->transform().lossyScale().x, 0);
}

// --- triggers --------------------------------------------------------------------------------------------

class Triggers : public Bubbles {
protected:
    game::SpeechTrigger* trigger = nullptr;
    game::DynamicMusic* dialogue = nullptr;  // a music layer the triggers may queue

    Triggers() {
        engine::SceneObject& music = world.CreateObject("Music");
        music.Add<game::MusicController>();
        engine::SceneObject& layer = world.CreateObject("Dialogue");
        layer.transform().SetParent(&music.transform(), false);
        dialogue = &layer.AddWith<game::DynamicMusic>([](game::DynamicMusic& d) {
            d.queue = game::MusicQueue::Dialogue;
            // Kept from starting by itself, so the layer is queued only if a trigger asks for it.
            d.playOnStart = false;
        });
        engine::SceneObject& o = world.CreateObject("Speech Trigger");
        // Parented before the component is added, because the trigger looks for its bubble under
        // the parent while being added; a later parenting would come too late.
        o.transform().SetParent(&holder->transform(), false);
        trigger = &o.Add<game::SpeechTrigger>();
    }
};

TEST_F(Triggers, TheBubbleOpensWhileThePlayerIsInsideWithItsTextAndMusic) {
    EXPECT_EQ(trigger->speechBubble.get(), bubble);  // found under the parent
    trigger->useIdleText = true;
    trigger->idleText = {"Hello"};
    trigger->playMusicEnter = game::MusicQueue::Dialogue;
    trigger->stopMusicExit = game::MusicQueue::Dialogue;
    trigger->SetPlayerIsPresent(true);
    Step();
    EXPECT_TRUE(bubble->visible);
    EXPECT_EQ(Printed(), "HELLO THERE");
    EXPECT_EQ(bubble->fontSize, 36);
    EXPECT_TRUE(dialogue->queued);
    trigger->SetPlayerIsPresent(false);
    Step();
    EXPECT_FALSE(bubble->visible);
    EXPECT_FALSE(dialogue->queued);
}

// Presence set during a cutscene is not lost: the bubble opens on the first frame after it ends.
// Leaving during a cutscene likewise keeps an open bubble open.
TEST_F(Triggers, NothingOpensOrClosesWhileACutsceneRuns) {
    cutscenes.active = true;
    trigger->SetPlayerIsPresent(true);
    Step();
    EXPECT_FALSE(bubble->visible);
    cutscenes.active = false;
    Step();
    EXPECT_TRUE(bubble->visible);
    cutscenes.active = true;
    trigger->SetPlayerIsPresent(false);
    Step();
    EXPECT_TRUE(bubble->visible);
}

TEST_F(Triggers, WithRetriggerAFinishedAnimationClosesAndThePlayerMustLeaveFirst) {
    trigger->requireRetrigger = true;
    trigger->showAnimation = true;
    trigger->animationIndex = 1;
    trigger->SetPlayerIsPresent(true);
    world.StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(animations[1]->visible);
    animations[1]->Complete();
    Step(2);
    EXPECT_FALSE(bubble->visible);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_FALSE(bubble->visible);  // still inside: no new opening
    trigger->SetPlayerIsPresent(false);
    // This frame lets the trigger notice that the player is gone before the flag is set again.
    Step();
    trigger->SetPlayerIsPresent(true);
    Step();
    EXPECT_TRUE(bubble->visible);
}

TEST_F(Triggers, ToggleOffClosesTheBubbleForGoodWithoutTheExitMusic) {
    // An ordinary exit would queue this layer, so finding it unqueued shows that ToggleOff skips
    // the exit music.
    trigger->playMusicExit = game::MusicQueue::Dialogue;
    trigger->SetPlayerIsPresent(true);
    Step();
    trigger->ToggleOff(true);
    EXPECT_FALSE(bubble->visible);
    EXPECT_FALSE(trigger->enabled());
    EXPECT_FALSE(trigger->playerIsPresent());
    EXPECT_FALSE(dialogue->queued);
}

TEST_F(Triggers, ATriggerWithoutABubbleSaysSoAndDoesNothing) {
    auto& lone = world.CreateObject("Lone Trigger").Add<game::SpeechTrigger>();
    // Logged as soon as the component is added, before any frame runs.
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Error, "SpeechTrigger has no SpeechBubble referenced"));
    lone.SetPlayerIsPresent(true);
    Step();
    EXPECT_FALSE(bubble->visible);
}

TEST_F(Bubbles, APlayerSpeechTriggerClosesOnlyABubbleItOpenedItself) {
    engine::SceneObject& playerObject = world.CreateObject("Player");
    auto& player = playerObject.Add<game::Player>();
    player.speechBubble = bubble;
    auto& own = world.CreateObject("Player Speech").Add<game::PlayerSpeechTrigger>();
    own.text = "Hello";
    // Nothing assigns a bubble to this trigger; it gets the one held by the scene's Player.
    ASSERT_EQ(own.speechBubble(), bubble);

    own.SetPlayerIsPresent(true);
    Step();
    EXPECT_TRUE(bubble->visible);
    EXPECT_EQ(Printed(), "HELLO THERE");
    own.SetPlayerIsPresent(false);
    Step();
    EXPECT_FALSE(bubble->visible);

    // Already open when the player enters, so the trigger does not count it as its own and leaves
    // it open on exit.
    bubble->Show(-1);  // a script speaks through the bubble
    own.SetPlayerIsPresent(true);
    Step();
    own.SetPlayerIsPresent(false);
    Step();
    EXPECT_TRUE(bubble->visible);
}

}  // namespace
