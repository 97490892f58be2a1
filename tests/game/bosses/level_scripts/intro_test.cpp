// The intro's script: the figures' cutscenes started by a drawing put on them, the throws toward the
// book, the ink well and the paper shreds, and the coaching of a player who stands still or does not
// find the blue pencil, with its consolation gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/bosses/evil_friend.hpp"
#include "game/bosses/level_scripts/puzzle_controller_intro.hpp"
#include "game/fx/particles/particle_group.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "tests/game/bosses/level_scripts/story_fixture.hpp"

namespace game {
namespace {

struct Intro : StoryScene {
    PuzzleControllerIntro* script = nullptr;
    CollectPencil* pencil = nullptr;
    SpeechBubble* bubble = nullptr;
    float elapsed = 0;
    // What the player's bubble showed: the text when it opened or changed, with the time.
    struct Shown {
        std::string text;
        int size;
        float at;
    };
    std::vector<Shown> shown;
    std::vector<float> hidden;

    explicit Intro(bool withPencil = true) {
        bus->Subscribe("cutscene", {probe, &StepProbe::Hear});
        bubble = &Bubble(world.CreateObject("Player Speech"));
        figure->speechBubble = bubble;
        if (withPencil) pencil = &world.CreateObject("Blue Pencil").Add<CollectPencil>();
        script = &world.CreateObject("Intro").AddWith<PuzzleControllerIntro>([&](PuzzleControllerIntro& s) {
            s.friendPencil = pencil;
            s.easterEgg = "Drawing Data/Derp";
        });
        Step();
    }
    // The figure's body carries it: moved through the body, it stays where it was put.
    void Move(engine::Vector3 to) { player.Get<engine::Rigidbody>()->SetPosition(to); }
    // Runs `seconds`, noting every opening, change and closing of the player's bubble.
    void Watch(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i) {
            const bool wasVisible = bubble->visible;
            const std::string was = bubble->label()->text;
            Step();
            elapsed += kStep;
            if (bubble->visible && (!wasVisible || bubble->label()->text != was))
                shown.push_back({bubble->label()->text, bubble->fontSize, elapsed});
            if (wasVisible && !bubble->visible) hidden.push_back(elapsed);
        }
    }
};

// With no pick-up the bubble first asks to touch the screen, then, the player having moved, points at
// the blue pencil, and the reminders come every 12 s of loop time, each closed 7 s later; the last
// closes after 3 s and the gift follows a second after.
TEST(PuzzleControllerIntro, AStillPlayerIsCoachedToThePencilAndConsoledWithAGift) {
    Intro s;
    s.script->StartCheckForMovement();
    s.Watch(3);
    ASSERT_EQ(s.shown.size(), 1u);
    EXPECT_EQ(s.shown[0].text, "INTROTOUCHSCREEN");
    EXPECT_EQ(s.shown[0].size, 36);
    EXPECT_NEAR(s.shown[0].at, 2, 0.05f);
    s.Move({3, 0, 0});
    s.Watch(1);
    EXPECT_EQ(s.hidden.size(), 1u);
    s.Watch(6.1f);
    ASSERT_EQ(s.shown.size(), 2u);
    EXPECT_EQ(s.shown[1].text, "BLUEPENCIL");
    EXPECT_EQ(s.shown[1].size, 32);
    const float loopStart = s.shown[1].at + 1.5f;

    s.Watch(80);
    const std::vector<std::pair<std::string, int>> reminders = {
        {"BLUEPENCILDRAW", 40}, {"WALKBLUEPENCIL", 48}, {"LETSGO", 48},
        {"LETSGO", 48},         {"SERIOUSLYDUDE", 48},  {"FINETAKETHIS", 48}};
    ASSERT_EQ(s.shown.size(), 2 + reminders.size());
    for (size_t i = 0; i < reminders.size(); ++i) {
        EXPECT_EQ(s.shown[2 + i].text, reminders[i].first) << i;
        EXPECT_EQ(s.shown[2 + i].size, reminders[i].second) << i;
        EXPECT_NEAR(s.shown[2 + i].at - loopStart, 12.0f * static_cast<float>(i + 1), 0.1f) << i;
    }
    // Closings: "BluePencil" at 7, reminders 0..4 seven seconds after each, the last at 75.
    ASSERT_EQ(s.hidden.size(), 1 + 1 + 6u);
    EXPECT_NEAR(s.hidden[1] - loopStart, 7, 0.1f);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(s.hidden[2 + i] - loopStart, 19.0f + 12.0f * i, 0.1f) << i;
    EXPECT_NEAR(s.hidden[7] - loopStart, 75, 0.1f);
    EXPECT_EQ(s.secrets->secrets, std::vector<std::string>{"Drawing Data/Derp"});

    s.pencil->pickedUp = true;  // after the gift the loop only waits for the pencil
    s.Watch(1);
    EXPECT_EQ(s.secrets->secrets.size(), 1u);
}

TEST(PuzzleControllerIntro, APlayerWhoMovesOrAlreadyHasThePencilIsNotCoached) {
    {
        Intro s;
        s.script->StartCheckForMovement();
        s.Watch(1);
        s.Move({2.5f, 0, 0});
        s.Watch(20);
        ASSERT_EQ(s.shown.size(), 1u) << "no touch-the-screen bubble";
        EXPECT_EQ(s.shown[0].text, "BLUEPENCIL");
    }
    for (bool withPencil : {true, false}) {
        Intro s(withPencil);
        if (s.pencil) s.pencil->pickedUp = true;
        s.script->StartCheckForMovement();
        s.Watch(3);
        s.Move({3, 0, 0});
        s.Watch(30);
        ASSERT_EQ(s.shown.size(), 1u);
        EXPECT_EQ(s.shown[0].text, "INTROTOUCHSCREEN");
    }
}

// "Derp" already collected: the pencil's bubble stays up, with no reminder and no gift; the pencil
// taken mid-loop closes the bubble and ends the coaching.
TEST(PuzzleControllerIntro, TheRemindersStopForAKnownGiftAndEndWithThePencil) {
    {
        Intro s;
        SaveGameManager::instance().saveData.collectedSecretStickmen.emplace_back("Derp");
        s.Move({0, 0, 0});
        s.script->StartCheckForMovement();
        s.Watch(0.5f);
        s.Move({3, 0, 0});
        s.Watch(90);
        ASSERT_EQ(s.shown.size(), 1u);
        EXPECT_EQ(s.shown[0].text, "BLUEPENCIL");
        EXPECT_TRUE(s.bubble->visible);
        EXPECT_TRUE(s.secrets->secrets.empty());
        s.pencil->pickedUp = true;
        s.Watch(0.1f);
        EXPECT_FALSE(s.bubble->visible);
    }
    Intro s;
    s.script->StartCheckForMovement();
    s.Watch(0.5f);
    s.Move({3, 0, 0});
    s.Watch(35);  // two reminders in
    ASSERT_EQ(s.shown.size(), 3u);
    s.pencil->pickedUp = true;
    s.Watch(0.1f);
    EXPECT_FALSE(s.bubble->visible);
    s.Watch(60);
    EXPECT_EQ(s.shown.size(), 3u);
    EXPECT_TRUE(s.secrets->secrets.empty());
}

TEST(PuzzleControllerIntro, DrawingsOnTheFiguresStartTheirCutscenesEveryTime) {
    Intro s;
    s.Publish("player", "stickmanset");
    s.Publish("player", "stickmanset");
    s.Publish("friend", "stickmanset");
    s.Publish("player", "wave");
    EXPECT_EQ(s.probe->heard, (std::vector<std::string>{"IntroNameCutscene", "IntroNameCutscene",
                                                        "IntroFriendJumpCutscene"}));
}

TEST(PuzzleControllerIntro, TheFiguresAreThrownAndTheInkWellAndShredsAnswer) {
    Intro s;
    auto* body = s.player.Get<engine::Rigidbody>();
    body->SetKinematic(false);
    body->SetUseGravity(false);
    body->SetMass(1);
    auto& buddyObject = s.world.CreateObject("Friend");
    buddyObject.transform().SetPosition({-20, 0, 0});
    auto& buddyBody = buddyObject.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
        r.SetUseGravity(false);
        r.SetMass(1);
    });
    buddyObject.Add<EvilFriend>();
    auto& inkWell = s.world.CreateObject("InkSpillGroup");
    auto& spill = inkWell.Add<engine::Animator>();
    spill.SetEnabled(false);
    auto& shreds = s.world.CreateObject("PaperShreds").Add<ParticleGroup>();
    auto& script = s.world.CreateObject("Intro 2").Add<PuzzleControllerIntro>();
    s.Step();
    s.world.Destroy(&s.script->sceneObject());  // one script listens from here on
    s.Step();

    s.Publish("player", "jump");
    s.Publish("friend", "jump");
    EXPECT_TRUE(engine::Approximately(body->velocity(), engine::Vector3(10, 20, 0)));
    // Its gravity is back on, and the body may already have fallen for a step.
    EXPECT_FLOAT_EQ(buddyBody.velocity().x, 5);
    EXPECT_NEAR(buddyBody.velocity().y, 20, 0.5f);
    EXPECT_FLOAT_EQ(buddyBody.velocity().z, -3.5f);

    s.Publish("toggleactive", "inkwell");
    EXPECT_TRUE(spill.enabled());
    s.Publish("toggleactive", "papershreds");
    EXPECT_TRUE(shreds.playTrigger);
    (void)script;
}

}  // namespace
}  // namespace game
