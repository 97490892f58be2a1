#pragma once
// Player: the stick figure the user controls, the scene's one player. Every physics step it reads the
// primary touch: a tap on an interactable object that accepts the tool in hand makes that object the
// target, any other tap on the ground walks there, and a tap over the interface is left to it. It
// remembers the drawn tool it holds in the save data, runs the player's death up to the death menu,
// and comes back to life at a respawn point in a fresh body of the selected stickman drawing.
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/delegate.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawing/drawing_figures.hpp"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class Message;

class Player : public Stickman, public DrawingPlayer {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<Player> f);

    static engine::Ref<Player> instance;

    int interactable = 0;  // layer mask of the tap ray for interactable objects
    bool evil = false;
    std::shared_ptr<const engine::AudioClip> monologue;
    // Called when the player dies; handlers add and remove themselves.
    std::vector<engine::Delegate<>> OnDeath;

    bool allowMovement() const { return _allowMovement; }
    bool finishedDeath() const { return _finishedDeath; }
    DamageSource fatalSource() const { return _fatalSource; }
    float walkTargetOffset() const { return _walkTargetOffset; }

    // --- engine hooks -------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // --- overrides ----------------------------------------------------------------------------------
    void UpdateAlive() override;
    void UpdateDead() override;
    void UpdateInput() override;
    void SetInInk(bool flag) override;
    void Die(DamageSource damageSource) override;
    void SetStickmanDrawing(StickmanDrawing& body) override;
    void AdaptToStickman() override;
    void StopMovement() override;
    void CancelAction() override;
    void SetYWalking(bool on) override;
    void Equip(ITool* tool, bool removeOld) override;
    void Unequip(bool remove) override;

    // --- own operations -----------------------------------------------------------------------------
    void DisableMovement();
    void EnableMovement() { _allowMovement = true; }
    void IntroFinished();
    void EnableGravity() override;
    // Back to life at `position` in a new body of the selected stickman drawing. False, with the
    // player left dead, when no stickman drawing is saved.
    bool Respawn(const engine::Vector3& position);
    void OnPlayerMessage(const Message& message);

    // --- what the drawing manager asks of the figure ----------------------------------------------
    StickmanDrawing* wornBody() const override { return stickman(); }
    void WearBody(StickmanDrawing& body) override { SetStickmanDrawing(body); }
    void SetMovementEnabled(bool enabled) override;
    bool figureDead() const override { return isDead; }
    void PlaceAt(const engine::Vector3& position) override;
    void EquipTool(ITool* tool, bool removeOld) override { Equip(tool, removeOld); }
    void UnequipTool(bool remove) override { Unequip(remove); }
    ITool* toolInHand() const override { return activeTool.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<Player> e) {
        e.add("DisableMovement", &Player::DisableMovement);
        e.add("EnableMovement", &Player::EnableMovement);
        e.add("IntroFinished", &Player::IntroFinished);
        e.add("EnableGravity", &Player::EnableGravity);
    }

private:
    // Whether a drawing is open on the canvas or in the world; the player then stands still.
    static bool DrawingInProgress();
    // The touch's ray against the interactable layers; true when the touch is handled there.
    bool TapInteractable(const engine::Ray& ray);
    // The touch's ray against the ground: walks to the hit nearest the player's height.
    void TapGround(const engine::Ray& ray, bool touchIsNew);
    void CorrectPosition();
    void HideWalkMarker();

    bool _allowMovement = true;
    uint64_t _lastInteraction = 0;
    float _walkTargetOffset = 2.5f;
    bool _finishedDeath = false;
    engine::Ref<engine::ParticleSystem> _inkHurtParticles;
    DamageSource _fatalSource = DamageSource::Generic;
    bool _firstInputRecieved = false;
    engine::Vector3 _tempPosition{0.0f};
    bool _enabledOnce = false;
    bool _subscribed = false;
};

}  // namespace game
