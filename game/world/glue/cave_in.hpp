#pragma once
// CaveIn: rubble falls and a blocking plane rises behind the player. Started by any text on the bus
// channel "cavein", by `caveInTrigger` or by StartCaveIn: the sound and the rubble start, the collider
// comes on, and after `delay` the plane rises at `speed` until it stands 15 units high, when the
// rubble stops where it is. A second start replays the sound and the rubble without a new pause.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class Message;

class CaveIn : public engine::Component {
public:
    static void DescribeFields(engine::Fields<CaveIn> f);

    static constexpr const char* kChannel = "cavein";
    static constexpr float kTopHeight = 15;

    engine::Ref<engine::SceneObject> collisionPlane;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    float speed = 7;
    float delay = 0.5f;
    bool caveInTrigger = false;
    bool cavingIn = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void StartCaveIn();
    void OnCaveInMessage(const Message& message);

    static void RegisterEntryPoints(engine::EntryPoints<CaveIn> e) {
        e.add("StartCaveIn", &CaveIn::StartCaveIn);
        e.add("OnDestroy", &CaveIn::OnDestroy);
    }

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Collider> _collider;
    bool _subscribed = false;
};

}  // namespace game
