#pragma once
// EnemyPitRat: the big rat in a pit. It does not walk. It hides until it first sees the player, then
// comes out under a short camera cinematic on its head; from then on it keeps the combat music going,
// roars whenever the player is near (a roar lasts ten seconds), picks one of three idle poses now and
// then, and flashes red and white while it dies.
#include <string>

#include "engine/object/ref.hpp"
#include "game/creatures/enemies/enemy.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class EnemyPitRat : public Enemy {
public:
    static void DescribeFields(engine::Fields<EnemyPitRat> f);

    // --- content settings ----------------------------------------------------------------------
    std::string appearStateName;          // the animator state it comes out with
    bool appeared = false;                // out and settled
    engine::Ref<engine::Transform> head;  // the cinematic's target and where sword slashes show
    engine::Ref<engine::SceneObject> destroyObjectOnDeath;

    static constexpr float kMusicInterval = 8;
    static constexpr float kWarningRange = 25;
    static constexpr float kRoarTime = 10;
    static constexpr float kPosePickInterval = 0.75f;
    static constexpr float kDyingFlash = 0.1f;
    static constexpr float kTreeFactor = 3;

    // The enemy's start; it waits hidden.
    void OnStart() override;
    // The creature's frame, the dying flash, the idle pose, settling after coming out, the roar.
    void OnFrame() override;
    // Hidden: comes out under its cinematic. Out and settled: the music, then the enemy's sighting.
    void UpdatePlayerInSight() override;
    // The enemy's sighting and the combat music again.
    void PlayerJustSighted() override;
    // The trees' zaps count three times; a sword blow slashes at its head.
    bool Hurt(float amount, DamageSource source, const KnockBack* knockBack) override;
    // Its extra object goes and its own cinematic ends; then it dies.
    bool Die() override;
    // No ice reaches it in its pit.
    void OnIced() override;

    // Times the roar; once it is over the rat idles and may roar again.
    void UpdateTimerRoar();

    bool isRoar() const { return _isRoar; }
    float distanceFromPlayer() const { return _distanceFromPlayer; }
    bool inAppearance() const { return _inAppearance; }

protected:
    void ComeOut();
    void StepDyingFlash(float dt);
    void StepPosePick(float dt);
    void EndAppearance();

    float _musicDelay = 0;
    float _distanceFromPlayer = 0;
    float _warningRange = kWarningRange;
    float _defaultPickerCounter = 0;
    float _timerRoar = 0;
    float _timeDuringRoar = kRoarTime;
    bool _isRoar = false;
    bool _inAppearance = false;  // its own cinematic runs: only that one is its to end
};

}  // namespace game
