/*
 * Makes the interface's short sounds and the letterbox's animator controller in code and registers
 * them with the world's resources. The letterbox is driven by its Visible flag: the bars rest
 * outside the screen, slide in when it turns true and slide out when it turns false. The Overlay
 * flag has no transition here; it is declared so that the overlay's own component can read it from
 * the animator.
 */
#include "content/components/interface_assets.hpp"

#include <memory>

#include "content/sounds/music_tracks.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

// The letterbox's bars: how far they reach in from the screen's edges, and how fast they slide.
constexpr int kBarHeight = 84;
constexpr float kSlideSeconds = 0.35f;

// A clip that moves both bars from `from` (pixels inside their edge) to `to` over `seconds`.
std::shared_ptr<engine::AnimationClip> Slide(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The curves place the middle of each bar, hence the half height. For the top bar, 0 pixels in
    // gives 42, just above the edge, and 84 pixels in gives 42 - 84 = -42, fully inside. The
    // bottom bar uses the same distances with the sign turned.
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
    // Both ends of this slide are 0, so the state simply holds the bars outside the edges until
    // Visible is set.
    auto& hidden = layer.AddState("Default", Slide("Default", 0, 0, kSlideSeconds));
    hidden.transitions.push_back(when("In", engine::AnimatorConditionMode::If));
    auto& in = layer.AddState("In", Slide("In", 0, kBarHeight, kSlideSeconds));
    in.loop = false;
    in.transitions.push_back(when("Out", engine::AnimatorConditionMode::IfNot));
    auto& out = layer.AddState("Out", Slide("Out", kBarHeight, 0, kSlideSeconds));
    out.loop = false;
    // Out does not go back to Default: it ends in the same pose, with the bars outside, and waits
    // there for Visible itself.
    out.transitions.push_back(when("In", engine::AnimatorConditionMode::If));
    return controller;
}

}  // namespace

void RegisterInterfaceAssets(engine::World& world) {
    auto& resources = world.resources();
    resources.Register<engine::AudioClip>(kFlashChimePath, FlashChime());
    resources.Register<engine::AudioClip>(kHeyChimePath, HeyChime());
    // The sketchbook's chirps: a drawing deleted or refused, copying switched on or off.
    const struct {
        const char* path;
        float hertz;
    } chirps[] = {{"Sounds/SketchbookDeleted", 660},
                  {"Sounds/SketchbookRefused", 180},
                  {"Sounds/SketchbookCopyOn", 880},
                  {"Sounds/SketchbookCopyOff", 440}};
    for (const auto& c : chirps) {
        // The clip is named without its folder, so "Sounds/SketchbookCopyOn" becomes
        // "SketchbookCopyOn". The prefix is skipped by length and not compared, so each path in
        // the table has to begin with it.
        const char* name = c.path + std::char_traits<char>::length("Sounds/");
        resources.Register<engine::AudioClip>(c.path, engine::AudioClip::Tone(name, c.hertz, 0.08f));
    }
    resources.Register<engine::AnimatorController>(kLetterboxControllerPath, BarsController());
}

}  // namespace content
