#pragma once
// Stickman: the base of every stick figure (the player, the townsfolk, the evil friend). A figure is
// an object with a rigid body, a capsule collider and an audio source, and wears a stickman drawing
// as its body, whose rig carries the animator. Every physics step it walks a straight line toward its
// 2D target, keeps its action and the animator up to date, and when an action animation reaches its
// hit frame it applies the held tool to the object it acts on. It also keeps its health, flashes
// while protected after a hit, dies by the body's death animation, sizes its collider from the body,
// keeps a shadow under its feet and holds one tool.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/core/sound_list.hpp"
#include "game/drawing/kinds/stickman_owner.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class Collider;
struct Collision;
class Material;
class Renderer;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Distortion;
class InteractTarget;
class ITool;
class PathfindingComponent;
class SpeechBubble;
class StickmanDrawing;
class StickmanFeatures;

struct CutsceneInstruction;
struct StickmanInstructionSpeechInfo;

class Stickman : public StickmanOwner {
public:
    // Asked of the camera and the cutscene controller (figure_cinematics.hpp); false without them.
    static bool SkippingCutscene();
    static bool CutsceneIsActive();

    float speed = 0.18f;  // the step per physics step is 10 x speed^2 x cutsceneSpeedMod x speedMod
    float invincibilityTime = 0.5f;  // seconds without damage after a hit
    bool yWalking = false;           // walk in the x-y plane (target x, y) instead of on the ground (x, z)
    engine::Ref<engine::SceneObject> footOffset;  // "FootOffset": the feet, parent of the shadow
    engine::Bounds bounds{engine::Vector3(0.0f), engine::Vector3(10.0f)};
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    StickmanType stickmanType = StickmanType::Player;
    float health = 3;
    int maxHealth = 0;
    bool isDead = false;
    bool moving = false;  // the action is Walking
    bool inInk = false;
    float angleToTarget = 0;  // heading in degrees: 0 toward +z (or +y), 90 toward +x
    float runSpeed = 1;       // the body's stride factor; the animator speed while walking
    engine::Ref<ITool> activeTool;
    Hand activeHand = Hand::Right;
    StickmanAction currentAction = StickmanAction::None;
    bool executingCutsceneAction = false;
    float cutsceneSpeedMod = 1;
    float speedMod = 1;  // the ground's speed factor: slower in ink
    SoundList soundsAlert, soundsCelebrate, soundsGreet, soundsInterject, soundsMonologue, soundsPanic,
        soundsAngry, soundsHurt, soundsDeath;
    std::shared_ptr<const engine::AudioClip> soundSword;
    engine::Ref<SpeechBubble> speechBubble;
    // Content flags, polled and cleared every physics step.
    bool damageTrigger = false;
    bool healTrigger = false;
    bool walkTrigger = false;
    engine::Vector2 walkLocation{0.0f};
    engine::Vector3 lastPosition{0.0f};  // the last position at which no liquid touched the figure
    engine::Ref<PathfindingComponent> pathfinder;
    bool pathWalking = false;  // following the way points of _walkPath
    bool movingTowardTarget = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<StickmanFeatures> features;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool rotateStickmanDrawing = true;  // an image body tilts back when it loads

    Stickman();

    StickmanDrawing* stickman() const;
    const engine::Vector2& target() const { return _target; }
    int stuckUpdates() const { return _stuckUpdates; }
    const std::deque<engine::Vector3>& walkPath() const { return _walkPath; }
    bool pathAroundWater() const { return _pathAroundWater; }
    InteractTarget* interactTarget() const;

    // --- engine hooks -------------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;  // UpdateShadow
    // Stuck recovery: contacts with anything but the terrain that do not move the figure add up, and
    // at 30 the figure looks for a path around, or gives up and stands.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // --- virtual operations ------------------------------------------------------------------------
    // One physics step of a living figure: walking, input, liquids, the tool hit, arrival.
    virtual void UpdateAlive();
    // One physics step of a living figure after UpdateAlive: protection, flash, content flags.
    virtual void UpdateHealthAndDamage();
    // After all frame updates: the shadow follows the ground under the figure.
    virtual void UpdateShadow();
    // Every physics step of a dead figure once its death animation is over; nothing here.
    virtual void UpdateDead() {}
    // Reads the input of this step; here it only forgets that a touch moved the target.
    virtual void UpdateInput();
    virtual void SetInteractTarget(InteractTarget* target);
    // Starts the action that fits the current target (there must be one).
    virtual void SetInteractTargetAction();
    virtual void WalkToPoint(const engine::Vector2& newTarget);
    virtual void WalkToPoint(const engine::Vector3& newTarget);
    virtual void SetInInk(bool flag);
    virtual void Hurt(float amount, DamageSource damageSource);
    virtual void GainHealth(float amount);
    virtual void Die(DamageSource damageSource);
    virtual void SetStickmanDrawing(StickmanDrawing& body);
    void SetColliderSize(const engine::Vector3& scale) override;
    void AdaptToStickman() override;
    bool TiltsImageBody() const override { return rotateStickmanDrawing; }
    virtual void StopMovement();
    virtual void SetAction(StickmanAction newAction);
    virtual void CancelAction();
    virtual void CorrectAnimatorSpeed();
    // Characters change their mood look here; nothing for other figures.
    virtual void SetStickman(StickmanVariant /*newVariant*/, bool /*newDefault*/) {}
    // The player switches its walking plane here; nothing for other figures.
    virtual void SetYWalking(bool /*on*/) {}
    virtual void Equip(ITool* tool, bool removeOld);
    virtual void Unequip(bool remove);
    // A liquid pushed the figure back out of water.
    virtual void HitWater();

