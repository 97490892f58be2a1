#pragma once
// IceableWaterfall: a waterfall that freezes once its ice bounds are iced. Over two seconds the
// flowing water fades out and the frozen fall fades in, top first, its sprays stop one by one and its
// sound dies away; then the pond below and the cutscene trigger come on. It never thaws.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
class LineRenderer;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class IceableBounds;

class IceableWaterfall : public engine::Component {
public:
    static constexpr float kFreezeTime = 2;            // seconds from the first iced frame to frozen
    static constexpr float kParticleStopStep = 0.25f;  // one spray stops per step of the freeze

    bool iceTrigger = false;  // content may set it: ices the waterfall on the next frame
    engine::Ref<engine::LineRenderer> waterFallRenderer;
    engine::Ref<engine::LineRenderer> iceFallRenderer;
    engine::Ref<IceableBounds> iceable;
    engine::Ref<engine::SceneObject> pond;             // on once frozen
    engine::Ref<engine::Animator> spring;              // "Freeze" when the freeze starts
    engine::Ref<engine::SceneObject> cutsceneTrigger;  // on once frozen
    engine::Ref<engine::SceneObject> disableCollider;  // optional: off when the freeze starts
    engine::Ref<engine::AudioSource> waterSound;

    // Gathers every particle system of the waterfall, its own object's included.
    void OnCreate() override;
    void OnFrame() override;

    bool frozen() const { return _frozen; }
    bool startedFreeze() const { return _startedFreeze; }
    float iceCounter() const { return _iceCounter; }
    int particlesDisabled() const { return _particlesDisabled; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& waterParticles() const { return _waterParticles; }

    static void DescribeFields(engine::Fields<IceableWaterfall> f);

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _waterParticles;
    bool _frozen = false;
    float _iceCounter = 0;
    int _particlesDisabled = 0;
    bool _startedFreeze = false;

    void StartFreeze();
    void BlendFalls();
    void StopNextSpray();
    void FinishFreeze();
};

}  // namespace game
