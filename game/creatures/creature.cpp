/*
 * Runs a creature's life as a state machine over currentAction. OnCreate and OnStart gather its
 * components; OnFrame then steps the aegis and lets currentAction pick one update: dying, dead,
 * frozen or alive. Hurt takes health and starts the aegis, which refuses further blows while it
 * lasts; at zero health it calls Die, whose countdown in StepDying ends in DeathComplete. OnIced
 * stores the current action and body state, and OnThaw puts them back. A living creature watches
 * its sight trigger and calls a hook when the player appears or is lost.
 */
#include "game/creatures/creature.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/animation_events/animator_audio.hpp"
#include "game/creatures/creature_message_on_death.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/fx/fx_manager.hpp"
#include "game/world/collectibles/heart_spawner.hpp"
#include "game/world/swordable_creature.hpp"

namespace game {

std::span<const engine::FieldEnumName> FieldEnumNames(CreatureAction) {
    static constexpr engine::FieldEnumName names[] = {
        {"None", 0},          {"Dying", 1},    {"Dead", 2},      {"Chasing", 3},   {"Wandering", 4},
        {"Fleeing", 5},       {"Hiding", 6},   {"Appearing", 7}, {"Patroling", 8}, {"Guarding", 9},
        {"Transforming", 10}, {"Frozen", 11},  {"Special1", 12}, {"Special2", 13}, {"Special3", 14},
        {"Attack1", 15},      {"Attack2", 16}, {"Attack3", 17},  {"Warning1", 18}, {"Warning2", 19},
        {"Warning3", 20},     {"Hit", 21}};
    return names;
}

std::span<const engine::FieldEnumName> FieldEnumNames(CreatureAttitude) {
    static constexpr engine::FieldEnumName names[] = {
        {"Neutral", 0}, {"Frightened", 1}, {"Hostile", 2}, {"Curious", 3}};
    return names;
}

void Creature::DescribeFields(engine::Fields<Creature> f) {
    f.add("animator", &Creature::animator)
        .add("sightTrigger", &Creature::sightTrigger)
        .add("currentAction", &Creature::currentAction)
        .add("attidude", &Creature::attidude)
        .add("health", &Creature::health, 0.0f, 100000.0f)
        .add("maxHealth", &Creature::maxHealth, 0.0f, 100000.0f)
        .add("deathTimer", &Creature::deathTimer, 0.0f, 3600.0f)
        .add("aegisTime", &Creature::aegisTime, 0.0f, 3600.0f)
        .add("knockBackMultiplier", &Creature::knockBackMultiplier, -1000.0f, 1000.0f)
        .add("hitAnimThreshold", &Creature::hitAnimThreshold, -100000.0f, 100000.0f)
        .add("defaultStateName", &Creature::defaultStateName)
        .add("sightedMod", &Creature::sightedMod, 0.0f, 1000.0f)
        .add("deathSound", &Creature::deathSound)
        .add("hurtSound", &Creature::hurtSound)
        .add("fadeOnDeathTime", &Creature::fadeOnDeathTime, 0.0f, 3600.0f)
        .add("destroyOnDeath", &Creature::destroyOnDeath)
        .add("destroyPhysicsOnDeath", &Creature::destroyPhysicsOnDeath)
        .add("checkLiquids", &Creature::checkLiquids)
        .add("iceCubeScale", &Creature::iceCubeScale)
        .add("iceCubeOffset", &Creature::iceCubeOffset)
        .add("thawTime", &Creature::thawTime, -1.0f, 3600.0f)
        .add("hasFrozenAnimation", &Creature::hasFrozenAnimation)
        .add("sightBlocked", &Creature::sightBlocked);
}

void Creature::RegisterEntryPoints(engine::EntryPoints<Creature> e) {
    e.add("CleanRenderersList", &Creature::CleanRenderersList);
    e.add("Destroy", &Creature::Destroy);
}

engine::SceneObject* Creature::iceCube() const { return _iceCube.get(); }

// --- life cycle --------------------------------------------------------------------------------

void Creature::OnCreate() {
    rigidbody = GetComponent<engine::Rigidbody>();
    collider = GetComponent<engine::Collider>();
    if (!animator) {
        animator = GetComponentInChildren<engine::Animator>(true);
        // Shared code sets parameters that a kind's small controller may lack.
        if (animator) animator->logWarnings = false;
    }
    _animatorAudio = GetComponentInChildren<AnimatorAudio>(true);
    _renderers.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(r);
    _swordable = GetComponentInChildren<SwordableCreature>(true);
    _deathMessages.clear();
    for (CreatureMessageOnDeath* m : GetComponents<CreatureMessageOnDeath>()) _deathMessages.emplace_back(m);
}

void Creature::OnStart() {
    if (sightTrigger) {
        if (auto* sphere = sightTrigger->GetComponent<engine::SphereCollider>())
            _sightRadius = sphere->radius();
    }
    _audioSource = GetComponentInChildren<engine::AudioSource>(true);
    _heartSpawner = GetComponent<HeartSpawner>();
    // The first hit reaction is measured from the starting health, so health has to hold its full
    // value before this runs.
    _lastHitAnimHealth = health;
}

void Creature::OnFrame() {
    const float dt = time().deltaTime();
    StepAegis(dt);
    switch (currentAction) {
        case CreatureAction::Dying:
            StepDying(dt);
            break;
        case CreatureAction::Dead:
            UpdateDead();
            break;
        case CreatureAction::Frozen:
            UpdateFrozen();
            break;
        default:
            UpdateAlive();
            break;
    }
}

// Plays out the aftermath of a blow. The frame that uses up the counter still returns from the
// first branch; colour and action are put back in the next one.
void Creature::StepAegis(float dt) {
    if (_aegisCounter > 0) {
        _aegisCounter -= dt;
        // The slide fades linearly to nothing over the aegis; ice holds the body where it is.
        if (knockBackMultiplier != 0 && currentAction != CreatureAction::Frozen && aegisTime > 0) {
            // With a push of 4 units per second and an aegisTime of 1, the speed is 2 when half
            // the aegis is left, and the whole slide comes to about 2 units.
            transform().SetPosition(transform().position() +
                                    _hurtKnockback * (_aegisCounter / aegisTime) * dt);
        }
        _damageFlashCounter -= dt;
        // _redFlash tells which colour shows now, and the other one is set about every 0.1
        // seconds. Hurt sets the damage colour itself, so the first change here is back to the
        // default.
        if (_damageFlashCounter <= 0) {
            _damageFlashCounter = 0.1f;
            SetRenderersColor(_redFlash ? _defaultColor : _damageColor);
            _redFlash = !_redFlash;
        }
        return;
    }
    if (_needColorReset) {
        _needColorReset = false;
        SetRenderersColor(_defaultColor);
    }
    // Ends the hit reaction, including a Hit that OnThaw put back after the creature was frozen in
    // mid-reaction.
    if (currentAction == CreatureAction::Hit) currentAction = CreatureAction::None;
}

void Creature::StepDying(float dt) {
    deathTimer -= dt;
    // The fade fills the last fadeOnDeathTime seconds. With a deathTimer of 3 and a fade of 1, the
    // body keeps its look for 2 seconds; with a deathTimer of 1 and a fade of 2, an alpha of 1 has
    // only reached about 0.5 when DeathComplete runs.
    if (fadeOnDeathTime > 0 && deathTimer <= fadeOnDeathTime) {
        for (const auto& r : _renderers) {
            if (!r) {
                // A child destroyed behind the list's back: skipped, and said, so the content is mended.
                engine::Log::Error(
                    "Creature " + name() +
                    " is trying to modify a null renderer.You should call CleanRenderersList() "
                    "when you Destory any of this objects children that have renderers.");
                continue;
            }
            auto material = r->material();
            if (!material || !material->HasProperty("_Color")) continue;
            engine::Color c = material->color();
            if (c.a <= 0) continue;
            c.a = std::max(0.0f, c.a - dt / fadeOnDeathTime);
            material->SetColor(c);
        }
    }
    if (deathTimer <= 0) DeathComplete();
}

void Creature::SetRenderersColor(const engine::Color& color) {
    for (const auto& r : _renderers) {
        if (!r) continue;
        if (auto material = r->material()) material->SetColor(color);
    }
}

// --- hooks -------------------------------------------------------------------------------------

void Creature::CleanRenderersList() {
    std::erase_if(_renderers, [](const engine::Ref<engine::Renderer>& r) { return !r; });
}

void Creature::UpdateAlive() {
    // Sight needs all of these in each frame, so setting sightBlocked or turning the creature
    // neutral while it sees the player counts as losing him and runs PlayerJustOutOfSight.
    if (!sightBlocked && attidude != CreatureAttitude::Neutral && sightTrigger &&
        sightTrigger->playerIsPresent())
        UpdatePlayerInSight();
    else
        UpdateNoPlayerInSight();
    if (checkLiquids) {
        if (Liquids::instance) Liquids::instance->CheckCollision(*this);
    }
}

void Creature::UpdateDead() {}

void Creature::UpdateFrozen() {
    if (!_shouldThaw) return;
    _thawCounter -= time().deltaTime();
    if (_thawCounter <= 0) {
        _shouldThaw = false;
        OnThaw();
    }
}

void Creature::UpdatePlayerInSight() {
    if (_playerSighted) return;
    _playerSighted = true;
    PlayerJustSighted();
}

void Creature::PlayerJustSighted() {
    // Scaled from the radius stored in OnStart, not from the present one, so repeated sightings do
    // not add up. A radius of 4 with a sightedMod of 1.5 becomes 6: a player noticed at about 4
    // units has to get beyond about 6 to be lost.
    if (sightedMod != 1) SetSightRadius(_sightRadius * sightedMod);
    SetSightedBool(true);
}

void Creature::UpdateNoPlayerInSight() {
    if (!_playerSighted) return;
    _playerSighted = false;
    PlayerJustOutOfSight();
}

void Creature::PlayerJustOutOfSight() {
    if (sightedMod != 1) SetSightRadius(_sightRadius);
    SetSightedBool(false);
}

void Creature::SetSightRadius(float radius) {
    if (!sightTrigger) return;
    if (auto* sphere = sightTrigger->GetComponent<engine::SphereCollider>()) sphere->SetRadius(radius);
}

void Creature::SetSightedBool(bool sighted) {
    if (animator) animator->SetBool("PlayerSighted", sighted);
}

void Creature::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

bool Creature::Hurt(float amount, DamageSource source, const KnockBack* knockBack) {
    if (_aegisCounter > 0 || health <= 0) return false;
    health -= amount;
    _aegisCounter = aegisTime;
    if (health <= 0) {
        if (animator) animator->SetTrigger("Die");
        health = 0;
        Die();
    } else if (health < _lastHitAnimHealth - hitAnimThreshold) {
        // Reached when the damage since the last reaction passes the threshold. From health 10
        // with a threshold of 2, three blows of 1 leave 9, 8 and 7; only 7 is below 8, so the
        // third one brings the sound and the animation, and 7 becomes the new mark.
        if (!hurtSound.empty() && _audioSource) {
            const int pick = world().random().Range(0, static_cast<int>(hurtSound.size()));
            PlayOnce(hurtSound[static_cast<size_t>(pick)]);
        }
        _lastHitAnimHealth = health;
        // A frozen creature must keep Frozen: writing Hit over it would let UpdateAlive run and
        // stop the thaw countdown.
        if (currentAction != CreatureAction::Frozen) {
            PlayHitAnim();
            currentAction = CreatureAction::Hit;
        }
    }

    _redFlash = true;
    _needColorReset = true;
    _damageFlashCounter = 0.1f;
    SetRenderersColor(_damageColor);

    if (knockBackMultiplier != 0) {
        // Cleared first, so a blow without knockback does not go on with the push of the one
        // before.
        _hurtKnockback = engine::Vector3(0.0f);
        if (knockBack && knockBack->active && rigidbody) {
            engine::Vector3 direction;
            if (knockBack->useVectorToTarget) {
                // A blow from a player standing on the creature has no direction: no push, not NaN.
                direction = engine::Vector3(0.0f);
                if (Player::instance)
                    direction = transform().position() - Player::instance->transform().position();
                // Height is dropped before normalising, so the push keeps its full force along the
                // ground: (3, 4, 0) becomes (1, 0, 0).
                if (knockBack->supressY) direction.y = 0;
                direction = engine::Normalized(direction);
            } else {
                direction = knockBack->direction;
                // This direction is used at the length it was given, so dropping height shortens
                // the push: (0.6, 0.8, 0) becomes (0.6, 0, 0), which is 60% of the force.
                if (knockBack->supressY) direction.y = 0;
            }
            _hurtKnockback = direction * (knockBackMultiplier * knockBack->force);
        }
    }

    if (source == DamageSource::Sword && FXManager::instance) {
        const bool flipped = world().random().value() > 0.5f;
        FXManager::instance->Show(FXType::Slash, transform().position(), 3, flipped, nullptr);
    }
    return true;
}

void Creature::PlayHitAnim() {
    if (animator) animator->SetTrigger("Hit");
}

bool Creature::Die() {
    // A creature left in the scene once dead stays dead: dying again would send its messages, sound
    // and heart roll twice, and scripts count each death once.
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead) return false;
    // Freezing without a frozen animation stopped the animator by setting its speed to 0, so it
    // has to run again or the death animation would not play.
    if (currentAction == CreatureAction::Frozen && _iceCubeAnimator) {
        if (animator) {
            animator->SetEnabled(true);
            animator->speed = 1;
        }
        _iceCubeAnimator->SetTrigger("Melt");
    }
    // Set ahead of the heart, the sound and the messages, so a receiver that calls Die again is
    // refused above.
    currentAction = CreatureAction::Dying;
    engine::Log::Info(name() + " died");
    if (_heartSpawner) _heartSpawner->TrySpawnHeart();
    PlayOnce(deathSound);
    if (_swordable) _swordable->enableInteraction = false;
    for (const auto& message : _deathMessages) {
        if (message) message->SendMessage();
    }
    if (animator) animator->SetTrigger("Die");
    if (destroyPhysicsOnDeath) {
        // The sight trigger loses its whole object, the other two just their component, so the
        // trigger has to sit on an object other than the creature's own; otherwise the whole
        // creature would go before its death had played out.
        if (sightTrigger) world().Destroy(&sightTrigger->sceneObject());
        if (collider) world().Destroy(collider.get());
        if (rigidbody) world().Destroy(rigidbody.get());
    }
    return true;
}

