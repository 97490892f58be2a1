/*
 * Builds the garden shoots' animator and the lantern's landing sound in code, then hands both to
 * the world's resources. `RegisterRainAssets` is the entry point, and the controller's three
 * states each get their height curve from one clip maker. The assets are looked up by path, so the
 * strings here and those in the levels must agree.
 */
#include "content/components/rain_assets.hpp"

#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;

std::shared_ptr<AnimationClip> ShootsHeight(const char* name, AnimationCurve curve) {
    auto clip = std::make_shared<AnimationClip>(name);
    // Component 1 of the scale is y, so only the height is animated.
    clip->SetCurve("", ClipProperty::LocalScale, 1, std::move(curve));
    return clip;
}

// Only the flat state listens for "Grow": the rain sets the trigger every step it falls, and shoots
// already rising or up must not start over.
std::shared_ptr<engine::AnimatorController> GardenShootsController() {
    auto controller = std::make_shared<engine::AnimatorController>("Garden Shoots");
    controller->AddTrigger("Grow");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Shoots_Flat";
    auto& flat =
        layer.AddState("Shoots_Flat", ShootsHeight("Flat", AnimationCurve::Constant(0, 1, kShootsFlat)));
    engine::AnimatorTransition grow;
    // Names a state that is added further down, so the two strings must match.
    grow.destination = "Shoots_Rising";
    grow.conditions.push_back({engine::AnimatorConditionMode::If, "Grow", 0});
    flat.transitions.push_back(grow);
    auto& rising = layer.AddState(
        "Shoots_Rising", ShootsHeight("Rising", AnimationCurve::EaseInOut(0, kShootsFlat, kShootsRise, 1)));
    // Played once: the curve climbs from 0.05 at 0 s to 1 at 1.5 s, and looping would drop the
    // shoots back to 0.05.
    rising.loop = false;
    engine::AnimatorTransition done;
    done.destination = "Shoots_Up";
    // The transition carries no condition, so the exit time alone lets it fire.
    done.hasExitTime = true;
    rising.transitions.push_back(done);
    layer.AddState("Shoots_Up", ShootsHeight("Up", AnimationCurve::Constant(0, 1, 1)));
    return controller;
}

}  // namespace

void RegisterRainAssets(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.Register<engine::AnimatorController>("Animators/GardenShoots", GardenShootsController());
    resources.Register<engine::AudioClip>("Sounds/LanternLand",
                                          engine::AudioClip::Tone("LanternLand", 98, 0.3f, 24000, 0.35f));
}

}  // namespace content
