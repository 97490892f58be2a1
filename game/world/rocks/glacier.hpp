#pragma once
// Glacier: the ice floe that breaks away and carries the player down a path to a crash. It speeds up
// as it goes, turns to face away from where it slides, and clatters at each point of the path; at
// the end the camera shakes, the goblins below wake, and after a moment the player is let go.
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class Glacier : public engine::Component {
public:
    static constexpr float kAcceleration = 5;  // units per second, per second
    static constexpr float kTurnRate = 5;      // of the way to the new heading, per second
    static constexpr float kArrivalDistance = 1;
    static constexpr float kCrashTime = 1;  // seconds between the crash and the player's release

    // Content: root of the path; its points are it and every transform under it, in hierarchy order.
    engine::Ref<engine::Transform> path;
    float speed = 10;
    float maxSpeed = 50;
    std::vector<engine::Ref<engine::Component>> goblinks;  // content: goblins, woken by their "Wake"
    std::shared_ptr<const engine::AudioClip> breakAway;
    std::shared_ptr<const engine::AudioClip> crash;
    std::vector<std::shared_ptr<const engine::AudioClip>> impacts;  // one at random per point reached

    static void DescribeFields(engine::Fields<Glacier> f);

    void OnCreate() override;
    void OnFrame() override;

    // The ride begins: the player boards, the camera follows the floe.
    void StartFlow();

    bool flowing() const { return _flowing; }
    int currentPathPoint() const { return _currentPathPoint; }
    const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }

    static void RegisterEntryPoints(engine::EntryPoints<Glacier> e) {
        e.add("StartFlow", &Glacier::StartFlow);
    }

private:
    void CollectPathPoints(const engine::Transform& t);
    void Slide(float dt);
    // Turns toward the heading with the player left out of the turn.
    void TurnAway(const engine::Vector3& direction, float dt);
    void ReachPoint();
    void Crash();
    void Release();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    bool _flowing = false;
    int _currentPathPoint = 0;
    std::vector<engine::Vector3> _pathPoints;
    engine::Vector3 _target{0.0f};
    float _crashCounter = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
