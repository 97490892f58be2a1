#pragma once
// Elevator: a platform moved by its animation between two floors. It starts the clips, carries the
// player on the platform for the ride, frames the ride with camera cinematics and answers the
// events the clips call: arrival at the top or bottom, fades, the hand-over to a connecting elevator
// and, for the final elevator, the end of its last ride, which drops the player into the pipe ride.
// A plain elevator starts at the top and rides down; a reversed one rides up; a chain hands the
// player on behind a fade.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerTrigger;

class Elevator : public engine::Component {
public:
    static constexpr float kRiseLookHeight = 45;  // a powered elevator rising: the camera looks above it
    static constexpr float kFinalAscentDelay = 0.5f;
    static constexpr float kFinalAscentSpeed = 0.75f;

    engine::Ref<engine::SceneObject> collisionWall;
    bool finalElevator = false;
    engine::Ref<Elevator> connectingElevator;
    bool HasAscended = false;
    bool HasDescended = false;
    bool Powered = false;
    bool ReverseDirection = false;
    bool disabled = false;
    std::vector<engine::Ref<engine::SceneObject>> EnableOnDescend, EnableOnAscend, DisableOnDescend,
        DisableOnAscend, DisableOnAscendFinish;
    std::vector<MusicQueue> dequeueOnDescend;
    engine::Ref<engine::SceneObject> newCarriedEnemy;
    bool idle = true;
    engine::Vector3 fakeLocation{0.0f};
    bool preserveCutscene = false;
    std::shared_ptr<const engine::AudioClip> startSound;
    std::shared_ptr<const engine::AudioClip> endSound;
    engine::EventList onEnding;
    bool changeBackgroundColorOnFade = false;
    engine::Color newBackgroundColor{0, 0, 0, 1};
    // The in-level screen's root, hidden when the last ride ends; without one the screen is asked to
    // hide its game interface.
    engine::Ref<engine::SceneObject> uiRoot;

    void OnStart() override;
    void OnFrame() override;

    void Ascend();
    void Descend();
    void AttachPlayer();
    void DetachPlayer();
    void DetachPlayerAscending();
    void DetachPlayerDescending();
    void FadeToBlack();
    void FadeFromBlack();
    void NextElevator();
    void DisableCollisionWallAscending();
    void DisableCollisionWallDescending();
    void FadeToBlackFinal();
    void GoToEnding();
    void EnemyAscend(engine::SceneObject* enemy);
    engine::Routine FinalAscent();
    void Reset();

    bool playerAttached() const { return _playerAttached; }
    bool finalAscentDone() const { return _finalAscent; }
    engine::SceneObject* carriedEnemy() const { return _carriedEnemy.get(); }
    engine::Transform* platform() const { return _platform.get(); }
    PlayerTrigger* playerTrigger() const { return _playerTrigger.get(); }

    static void DescribeFields(engine::Fields<Elevator> f);
    static void RegisterEntryPoints(engine::EntryPoints<Elevator> e) {
        e.add("DetachPlayerAscending", &Elevator::DetachPlayerAscending);
        e.add("DetachPlayerDescending", &Elevator::DetachPlayerDescending);
        e.add("FadeToBlack", &Elevator::FadeToBlack);
        e.add("FadeFromBlack", &Elevator::FadeFromBlack);
        e.add("NextElevator", &Elevator::NextElevator);
        e.add("DisableCollisionWallAscending", &Elevator::DisableCollisionWallAscending);
        e.add("DisableCollisionWallDescending", &Elevator::DisableCollisionWallDescending);
        e.add("FadeToBlackFinal", &Elevator::FadeToBlackFinal);
        e.add("GoToEnding", &Elevator::GoToEnding);
        e.add("Ascend", &Elevator::Ascend);
        e.add("Descend", &Elevator::Descend);
        e.add("Reset", &Elevator::Reset);
    }

private:
    engine::Vector3 PlatformPosition() const;
    void PlayRideSounds();
    void StopRideSounds();
    void RestorePlayerParent();
    void SetPlayerPhysics(bool on);
    // Moves the player onto `other`'s platform at the offset it has from this platform.
    void MovePlayerTo(const Elevator& other, bool heightOnly);
    void ApplyFadeBackground();
    void RestartCinematicOnPlayer();

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Transform> _platform;
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<engine::Transform> _playerParent;
    engine::Ref<engine::SceneObject> _carriedEnemy;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _playerAttached = false;
    bool _finalAscent = false;
};

}  // namespace game
