#include "content/components/book_assets.hpp"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/screens/level_manager.hpp"

namespace content {

namespace {

constexpr int kPages = 9;
constexpr float kTurnSeconds = 0.4f;
// The book manager names its page states by this prefix and the page number (its default).
constexpr const char* kPageStatePrefix = "LevelSelect2_Page";

std::string PageName(int page) { return "Page " + std::to_string(page); }

// Page n's state shows pages n and beyond on the right; the earlier ones are folded onto the spine.
std::shared_ptr<engine::AnimatorController> BookController(const std::string& prefix) {
    auto controller = std::make_shared<engine::AnimatorController>("LevelSelectBook");
    controller->AddInt("Page", 1);
    auto& layer = controller->AddLayer("Base");
    for (int n = 1; n <= kPages; ++n) {
        auto clip = std::make_shared<engine::AnimationClip>(prefix + std::to_string(n));
        for (int k = 1; k <= kPages; ++k)
            clip->SetCurve(PageName(k), engine::ClipProperty::LocalScale, 0,
                           engine::AnimationCurve::Constant(0, 1, k < n ? 0.0f : 1.0f));
        auto& state = layer.AddState(prefix + std::to_string(n), clip);
        state.loop = false;
        engine::AnimatorTransition to;
        to.destination = state.name;
        to.conditions.push_back({engine::AnimatorConditionMode::Equals, "Page", static_cast<float>(n)});
        to.duration = kTurnSeconds;
        layer.anyStateTransitions.push_back(to);
    }
    return controller;
}

// The camera waits above the desk and comes down to the book over five seconds.
std::shared_ptr<engine::AnimatorController> CameraController() {
    auto controller = std::make_shared<engine::AnimatorController>("LevelSelectCamera");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Rest");
    auto clip = std::make_shared<engine::AnimationClip>(game::LevelManager::kCameraDescend);
    clip->SetCurve("Main Camera", engine::ClipProperty::LocalPosition, 1,
                   engine::AnimationCurve::EaseInOut(0, 7.5f, 5, 0));
    clip->SetCurve("Main Camera", engine::ClipProperty::LocalPosition, 2,
                   engine::AnimationCurve::Constant(0, 5, -10));
    layer.AddState(game::LevelManager::kCameraDescend, clip).loop = false;
    return controller;
}

// An animator whose "Next" trigger the credits set; the stand-in book holds still as it turns.
std::shared_ptr<engine::AnimatorController> NextController() {
    auto controller = std::make_shared<engine::AnimatorController>("Credits Next");
    controller->AddParameter("Next", engine::AnimatorParameterType::Trigger);
    controller->AddLayer("Base").AddState("Idle");
    return controller;
}

// A credits figure's stroll across its page: `distance` along x and back in eight seconds.
std::shared_ptr<engine::AnimatorController> StrollController(float distance) {
    constexpr float kSeconds = 8;
    auto clip = std::make_shared<engine::AnimationClip>("Stroll");
    clip->SetVectorKeys("", engine::ClipProperty::LocalPosition,
                        {{0, {0, 0, 0}}, {kSeconds / 2, {distance, 0, 0}}, {kSeconds, {0, 0, 0}}});
    auto controller = std::make_shared<engine::AnimatorController>("Credits Stroll");
    controller->AddLayer("Base").AddState("Stroll", clip);
    return controller;
}

void RegisterLevelSelectAssets(engine::Resources& resources) {
    resources.Register<engine::AnimatorController>("Animators/LevelSelectBook",
                                                   BookController(kPageStatePrefix));
    resources.Register<engine::AnimatorController>("Animators/LevelSelectCamera", CameraController());
    // The bookmark's beads: bright for what the chapter's player has found (the friend's in the
    // menus' ink), faded for the rest.
    const engine::Color faded(0.82f, 0.8f, 0.76f, 1);
    const struct {
        const char* name;
        engine::Color found;
    } beads[] = {{"Hueling", {0.3f, 0.7f, 0.4f, 1}},
                 {"Heart", {0.85f, 0.2f, 0.25f, 1}},
                 {"Puzzle", {0.95f, 0.65f, 0.2f, 1}},
                 {"Stickman", {0.15f, 0.15f, 0.18f, 1}}};
    for (const auto& bead : beads) {
        resources.Register<engine::Material>(std::string("Materials/Bead") + bead.name,
                                             engine::Material::Create("Engine/UnlitColor", bead.found));
        resources.Register<engine::Material>(std::string("Materials/Bead") + bead.name + "Faded",
                                             engine::Material::Create("Engine/UnlitColor", faded));
    }
    resources.Register<engine::AudioClip>("Sounds/PageFlipLow",
                                          engine::AudioClip::Tone("PageFlip", 700, 0.08f, 24000, 0.2f));
    resources.Register<engine::AudioClip>("Sounds/PageFlipHigh",
                                          engine::AudioClip::Tone("PageFlip", 820, 0.08f, 24000, 0.2f));
    resources.Register<engine::AudioClip>("Sounds/PageHum",
                                          engine::AudioClip::Tone("PageHum", 330, 1.0f, 24000, 0.08f));
    resources.Register<engine::AudioClip>("Sounds/PageMerge",
                                          engine::AudioClip::Tone("PageMerge", 520, 0.6f, 24000, 0.3f));
}

void RegisterCreditsAssets(engine::Resources& resources) {
    resources.Register<engine::AnimatorController>("Animators/CreditsNext", NextController());
    resources.Register<engine::AnimatorController>("Animators/CreditsStrollRight", StrollController(6));
    resources.Register<engine::AnimatorController>("Animators/CreditsStrollLeft", StrollController(-6));
    resources.Register<engine::AnimatorController>("Animators/CreditsStrollShort", StrollController(5));
    // The controller's list and the sheets' materials name them as render textures, the cameras'
    // targets as textures: the same picture under both.
    for (const char* path : {kCreditsLeftPagePath, kCreditsRightPagePath}) {
        auto page = std::make_shared<engine::RenderTexture>(kCreditsPageWidth, kCreditsPageHeight);
        resources.Register<engine::RenderTexture>(path, page);
        resources.Register<engine::Texture>(path, page);
    }
}

}  // namespace

void RegisterBookAssets(engine::World& world) {
    RegisterLevelSelectAssets(world.resources());
    RegisterCreditsAssets(world.resources());
}

}  // namespace content
