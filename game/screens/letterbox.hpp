#pragma once
// Letterbox: the black bars of a cinematic and the black overlay a cutscene fades through, driven by
// the animator on the same object (bools "Visible" and "Overlay", resting state "Default"). The bars
// come in a moment after they are asked for and go a moment after; every step looks at `showing`
// again, so the latest call wins. With handleUI the game interface leaves with the bars and comes
// back after them, unless time is stopped by then; the first hide in a scene that starts in a
// cinematic reveals the display for the first time.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/cinematics/cinematic_screen.hpp"

namespace engine {
class Animator;
}

namespace game {

// The cinematics ask for the bars through CinematicBars, which the letterbox offers while it lives.
class Letterbox : public engine::Component, public CinematicBars {
public:
    static void DescribeFields(engine::Fields<Letterbox> f);
    static engine::Ref<Letterbox> instance;

    bool startHidden = false;    // the level starts without bars; also read by the drawing side
    bool showing = false;        // the bars are wanted; changes at once, the animation follows
    bool toggleTrigger = false;  // polled and cleared every frame: flips the bars

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void Show(bool handleUI);
    void Hide(bool handleUI);
    void Toggle();
    void FadeToBlack() override;
    void FadeFromBlack() override;
    void ShowBars(bool handleUI) override { Show(handleUI); }
    void HideBars(bool handleUI) override { Hide(handleUI); }

    bool setUp() const { return _setup; }

    static void RegisterEntryPoints(engine::EntryPoints<Letterbox> e) {
        e.add("Show", &Letterbox::Show);
        e.add("Hide", &Letterbox::Hide);
        e.add("Toggle", &Letterbox::Toggle);
        e.add("FadeToBlack", &Letterbox::FadeToBlack);
        e.add("FadeFromBlack", &Letterbox::FadeFromBlack);
    }

private:
    // Waits for the in-level screen, then puts the bars where the level starts.
    void SetUp();
    engine::Routine Bars(bool handleUI);

    engine::Ref<engine::Animator> _animator;
    bool _setup = false;
    bool _firstTime = false;
};

}  // namespace game
