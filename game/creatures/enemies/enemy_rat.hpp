#pragma once
// EnemyRat: the common ink rat. Its bite comes with a short lunge at the player, started when its
// attack animation switches a marker object on; out of sight it picks between idle animations and
// short wanders. Its death is announced on the bus channel "rat" for the level's count, and some rats
// take four times the damage from the glowing trees' zaps.
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/enemies/enemy_moving.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class EnemyRat : public EnemyMoving {
public:
    static void DescribeFields(engine::Fields<EnemyRat> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<engine::SceneObject> lungeTrigger;  // switched on by the attack animation for a lunge
    float lungeDistance = 2;                        // factor on the aim for the lunge's velocity
    float lungeTime = 0.5f;
    float idleTime = 0.5f;  // pause after each idle choice
    int idleActions = 0;    // idle animations to choose from ("NextAction" 0 .. idleActions - 1)
    bool extraVulnerableToTrees = false;  // the trees' zaps count four times

    static constexpr float kTreeFactor = 4;
    static constexpr float kAirborneIceHeight = 3.5f;  // the ice cube's height mid-lunge

    // The moving enemy's start; it bites as a rat.
    void OnStart() override;
    // The creature's frame, then the lunge the marker asks for.
    void OnFrame() override;
    // The moving enemy's living frame, then an idle choice now and then while not patrolling.
    void UpdateAlive() override;
    // The enemy's sighting and an alert over its head.
    void PlayerJustSighted() override;
    // The trees' zaps may count extra; a blow that lands stops the lunge.
    bool Hurt(float amount, DamageSource source, const KnockBack* knockBack) override;
    // Dies, and says so on "rat" when the death is new.
    bool Die() override;
    // The ice cube sits higher when the rat is caught mid-lunge.
    void OnIced() override;

    // An idle animation or a wander within wanderRange of the wander centre, by weight.
    void ChooseNewAction();

    bool lunging() const { return _lunging; }
    bool hasLunged() const { return _hasLunged; }
    engine::Vector3 lungeVector() const { return _lungeVector; }

protected:
    void StepLunge(float dt);

    bool _hasLunged = false;
    bool _lunging = false;
    float _lungeTimer = 0;
    engine::Vector3 _lungeVector{0.0f};
};

}  // namespace game