    // --- other operations --------------------------------------------------------------------------
    // The action the held tool calls for; Idle without a tool.
    StickmanAction GetAction() const;
    void PlayVoice(StickmanVoice clip);
    // Shrinks the figure to nothing over `shrinkTime` seconds; it stays at zero scale.
    void Shrink(float shrinkTime, bool destroyOnShrink);
    // Walks there along a path of the path finder; whether a path is being followed.
    bool PathTo(const engine::Vector3& newTarget);
    // Walks through the points in order, then turns idle.
    void WalkOnPath(const std::vector<engine::Vector3>& points);
    // The same through the positions the transforms have now (level scripts lay paths of markers);
    // markers already gone are left out.
    void WalkOnPath(const std::vector<engine::Ref<engine::Transform>>& pathTransforms);
    // One cutscene step for this figure: walk, act, speak or change look. Walks and actions set
    // executingCutsceneAction until they end; a speech step with no font size of its own writes the
    // bubble's size back into the step.
    void ExecuteInstruction(CutsceneInstruction& instruction);
    void ExecuteSpeechBubbleInstruction(StickmanInstructionSpeechInfo& speechInfo);
    // Sets the rigid body kinematic at the next physics step.
    void SetIsKinematic(bool isKinematic);
    // True while a touch moved the walk target in this physics step (set by the player's input).
    void MarkWalkTargetJustUpdated() { _walkTargetJustUpdated = true; }

    static void RegisterEntryPoints(engine::EntryPoints<Stickman> e) {
        e.add("CancelAction", &Stickman::CancelAction);
        e.add("StopMovement", &Stickman::StopMovement);
    }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<Stickman> f);

protected:
    // The walk target as a point: on the ground at the figure's height, or in its vertical plane.
    engine::Vector3 TargetPoint() const;
    bool Arrived(const engine::Vector3& targetPoint) const;
    // The liquids' check: remembers the last dry position and leaves ink; false once a liquid killed it.
    bool CheckLiquids();
    void OnArrival();
    void UpdateToolHit();
    void StartToolAction(StickmanAction action);
    void StopFollowingPath();
    // Follows `path` from its first way point.
    void FollowPath(std::deque<engine::Vector3> path);
    // A path of the path finder to the walk target, on the ground at the figure's height. None without
    // a path finder, when none is found, and in yWalking: the finder's grid lies on the ground, so it
    // cannot answer for a target in the vertical plane.
    std::optional<std::deque<engine::Vector3>> PathToTarget();
    void RecoverFromStuck();
    engine::Transform* HandPoint(Hand hand) const;
    Distortion* rig() const;
    const SoundList* VoiceList(StickmanVoice clip) const;
    // Looks up the speech bubble and the path finder on the object.
    void FindCompanions();
    engine::Routine SetKinematicAtNextStep(bool isKinematic);

    std::deque<engine::Vector3> _walkPath;  // way points still to visit
    bool _walkTargetJustUpdated = false;
    bool _pathAroundWater = false;  // the current path walks around water
    engine::Ref<engine::Animator> _anim;
    engine::Vector2 _target{0.0f};  // (x, z) on the ground, (x, y) in yWalking; (0, 0) means none
    float _realSpeed = 10;
    engine::Ref<InteractTarget> _interactTarget;
    engine::Ref<StickmanDrawing> _stickmanDrawing;
    float _invincibilityTimer = 0;
    float _damageFlashCounter = 0;
    std::shared_ptr<engine::Material> _damageMaterial;
    float _deathCounter = 0;  // seconds of death animation left
    int _stuckUpdates = 0;
    std::string _shadowTemplate;  // resource path of the shadow template; empty when missing
    engine::Ref<engine::SceneObject> _shadow;
    engine::Ref<engine::Renderer> _shadowRenderer;
    float _shadowScaleX = 0;
    float _shadowScaleY = 0;
    engine::Color _shadowColor;
    bool _shrinking = false;
    bool _destroyOnShrink = false;
    float _shrinkTime = 0;
    float _shrinkingCounter = 0;
    engine::Vector3 _preShrinkScale{0.0f};
    engine::Vector3 _lastStuck{0.0f};
};

}  // namespace game
