/*
 * Builds the two ink animator controllers in code and registers them under fixed paths, so they
 * must be registered before anything loads those paths. Both animate scale alone and play their
 * clips once.
 */
#include "content/components/ink_assets.hpp"

#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;

// The spike's look (child "Look") rises with a strike past its height, holds, and sinks.
std::shared_ptr<engine::AnimatorController> SpikeController() {
    auto controller = std::make_shared<engine::AnimatorController>("Ink Spike");
    auto clip = std::make_shared<AnimationClip>("Burst");
    // Axis 1 is height, so the spike keeps its width. It overshoots to 1.25 at 0.12 seconds,
    // stands at 1 from 0.22 to 0.9 and is flat again at 1.3, the same height at which the next
    // burst starts.
    clip->SetCurve("Look", ClipProperty::LocalScale, 1,
                   AnimationCurve::Polyline({{0, 0}, {0.12f, 1.25f}, {0.22f, 1}, {0.9f, 1}, {1.3f, 0}}));
    auto& state = controller->AddLayer("Base").AddState("Default", clip);
    state.loop = false;
    return controller;
}

// The ball swells out of a drop of ink at each shot.
std::shared_ptr<engine::AnimatorController> BallController() {
    auto controller = std::make_shared<engine::AnimatorController>("Ink Ball");
    auto& layer = controller->AddLayer("Base");
    // No transition joins the two states, so PowerUp runs only when other code plays it by name.
    layer.AddState("Default");
    auto swell = std::make_shared<AnimationClip>("PowerUp");
    // All three axes get the same curve, which keeps the ball round while it swells.
    for (int axis : {0, 1, 2})
        swell->SetCurve("", ClipProperty::LocalScale, axis,
                        AnimationCurve::Polyline({{0, 0.2f}, {0.6f, 1.15f}, {0.8f, 1}}));
    layer.AddState("PowerUp", swell).loop = false;
    return controller;
}

}  // namespace

void RegisterInkAssets(engine::World& world) {
    world.resources().Register<engine::AnimatorController>("Animators/InkSpike", SpikeController());
    world.resources().Register<engine::AnimatorController>("Animators/InkBall", BallController());
}

}  // namespace content
