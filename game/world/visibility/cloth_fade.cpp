/*
 * Runs a one-way sequence from the frame update: tearTrigger leads to Tear, the delay runs out,
 * then the colour steps until the object is destroyed. The public delay and fade times are
 * themselves the countdowns, so OnStart keeps a copy of the fade time and the starting colour to
 * measure progress against.
 */
#include "game/world/visibility/cloth_fade.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/cloth.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

namespace {
// How long the cloth's simulation takes to fade out once the colour fade begins.
constexpr float kSimulationFadeSeconds = 30.0f;
}  // namespace

void ClothFade::OnStart() {
    _cloth = GetComponentInChildren<engine::Cloth>(true);
    _skinnedMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    _origFadeTime = clothFadeTime;
    if (_skinnedMeshRenderer && _skinnedMeshRenderer->sharedMaterial())
        _origColor = _skinnedMeshRenderer->sharedMaterial()->color();
    // Starting torn sets the state directly and bypasses Tear, so no tear sound plays.
    _shouldFade = fadeOnStart;
    if (_cloth) {
        _cloth->capsuleColliders.clear();
        if (Player::instance && Player::instance->capsuleCollider)
            _cloth->capsuleColliders.push_back(Player::instance->capsuleCollider);
    }
}

void ClothFade::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(TagConstants::Player)) tearTrigger = true;
}

void ClothFade::Tear() {
    _shouldFade = true;
    auto* source = GetComponent<engine::AudioSource>();
    if (source && tearSound) source->PlayOneShot(tearSound);
}

void ClothFade::OnFrame() {
    // tearTrigger stays set after a touch; _shouldFade is what keeps Tear and its sound from
    // repeating every frame.
    if (!_shouldFade && tearTrigger) Tear();
    if (!_shouldFade) return;
    const float dt = time().deltaTime();
    if (clothFadeDelay > 0) {
        clothFadeDelay -= dt;
        return;
    }
    // Latched so the simulation's fade-out is requested once, not on each frame of the colour
    // fade.
    if (!_isFading) {
        _isFading = true;
        if (_cloth) _cloth->FadeOut(kSimulationFadeSeconds);
    }
    StepColourFade(dt);
}

void ClothFade::StepColourFade(float dt) {
    if (clothFadeTime <= 0) return;
    clothFadeTime -= dt;
    // The blend is the elapsed share of the fade: with 2 s in all and 0.5 s left, (2 - 0.5) / 2 =
    // 0.75.
    if (_skinnedMeshRenderer && _skinnedMeshRenderer->sharedMaterial() && _origFadeTime > 0)
        _skinnedMeshRenderer->material()->SetColor(
            engine::Lerp(_origColor, _fadeColor, (_origFadeTime - clothFadeTime) / _origFadeTime));
    if (clothFadeTime <= 0) {
        engine::Log::Info("ClothFade: \"" + sceneObject().name + "\" faded away");
        world().Destroy(sceneObject());
    }
}

}  // namespace game
