#include "game/world/visibility/cloth_fade.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void ClothFade::OnStart() {
    _renderer = GetComponentInChildren<engine::Renderer>(true);
    _origFadeTime = clothFadeTime;
    if (_renderer && _renderer->sharedMaterial()) _origColor = _renderer->sharedMaterial()->color();
    _shouldFade = fadeOnStart;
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
    if (!_shouldFade && tearTrigger) Tear();
    if (!_shouldFade) return;
    const float dt = time().deltaTime();
    if (clothFadeDelay > 0) {
        clothFadeDelay -= dt;
        return;
    }
    _isFading = true;
    StepColourFade(dt);
}

void ClothFade::StepColourFade(float dt) {
    if (clothFadeTime <= 0) return;
    clothFadeTime -= dt;
    if (_renderer && _renderer->sharedMaterial() && _origFadeTime > 0)
        _renderer->material()->SetColor(
            engine::Lerp(_origColor, _fadeColor, (_origFadeTime - clothFadeTime) / _origFadeTime));
    if (clothFadeTime <= 0) {
        engine::Log::Info("ClothFade: \"" + sceneObject().name + "\" faded away");
        world().Destroy(sceneObject());
    }
}

}  // namespace game
