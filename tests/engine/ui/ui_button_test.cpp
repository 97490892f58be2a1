/*
 * Drives a 200 x 100 button with injected touches and checks its clicks, colours and click sound.
 * One tap reaches the counter by two routes: the button's own onClick list calls Count by its
 * registered name, while the object's UIEventListener calls Clicked with the object that was hit.
 * The fade is switched off in the fixture, so colours can be checked right after a touch, and the
 * fade test turns it on again for itself.
 */
#include "engine/ui/ui_button.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

// Counts calls made by content (by entry-point name) and by code (listeners).
class ClickCounter : public Component {
public:
    int clicks = 0;
    std::vector<SceneObject*> clicked;
    void Count() { ++clicks; }
    void Clicked(SceneObject* o) { clicked.push_back(o); }
    static void RegisterEntryPoints(EntryPoints<ClickCounter> e) { e.add("Count", &ClickCounter::Count); }
};

class Buttons : public UIFixture {
protected:
    // These members build on one another and on the base fixture's world, so their order of
    // declaration matters.
    SceneObject& buttonObject = Sprite("button", {0, 0}, 200, 100, 1);
    UIButton& button = buttonObject.AddWith<UIButton>([](UIButton& b) { b.duration = 0.0f; });
    ClickCounter& counter = world.CreateObject("counter").Add<ClickCounter>();

    void SetUp() override {
        button.onClick.calls.push_back({Ref<Object>(&counter), "Count", {}});
        UIEventListener::Get(buttonObject).onClick +=
            Delegate<SceneObject*>(&counter, &ClickCounter::Clicked);
        world.StepFrame();
    }
};

TEST_F(Buttons, ATapRunsTheClickListAndTheListenersWithTheClickedObject) {
    // The box reaches 100 to the side and 50 up and down from its centre, so (90, 40) is inside by
    // 10 both ways.
    Tap(kCenter + Vector2(90, 40));  // near a corner, still inside
    EXPECT_EQ(counter.clicks, 1);
    ASSERT_EQ(counter.clicked.size(), 1u);
    EXPECT_EQ(counter.clicked[0], &buttonObject);
    // A press and release within one frame is a tap too.
    input.InjectTouchBegan(0, kCenter);
    // Both events are injected before the next frame runs, so the button meets press and release
    // together.
    input.InjectTouchEnded(0, kCenter);
    world.StepFrame();
    EXPECT_EQ(counter.clicks, 2);
}

// The counts are never reset between cases, as each case must leave them at zero. A button left
// disabled would hide a wrong click in a later case, so it is enabled again at the end of each
// pass.
TEST_F(Buttons, NoClickWhenTheTouchLeavesDragsOrTheButtonIsOff) {
    struct Case {
        const char* what;
        Vector2 releaseAt;
        bool disable;
    };
    for (Case c : {Case{"released outside", kCenter + Vector2(300, 0), false},
                   Case{"dragged and back", kCenter, false}, Case{"disabled", kCenter, true}}) {
        SCOPED_TRACE(c.what);
        button.SetIsEnabled(!c.disable);
        Press(kCenter);
        // This move of 40 stays within the button's half width of 100 and the release is back at
        // the centre, so the drag alone has to cancel the click. The case is picked by its text,
        // which must match the table above.
        if (std::string(c.what) == "dragged and back") Move(kCenter + Vector2(40, 0));
        Release(c.releaseAt);
        EXPECT_EQ(counter.clicks, 0);
        EXPECT_TRUE(counter.clicked.empty());
        button.SetIsEnabled(true);
    }
}

TEST_F(Buttons, PressAndHoverColoursFollowTheTouch) {
    auto* sprite = buttonObject.Get<UISprite>();
    button.defaultColor = Color::white();
    button.pressed = Color::red();
    button.hover = Color::green();
    Press(kCenter);
    // The touch is also over the button here, so the pressed colour wins over the green hover
    // colour.
    EXPECT_TRUE(Approximately(sprite->color(), Color::red()));
    Move(kCenter + Vector2(300, 0));  // still held, no longer over it
    Release(kCenter + Vector2(300, 0));
    EXPECT_TRUE(Approximately(sprite->color(), Color::white()));
    // No frame is stepped before the check: with a duration of zero the disabled colour shows at
    // once.
    button.SetIsEnabled(false);
    EXPECT_TRUE(Approximately(sprite->color(), button.disabledColor));
}

TEST_F(Buttons, ColourFadesOnRealTimeWhileTimeIsStopped) {
    auto* sprite = buttonObject.Get<UISprite>();
    button.duration = 0.2f;
    button.pressed = Color::black();
    world.time().timeScale = 0.0f;
    input.InjectTouchBegan(0, kCenter);
    // The frame that takes the press also advances the fade: 0.1 of 0.2 seconds is half way, so
    // red falls from 1 to 0.5. Game time stands still, so a fade on scaled time would not move.
    world.StepFrame(0.1f);  // pressed, and half way through the fade
    EXPECT_NEAR(sprite->color().r, 0.5f, 0.01f);
    world.StepFrame(0.1f);
    EXPECT_TRUE(Approximately(sprite->color(), Color::black()));
}

TEST_F(Buttons, ClickPlaysTheClickSoundOnceAsAnInterfaceOneShot) {
    auto& mixer = world.system<AudioMixer>();
    Tap(kCenter);
    world.StepFrame();
    EXPECT_TRUE(mixer.history().empty());  // no clip set: nothing plays
    button.clickSound = {AudioClip::Tone("click", 880.0f, 0.05f), 0.5f};
    Tap(kCenter);
    world.StepFrame();
    ASSERT_EQ(mixer.history().size(), 1u);
    EXPECT_EQ(mixer.history()[0].clip, "click");
    EXPECT_TRUE(mixer.history()[0].oneShot);
    EXPECT_NEAR(mixer.history()[0].volume, 0.5f, 1e-4);
    // Tests and tools may take the sounds instead.
    std::vector<float> played;
    ui.soundPlayer = [&](const std::shared_ptr<const AudioClip>&, float volume) { played.push_back(volume); };
    Tap(kCenter);
    // One entry means that press and release together ask for one sound. The exact comparison
    // works because 0.5 has an exact float form.
    EXPECT_EQ(played, std::vector<float>{0.5f});
}

}  // namespace
}  // namespace engine::uitest