// Without destroyOnDeath the body stays in the scene as Dead, and OnFrame calls UpdateDead for it.
void Creature::DeathComplete() {
    currentAction = CreatureAction::Dead;
    if (destroyOnDeath) Destroy();
}

void Creature::OnIced() {
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead) return;
    // Ice that hits an already frozen creature starts the countdown again, since this comes before
    // the return for Frozen. A thawTime of 0 or less starts none.
    if (thawTime > 0) {
        _shouldThaw = true;
        _thawCounter = thawTime;
    }
    if (!_iceCube && !hasFrozenAnimation) MakeIceCube();
    // Below, the state before the freeze is stored. A second pass would store Frozen and a
    // kinematic body as that state, and OnThaw would then leave the creature frozen.
    if (currentAction == CreatureAction::Frozen) return;
    if (_iceCubeAnimator) _iceCubeAnimator->Play("Frozen");
    if (rigidbody) {
        _isKinematicOnThaw = rigidbody->isKinematic();
        rigidbody->SetKinematic(true);
    }
    preFreezeAction = currentAction;
    currentAction = CreatureAction::Frozen;
    if (animator) {
        if (hasFrozenAnimation)
            animator->SetTrigger("Freeze");
        else
            animator->speed = 0;  // the pose holds inside the ice
    }
}

