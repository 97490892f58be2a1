#pragma once
// A cloth that tears when the player touches it, hangs torn for clothFadeDelay seconds, then fades
// to transparent over clothFadeTime and goes away: 7 s from tearing with the defaults. Its cloth
// collides with the player's capsule only, and once the fade begins its simulation fades out too.
#include <memory>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class Cloth;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class ClothFade : public engine::Component {
public:
    float clothFadeDelay = 5.0f;  // seconds torn before the fade starts (counts down)
    float clothFadeTime = 2.0f;   // seconds of the fade (counts down)
    bool fadeOnStart = false;     // torn as the level starts
    std::shared_ptr<const engine::AudioClip> tearSound;
    bool tearTrigger = false;  // set when the player touches it, or by the content

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool isTorn() const { return _shouldFade; }
    bool isFading() const { return _isFading; }
    void Fade() { tearTrigger = true; }

    static void RegisterEntryPoints(engine::EntryPoints<ClothFade> e) { e.add("Fade", &ClothFade::Fade); }

private:
    void Tear();
    void StepColourFade(float dt);

    engine::Ref<engine::Cloth> _cloth;
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    bool _shouldFade = false;
    bool _isFading = false;
    float _origFadeTime = 2.0f;
    engine::Color _origColor = engine::Color::white();
    engine::Color _fadeColor{1, 1, 1, 0};
};

}  // namespace game
