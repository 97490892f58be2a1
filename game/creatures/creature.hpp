#pragma once
// Creature: the base of every living thing in the world that is not a stick figure. It owns the life
// all of them share: a frame step that runs the aegis (flash and knock-back slide) and then the step
// of the current action; sight of the player through a trigger volume; damage; death with its fade;
// freezing in drawn ice with a timed thaw; and the hooks the liquids call. A kind changes what
// differs by overriding the hooks below, each of which says what the base does.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Renderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class AnimatorAudio;
class CreatureMessageOnDeath;
class HeartSpawner;
class PlayerTrigger;
class SwordableCreature;

enum class CreatureAction : int32_t {
    None = 0,
    Dying = 1,
    Dead = 2,
    Chasing = 3,
    Wandering = 4,
    Fleeing = 5,
    Hiding = 6,
    Appearing = 7,
    Patroling = 8,
    Guarding = 9,
    Transforming = 10,
    Frozen = 11,
    Special1 = 12,
    Special2 = 13,
    Special3 = 14,
    Attack1 = 15,
    Attack2 = 16,
    Attack3 = 17,
    Warning1 = 18,
    Warning2 = 19,
    Warning3 = 20,
    Hit = 21,
};
std::span<const engine::FieldEnumName> FieldEnumNames(CreatureAction);

// Neutral creatures never look for the player.
enum class CreatureAttitude : int32_t { Neutral = 0, Frightened = 1, Hostile = 2, Curious = 3 };
std::span<const engine::FieldEnumName> FieldEnumNames(CreatureAttitude);

class Creature : public LiquidCreature {
public:
    static void DescribeFields(engine::Fields<Creature> f);
    static void RegisterEntryPoints(engine::EntryPoints<Creature> e);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<engine::Animator> animator;   // the first one below when unset (its warnings off)
    engine::Ref<PlayerTrigger> sightTrigger;  // its sphere is the sight; none: never sees the player
    engine::Vector3 targetPosition{0.0f};     // where a moving creature heads
    CreatureAction currentAction = CreatureAction::None;
    CreatureAttitude attidude = CreatureAttitude::Neutral;
    float health = 2;
    float maxHealth = 2;                       // read by the kinds, not the base
    float deathTimer = 2;                      // seconds from dying to DeathComplete, counted down in place
    float aegisTime = 0.5f;                    // no damage for this long after a blow
    float knockBackMultiplier = 1;             // 0: no knock-back and no slide
    float hitAnimThreshold = 1;                // a hit reaction needs health this far below the last one's
    std::string defaultStateName = "Default";  // the animator's idle state on layer 0
    float sightedMod = 1;                      // sight radius factor while the player is in sight
    std::shared_ptr<const engine::AudioClip> deathSound;
    std::vector<std::shared_ptr<const engine::AudioClip>> hurtSound;  // one plays per hit reaction
    float fadeOnDeathTime = 0;  // the alpha fade at the end of the death timer; 0: none
    bool destroyOnDeath = true;
    bool destroyPhysicsOnDeath = true;         // sight, collider and body go as dying starts
    engine::Vector3 iceCubeScale{0.0f};        // zero: sized from the collider at the first freeze
    engine::Vector2 iceCubeOffset{0.0f};       // local x, y of the ice cube
    float thawTime = 5;                        // 0 or less: no timed thaw
    engine::Ref<engine::Rigidbody> rigidbody;  // the object's own, taken when created
    bool hasFrozenAnimation = false;           // its own animations show the ice: no cube, "Freeze"/"Thaw"
    CreatureAction preFreezeAction = CreatureAction::None;
    bool sightBlocked = false;  // while set the creature does not see the player

    // --- life cycle --------------------------------------------------------------------------------
    // Finds the parts it acts on (animator, renderers, sword hit box, death messages, body).
    void OnCreate() override;
    // Reads the sight radius; finds the audio source and the heart spawner.
    void OnStart() override;
    // The aegis (slide and flash), then the step of the current action.
    void OnFrame() override;

    // --- hooks -------------------------------------------------------------------------------------
    // Forgets renderers that were destroyed; call after destroying children that have renderers.
    virtual void CleanRenderersList();
    // A living frame: sight, then the liquids.
    virtual void UpdateAlive();
    // A frame once dead: nothing in the base.
    virtual void UpdateDead();
    // A frozen frame: counts down the thaw.
    virtual void UpdateFrozen();
    // The player is in sight: on the first frame, PlayerJustSighted.
    virtual void UpdatePlayerInSight();
    // Widens the sight sphere by sightedMod; animator "PlayerSighted" on.
    virtual void PlayerJustSighted();
    // The player is out of sight: on the first frame, PlayerJustOutOfSight.
    virtual void UpdateNoPlayerInSight();
    // Restores the sight sphere; animator "PlayerSighted" off.
    virtual void PlayerJustOutOfSight();
    // Damage with the aegis, the flash, the knock-back and the sword's slash; false when refused.
    bool Hurt(float amount, DamageSource source, const KnockBack* knockBack) override;
    // The hit reaction's animation: trigger "Hit".
    virtual void PlayHitAnim();
    // Starts dying: heart roll, sound, death messages, physics removed; false when already dying.
    virtual bool Die();
    // The death timer ran out: Dead, and the object goes when destroyOnDeath.
    virtual void DeathComplete();
    // A frozen creature, or one reeling from a hit, strikes no one.
    bool strikeHeld() const override {
        return currentAction == CreatureAction::Frozen || currentAction == CreatureAction::Hit;
    }
    // Drawn ice touched it: frozen in an ice cube, thawing after thawTime.
    void OnIced() override;
    // The thaw: the pose moves again and the action before the freeze returns.
    virtual void OnThaw();

    // Destroys the creature's whole object.
    void Destroy();

    bool playerSighted() const { return _playerSighted; }
    float sightRadius() const { return _sightRadius; }
    float aegisCounter() const { return _aegisCounter; }
    engine::Vector3 hurtKnockback() const { return _hurtKnockback; }
    engine::SceneObject* iceCube() const;
    // The renderers the flash and the fade act on.
    const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return _renderers; }

protected:
    // Sets the material colour of every renderer still there.
    void SetRenderersColor(const engine::Color& color);
    void StepAegis(float dt);
    void StepDying(float dt);
    void SetSightRadius(float radius);
    void SetSightedBool(bool sighted);
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);
    void MakeIceCube();
    engine::Vector3 ColliderSize() const;

    float _chooseBuffer = 0;                // idle delay before the next choice (moving creatures)
    engine::Vector3 _vectorToTarget{0.0f};  // from the creature to its target
    bool _playerSighted = false;
    float _sightRadius = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<AnimatorAudio> _animatorAudio;
    engine::Ref<HeartSpawner> _heartSpawner;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    float _aegisCounter = 0;
    float _damageFlashCounter = 0;
    bool _redFlash = false;
    bool _needColorReset = false;
    float _lastHitAnimHealth = 0;
    engine::Ref<engine::SceneObject> _iceCube;
    engine::Ref<engine::Animator> _iceCubeAnimator;
    bool _shouldThaw = false;
    bool _isKinematicOnThaw = false;
    float _thawCounter = 0;
    engine::Color _defaultColor = engine::Color(1, 1, 1, 1);
    engine::Color _damageColor = engine::Color(1, 128.0f / 255.0f, 128.0f / 255.0f, 1);
    engine::Vector3 _hurtKnockback{0.0f};
    engine::Ref<SwordableCreature> _swordable;
    std::vector<engine::Ref<CreatureMessageOnDeath>> _deathMessages;
};

}  // namespace game
