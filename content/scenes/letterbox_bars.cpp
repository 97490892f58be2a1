/*
 * Builds the letterbox under the UI root and the animator that drives it. Two bools steer
 * everything: "Visible" moves the bars through the states of the controller, and "Overlay" is
 * polled each frame by OverlayFade, which plays the alpha tween. The clips find the bars by path,
 * so the object names given in AddBar and the paths in Slide have to stay in step.
 */
#include "content/scenes/letterbox_bars.hpp"

#include <memory>

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/screens/letterbox.hpp"

namespace content {

namespace {

const engine::Color kBarInk{0.13f, 0.12f, 0.12f, 1};
constexpr int kBarHeight = 84;
constexpr float kSlideSeconds = 0.35f;
constexpr float kFadeSeconds = 0.25f;
constexpr int kBarDepth = 94, kOverlayDepth = 96;

// The overlay follows the animator's "Overlay" flag, fading in and out on its alpha tween.
class OverlayFade : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TweenAlpha> fade;

    void OnFrame() override {
        if (!animator || !fade) return;
        const bool black = animator->GetBool("Overlay");
        // Play is called only when the flag changes, so a fade under way isn't restarted every
        // frame. The remembered value starts false, matching the overlay's clear start.
        if (black == _black) return;
        _black = black;
        fade->Play(black);
    }

private:
    bool _black = false;
};

// A clip that moves both bars from `from` (pixels inside their edge) to `to` over `seconds`.
std::shared_ptr<engine::AnimationClip> Slide(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Positions are bar centres measured from the screen edge, hence the half height of 42.
    // Sliding in from 0 to 84 takes the top bar from y 42, just outside, to -42, just inside; the
    // bottom bar mirrors it.
    const float half = kBarHeight / 2.0f;
    clip->SetCurve("Top/Bar", engine::ClipProperty::LocalPosition, 1,
                   engine::AnimationCurve::EaseInOut(0, half - from, seconds, half - to));
    clip->SetCurve("Bottom/Bar", engine::ClipProperty::LocalPosition, 1,
                   engine::AnimationCurve::EaseInOut(0, from - half, seconds, to - half));
    return clip;
}

std::shared_ptr<engine::AnimatorController> BarsController() {
    auto controller = std::make_shared<engine::AnimatorController>("Letterbox");
    controller->AddBool("Visible").AddBool("Overlay");
    auto& layer = controller->AddLayer("Bars");
    auto when = [](const char* destination, engine::AnimatorConditionMode mode) {
        engine::AnimatorTransition t;
        t.destination = destination;
        t.conditions.push_back({mode, "Visible", 0});
        return t;
    };
    // Both ends are 0, so this clip simply holds the bars outside the screen until "Visible" is
    // first set.
    auto& hidden = layer.AddState("Default", Slide("Default", 0, 0, kSlideSeconds));
    hidden.transitions.push_back(when("In", engine::AnimatorConditionMode::If));
    auto& in = layer.AddState("In", Slide("In", 0, kBarHeight, kSlideSeconds));
    in.loop = false;
    in.transitions.push_back(when("Out", engine::AnimatorConditionMode::IfNot));
    auto& out = layer.AddState("Out", Slide("Out", kBarHeight, 0, kSlideSeconds));
    out.loop = false;
    // In and Out lead only to each other. Nothing returns to Default, and nothing needs to, since
    // Out ends with the bars where Default holds them.
    out.transitions.push_back(when("In", engine::AnimatorConditionMode::If));
    return controller;
}

void AddBar(engine::SceneObject& letterbox, const char* side, engine::UIAnchorSide anchor, float hiddenY) {
    auto& group = AddAnchoredGroup(letterbox, side, anchor, {0, 0});
    AddPanel(group, "Bar", {0, hiddenY}, 4000, kBarHeight, kBarInk, kBarDepth);
}

}  // namespace

void AddLetterbox(engine::SceneObject& uiRoot) {
    auto& letterbox = uiRoot.scene()->Create("Letterbox");
    letterbox.transform().SetParent(&uiRoot.transform(), false);
    const float half = kBarHeight / 2.0f;
    AddBar(letterbox, "Top", engine::UIAnchorSide::Top, half);
    AddBar(letterbox, "Bottom", engine::UIAnchorSide::Bottom, -half);
    // It starts with alpha 0 and lies at a greater depth than the bars, 96 against 94.
    auto& overlay =
        AddPanel(letterbox, "Overlay", {0, 0}, 4000, 4000, engine::Color(0, 0, 0, 0), kOverlayDepth);
    auto& fade = overlay.sceneObject().AddWith<engine::TweenAlpha>([](engine::TweenAlpha& t) {
        t.from = 0;
        t.to = 1;
        t.duration = kFadeSeconds;
    });
    fade.SetEnabled(false);
    auto& animator = letterbox.Add<engine::Animator>(BarsController());
    letterbox.Add<game::Letterbox>();
    // Added last because it refers to the animator and the tween made above.
    letterbox.AddWith<OverlayFade>([&](OverlayFade& o) {
        o.animator = &animator;
        o.fade = &fade;
    });
}

}  // namespace content
