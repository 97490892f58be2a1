#pragma once
// InkTendrils: tendrils of ink that grow out of the ground to wall off an arena and sink again, with
// blocking colliders that come on as they show and go a little after they hide. Each tendril grows
// or sinks at its own staggered pace; the routines run on this component, so a boss that hides the
// tendrils may go away at once and they still sink.
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class InkTendrils : public engine::Component {
public:
    static constexpr engine::Vector3 kShown{1, 1, 1};
    static constexpr engine::Vector3 kHidden{1, 0, 1};
    static constexpr float kCollisionOffDelay = 1.25f;  // after Hide, the way opens
    static constexpr float kShortestBlend = 0.5f, kLongestBlend = 1;

    bool startHidden = false;
    std::vector<engine::Ref<engine::Transform>> tendrils;
    std::vector<engine::Ref<engine::Collider>> collision;  // their whole objects switch
    std::shared_ptr<const engine::AudioClip> show, hide;

    static void DescribeFields(engine::Fields<InkTendrils> f);
    static void RegisterEntryPoints(engine::EntryPoints<InkTendrils> e);

    void OnCreate() override;

    // The way closes at once; every tendril has grown about 1 s later.
    void Show();
    // Every tendril has sunk about 1 s later; the way opens at 1.25 s.
    void Hide();
    void DisableCollsion();
    void EnabledCollision();

private:
    void SetCollision(bool on);
    engine::Routine Blend(engine::Ref<engine::Transform> tendril, engine::Vector3 from, engine::Vector3 to);
    engine::Routine HideRoutine();

    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