void Creature::MakeIceCube() {
    if (!DrawingManager::instance || DrawingManager::instance->iceCubeObject.empty()) return;
    engine::SceneObject* cube = world().Instantiate(DrawingManager::instance->iceCubeObject, &transform());
    if (!cube) return;
    _iceCube = cube;
    cube->transform().SetLocalPosition(engine::Vector3(iceCubeOffset.x, iceCubeOffset.y, 0) +
                                       engine::Vector3(0, 0, -0.5f));
    // A zero scale asks for a cube fitted to the collider. With bounds of (2, 3, 4) and a cube
    // scale of (1, 1, 1) the result is (2, 3, 1): depth stays the cube's own. It is written to the
    // field, so a later cube reuses it.
    if (iceCubeScale == engine::Vector3(0.0f)) {
        const engine::Vector3 size = ColliderSize();
        iceCubeScale = cube->transform().localScale();
        iceCubeScale.x = size.x;
        iceCubeScale.y = size.y;
    }
    cube->transform().SetLocalScale(iceCubeScale);
    _iceCubeAnimator = cube->GetInChildren<engine::Animator>(true);
}

// Takes the first shape present, in this order; with none of them the size is zero.
engine::Vector3 Creature::ColliderSize() const {
    if (auto* box = GetComponent<engine::BoxCollider>()) return box->bounds().size();
    if (auto* sphere = GetComponent<engine::SphereCollider>()) return sphere->bounds().size();
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) return capsule->bounds().size();
    return engine::Vector3(0.0f);
}

// Undoes OnIced: the animator runs again, the body gets back the kinematic setting it had, and the
// stored action goes on.
void Creature::OnThaw() {
    if (animator) {
        animator->speed = 1;
        if (hasFrozenAnimation) animator->SetTrigger("Thaw");
    }
    if (!hasFrozenAnimation && _iceCubeAnimator) _iceCubeAnimator->Play("Melt");
    if (rigidbody) rigidbody->SetKinematic(_isKinematicOnThaw);
    currentAction = preFreezeAction;
}

void Creature::Destroy() { world().Destroy(&sceneObject()); }

}  // namespace game
