/*
 * Builds the animation clips and state machines for a creature, an ice cube, a rat and a pit rat,
 * then registers the four controllers in a world's resources. Clip functions return a fresh clip
 * whose tracks address parts of the rig by name, such as "Body", "Legs" or "Jaw", so the rig that
 * plays a clip needs parts with those names. Controller functions put the clips into named states
 * and join them with transitions. States and parameters are matched by string, so a rename must be
 * made everywhere the name appears. Clips hand over poses to each other through matching or
 * resting keys.
 */
#include "content/templates/creature_rig.hpp"

#include <memory>
#include <tuple>

#include "content/templates/rig_helpers.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::ClipProperty;
using engine::Vector3;
using rig::AtEnd;
using rig::Clip;
using rig::When;

// Breathing: the body swells a little and settles.
std::shared_ptr<AnimationClip> IdleClip() {
    // The first and last keys are the same, so a repeat starts where the last one ended. The swell
    // peaks halfway, at 0.6 s, 4% wider and 5% shorter.
    auto clip = Clip("Idle", 1.2f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.6f, Vector3(1.04f, 0.95f, 1)}, {1.2f, Vector3(1)}});
    // These two tracks hold still on purpose. A walk can stop mid-step, with the legs mirrored or
    // the body lifted by 0.05, and these keys put both back to rest.
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.2f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {1.2f, Vector3(0)}});
    return clip;
}

// A scuttle: the legs flick from side to side and the body bobs.
std::shared_ptr<AnimationClip> WalkClip() {
    auto clip = Clip("Walk", 0.24f);
    // An x scale of -1 mirrors the legs. They are mirrored at 0.06 s and 0.18 s, so one cycle
    // holds two flicks against a single bob of the body, which peaks at 0.12 s.
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.06f, Vector3(-1, 1, 1)},
                         {0.12f, Vector3(1)},
                         {0.18f, Vector3(-1, 1, 1)},
                         {0.24f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.12f, Vector3(0, 0.05f, 0)}, {0.24f, Vector3(0)}});
    // Holds the body at full size, in case walking starts in the middle of a breath from the idle
    // clip.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {0.24f, Vector3(1)}});
    return clip;
}

// A look around: the body tips back and forth.
std::shared_ptr<AnimationClip> LookClip() {
    auto clip = Clip("Look", 1.0f);
    // Rotation is in degrees about z, the axis that turns a flat drawing in its own plane. The
    // body takes 0.4 s to swing from 8 to -8 and ends level.
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.3f, Vector3(0, 0, 8)}, {0.7f, Vector3(0, 0, -8)}, {1.0f, Vector3(0)}});
    return clip;
}

// The wind-up draws the body back and low, then it strikes forward past its place and recovers.
std::shared_ptr<AnimationClip> AttackClip() {
    auto clip = Clip("Attack", 0.8f);
    // Forward is +x. The wind-up takes 0.45 s, then the body covers 0.65 units, from -0.25 to 0.4,
    // in only 0.1 s, which gives the blow its snap. The last 0.25 s is recovery.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)},
                         {0.45f, Vector3(-0.25f, -0.05f, 0)},
                         {0.55f, Vector3(0.4f, 0.05f, 0)},
                         {0.8f, Vector3(0)}});
    // Keyed at the same four times as the position, so the body is narrow and tall when drawn back
    // and long and low at full reach. Retime both tracks together.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.45f, Vector3(0.85f, 1.15f, 1)},
                         {0.55f, Vector3(1.2f, 0.9f, 1)},
                         {0.8f, Vector3(1)}});
    return clip;
}

// Struck: a quick squash and shake.
std::shared_ptr<AnimationClip> HitClip() {
    auto clip = Clip("Hit", 0.3f);
    // The first key is already squashed, not at rest, so the blow shows from the first moment of
    // the clip.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1.2f, 0.8f, 1)}, {0.15f, Vector3(0.9f, 1.1f, 1)}, {0.3f, Vector3(1)}});
    // The swings change side and shrink, -12, 10, -5 and then 0, so the shake dies away as the
    // scale settles.
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0, 0, -12)}, {0.1f, Vector3(0, 0, 10)}, {0.2f, Vector3(0, 0, -5)}, {0.3f, Vector3(0)}});
    return clip;
}

// Death: the strokes melt flat and wide, then draw in to nothing.
std::shared_ptr<AnimationClip> DeathClip() {
    auto clip = Clip("Death", 1.0f);
    // The z scale stays at 1 throughout; only the drawing's width and height go to zero.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.4f, Vector3(1.5f, 0.35f, 1)},
                         {0.9f, Vector3(0.05f, 0.05f, 1)},
                         {1.0f, Vector3(0.0f, 0.0f, 1)}});
    // The drop of 0.15 is complete when the body is flattest, at 0.4 s, and is then held, so the
    // body shrinks away low down and does not rise again.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.4f, Vector3(0, -0.15f, 0)}, {1.0f, Vector3(0, -0.15f, 0)}});
    // The legs are gone at 0.6 s, before the body. The second zero key keeps them gone until the
    // clip ends.
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.3f, Vector3(1.3f, 0.2f, 1)},
                         {0.6f, Vector3(0.0f, 0.0f, 1)},
                         {1.0f, Vector3(0.0f, 0.0f, 1)}});
    return clip;
}

// "Default" is the hub: Look, Attack and Hit return to it when their clips end, and Walk returns
// when "Moving" turns false.
std::shared_ptr<engine::AnimatorController> CreatureController() {
    auto controller = std::make_shared<engine::AnimatorController>("Creature");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddFloat("FacingAngle").AddInt("NextAction");
    for (const char* trigger : {"ChooseState", "Attack", "Hit", "Die", "Freeze", "Thaw"})
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    // Names a state that is added just below, so this string must match the name given to
    // AddState.
    layer.defaultState = "Default";
    // Each state's transitions are filled in before the next state is added, so no reference from
    // AddState is used after a later AddState call. Keep to that order when adding states.
    auto& idle = layer.AddState("Default", IdleClip());
    idle.transitions.push_back(When("Walk", AnimatorConditionMode::If, "Moving"));
    idle.transitions.push_back(When("Look", AnimatorConditionMode::If, "ChooseState"));
    idle.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    auto& walk = layer.AddState("Walk", WalkClip());
    // Tests the same bool that led into Walk, so the state follows "Moving" both ways.
    // "ChooseState" has no transition here, so a look around begins from Default only.
    walk.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Moving"));
    walk.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    auto& look = layer.AddState("Look", LookClip());
    // Plays once, and its end is what leads back to Default.
    look.loop = false;
    look.transitions.push_back(AtEnd("Default"));
    auto& attack = layer.AddState("Attack", AttackClip());
    attack.loop = false;
    // The only transition of its own, so turning "Moving" on does not cut a strike short; the
    // any-state transitions for Hit and Death still can.
    attack.transitions.push_back(AtEnd("Default"));
    auto& hit = layer.AddState("Hit", HitClip());
    hit.loop = false;
    hit.transitions.push_back(AtEnd("Default"));
    // The clip ends at zero scale. Looping it would bring the body back at full size and melt it
    // again.
    layer.AddState("Death", DeathClip()).loop = false;
    // Placed on the layer and not on single states, so that a blow or a death can interrupt
    // whatever is playing, an attack included.
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

// The cube sits clear while frozen; melting sinks it into a puddle and away.
std::shared_ptr<engine::AnimatorController> IceCubeController() {
    // A still pose that keys the same two properties as the melt, so a cube in this state is at
    // full size and in place even if a melt had shrunk and lowered it before.
    auto frozen = Clip("Frozen", 1.0f);
    frozen->SetVectorKeys("Ice", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.0f, Vector3(1)}});
    frozen->SetVectorKeys("Ice", ClipProperty::LocalPosition, {{0, Vector3(0)}, {1.0f, Vector3(0)}});
    auto melt = Clip("Melt", 1.2f);
    melt->SetVectorKeys("Ice", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.8f, Vector3(1.2f, 0.3f, 1)}, {1.2f, Vector3(0.0f, 0.0f, 1)}});
    // The sinking matches the loss of height. For a centred cube one unit tall, the base starts at
    // -0.5; at 0.8 s the centre is at -0.35 and half the height is 0.15, so the base is still at
    // -0.5. Change the scale keys and these together, or the puddle leaves the ground.
    melt->SetVectorKeys("Ice", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.8f, Vector3(0, -0.35f, 0)}, {1.2f, Vector3(0, -0.5f, 0)}});
    auto controller = std::make_shared<engine::AnimatorController>("IceCube");
    controller->AddTrigger("Melt");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Frozen";
    layer.AddState("Frozen", frozen);
    layer.AddState("Melt", melt).loop = false;
    // The first "Melt" is the state to enter, the last is the trigger that is tested. They share a
    // name but are separate strings.
    layer.anyStateTransitions.push_back(When("Melt", AnimatorConditionMode::If, "Melt"));
    return controller;
}

// --- the rats --------------------------------------------------------------------------------------

// The lunge marker is keyed in every rat clip so it is never left on by a clip that was cut short.
void LungeOff(AnimationClip& clip, float length) {
    // An on/off value is keyed as a vector, 0 for off and 1 for on. Pass the length of the clip
    // itself, such as 0.24 for the walk, so the marker is held off from start to end.
    clip.SetVectorKeys("Lunge", ClipProperty::Active, {{0, Vector3(0)}, {length, Vector3(0)}});
}

// A sniff: the body noses forward twice and the tail sways.
std::shared_ptr<AnimationClip> RatIdleClip() {
    auto clip = Clip("Sniff", 1.4f);
    // Both sniffs fall in the first 0.6 s, peaking at 0.15 s and 0.45 s. The body then rests for
    // 0.8 s, so a repeat reads as a new pair of sniffs.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)},
                         {0.15f, Vector3(0.06f, 0.02f, 0)},
                         {0.3f, Vector3(0)},
                         {0.45f, Vector3(0.06f, 0.02f, 0)},
                         {0.6f, Vector3(0)},
                         {1.4f, Vector3(0)}});
    // The next three tracks hold the rest pose. They clear what an interrupted clip may leave
    // behind: the stretch of a bite, the tilt of rearing up or legs mirrored by the walk.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.4f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation, {{0, Vector3(0)}, {1.4f, Vector3(0)}});
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.4f, Vector3(1)}});
    clip->SetVectorKeys("Tail", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.7f, Vector3(0, 0, 10)}, {1.4f, Vector3(0)}});
    LungeOff(*clip, 1.4f);
    return clip;
}

// WalkClip makes a new clip on each call, so the tail and marker tracks added here do not reach
// the plain creature's walk. Both use that clip's length of 0.24 s and must change with it.
std::shared_ptr<AnimationClip> RatWalkClip() {
    auto clip = WalkClip();
    clip->SetVectorKeys("Tail", ClipProperty::LocalRotation,
                        {{0, Vector3(0, 0, -6)}, {0.12f, Vector3(0, 0, 6)}, {0.24f, Vector3(0, 0, -6)}});
    LungeOff(*clip, 0.24f);
    return clip;
}

// Rearing up on its hind legs to look about.
std::shared_ptr<AnimationClip> RatLookClip() {
    auto clip = Clip("Rear", 1.2f);
    // The two equal keys hold the rat upright for 0.6 s, from 0.3 s to 0.9 s, while the tail
    // already starts to swing back.
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.3f, Vector3(0, 0, 25)}, {0.9f, Vector3(0, 0, 25)}, {1.2f, Vector3(0)}});
    clip->SetVectorKeys("Tail", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.3f, Vector3(0, 0, -15)}, {1.2f, Vector3(0)}});
    LungeOff(*clip, 1.2f);
    return clip;
}

// A crouch that winds up, then the spring: the marker is on while the rat flies at its prey.
std::shared_ptr<AnimationClip> RatAttackClip() {
    auto clip = Clip("Bite", 1.3f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.25f, Vector3(0.8f, 0.75f, 1)},
                         {0.35f, Vector3(1.35f, 0.9f, 1)},
                         {0.8f, Vector3(1.25f, 0.95f, 1)},
                         {1.3f, Vector3(1)}});
    // The crouch is deepest at 0.25 s, the leap highest at 0.45 s, and the rat is nearly down at
    // 0.75 s. The marker's keys below follow this timing.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)},
                         {0.25f, Vector3(-0.2f, -0.08f, 0)},
                         {0.45f, Vector3(0.1f, 0.35f, 0)},
                         {0.75f, Vector3(0.15f, 0.05f, 0)},
                         {1.3f, Vector3(0)}});
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.25f, Vector3(0, 0, 8)}, {0.45f, Vector3(0, 0, -10)}, {1.3f, Vector3(0)}});
    clip->SetVectorKeys(
        "Tail", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.25f, Vector3(0, 0, 25)}, {0.5f, Vector3(0, 0, -20)}, {1.3f, Vector3(0)}});
    // Keys 0.01 s apart make the marker switch almost at once. Without the zero at 0.25 s, a blend
    // from 0 to 1 would spread over the whole crouch. It is on from 0.26 s, just after the crouch
    // is deepest, to 0.8 s, just after the landing, and a bite that runs to its end leaves it off.
    clip->SetVectorKeys("Lunge", ClipProperty::Active,
                        {{0, Vector3(0)},
                         {0.25f, Vector3(0)},
                         {0.26f, Vector3(1)},
                         {0.8f, Vector3(1)},
                         {0.81f, Vector3(0)},
                         {1.3f, Vector3(0)}});
    return clip;
}

// The plain hit clip with the marker held off, so a rat struck in mid-spring loses its lunge as
// soon as this clip plays.
std::shared_ptr<AnimationClip> RatHitClip() {
    auto clip = HitClip();
    LungeOff(*clip, 0.3f);
    return clip;
}

// The rat rolls onto its back, its legs curl and the strokes shrivel to a blot.
std::shared_ptr<AnimationClip> RatDeathClip() {
    auto clip = Clip("Rolls Over", 1.2f);
    // The turn is done at 0.5 s and then held at 180 degrees, so the rat stays on its back while
    // it shrivels.
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)},
                         {0.3f, Vector3(0, 0, 150)},
                         {0.5f, Vector3(0, 0, 180)},
                         {1.2f, Vector3(0, 0, 180)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.3f, Vector3(0, 0.9f, 0)}, {1.2f, Vector3(0, 0.5f, 0)}});
    // Full size is held until the roll is over at 0.5 s; the shrinking starts only then.
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalScale,
        {{0, Vector3(1)}, {0.5f, Vector3(1)}, {1.1f, Vector3(0.1f, 0.1f, 1)}, {1.2f, Vector3(0, 0, 1)}});
    // The negative y scale turns the legs upside down. It stays negative while they shrink, 0.2 by
    // -0.2, so they do not flip back on the way to nothing.
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.3f, Vector3(1, -1, 1)},
                         {0.8f, Vector3(0.2f, -0.2f, 1)},
                         {1.0f, Vector3(0, 0, 1)}});
    clip->SetVectorKeys("Tail", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.6f, Vector3(0.5f, 1.4f, 1)}, {1.2f, Vector3(0, 0, 1)}});
    LungeOff(*clip, 1.2f);
    return clip;
}

// Laid out like the creature's controller around "Default", with the rat's own clips in place of
// the plain ones.
std::shared_ptr<engine::AnimatorController> RatController() {
    auto controller = std::make_shared<engine::AnimatorController>("Rat");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddBool("Attacking").AddFloat("FacingAngle");
    controller->AddInt("NextAction");
    for (const char* trigger : {"ChooseState", "Attack", "Hit", "Die", "Freeze", "Thaw", "Spawn"})
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    auto& idle = layer.AddState("Default", RatIdleClip());
    idle.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    idle.transitions.push_back(When("Walk", AnimatorConditionMode::If, "Moving"));
    idle.transitions.push_back(When("Look", AnimatorConditionMode::If, "ChooseState"));
    auto& walk = layer.AddState("Walk", RatWalkClip());
    walk.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    walk.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Moving"));
    auto& look = layer.AddState("Look", RatLookClip());
    look.loop = false;
    // Lets a rat that is rearing up spring at once, without waiting for the 1.2 s look to finish.
    look.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    look.transitions.push_back(AtEnd("Default"));
    auto& attack = layer.AddState("Attack", RatAttackClip());
    attack.loop = false;
    attack.transitions.push_back(AtEnd("Default"));
    auto& hit = layer.AddState("Hit", RatHitClip());
    hit.loop = false;
    hit.transitions.push_back(AtEnd("Default"));
    layer.AddState("Death", RatDeathClip()).loop = false;
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

// Hidden, the pit rat is drawn down to nothing inside its pit.
const Vector3 kInPit(0.6f, 0.0f, 1);

// This pose, one unit down with kInPit's zero height, is also the first pose of the rise and the
// last of the death. Change it in all three, or the body jumps where one clip takes over from
// another.
std::shared_ptr<AnimationClip> PitRatHiddenClip() {
    auto clip = Clip("Hidden", 1.0f);
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0, -1, 0)}, {1.0f, Vector3(0, -1, 0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, kInPit}, {1.0f, kInPit}});
    return clip;
}

// It heaves itself up out of the pit, overshoots and settles.
std::shared_ptr<AnimationClip> PitRatAppearClip() {
    auto clip = Clip("Rise", 1.8f);
    // The body climbs 1.6 units in the first 0.9 s, to 0.6 above its place, and then comes down in
    // two slower steps to 0.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0, -1, 0)},
                         {0.9f, Vector3(0, 0.6f, 0)},
                         {1.3f, Vector3(0, 0.3f, 0)},
                         {1.8f, Vector3(0)}});
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalScale,
        {{0, kInPit}, {0.9f, Vector3(0.9f, 1.15f, 1)}, {1.3f, Vector3(1.06f, 0.94f, 1)}, {1.8f, Vector3(1)}});
    return clip;
}

std::shared_ptr<AnimationClip> PitRatIdleClip() {
    auto clip = Clip("Breathe", 1.6f);
    // Position and rotation are held at rest here, so the lean and shift of a pose, roar or snap
    // that was cut short do not stay on the body.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {1.6f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.8f, Vector3(1.03f, 0.97f, 1)}, {1.6f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation, {{0, Vector3(0)}, {1.6f, Vector3(0)}});
    clip->SetVectorKeys("Tail", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.8f, Vector3(0, 0, 8)}, {1.6f, Vector3(0)}});
    return clip;
}

std::shared_ptr<AnimationClip> PitRatPoseClip(const char* name, Vector3 lean, Vector3 shift) {
    auto clip = Clip(name, 0.75f);
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.3f, lean}, {0.75f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.3f, shift}, {0.75f, Vector3(0)}});
    return clip;
}

// The roar: it rears back, throws its head forward with its jaws wide and shakes.
std::shared_ptr<AnimationClip> PitRatRoarClip() {
    auto clip = Clip("Roar", 1.6f);
    // After the throw forward at 0.55 s, the shake is the swing between -4 and -9 degrees, with a
    // key each 0.15 s until 1.0 s.
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)},
                         {0.35f, Vector3(0, 0, 18)},
                         {0.55f, Vector3(0, 0, -8)},
                         {0.7f, Vector3(0, 0, -4)},
                         {0.85f, Vector3(0, 0, -9)},
                         {1.0f, Vector3(0, 0, -4)},
                         {1.6f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.35f, Vector3(0.92f, 1.1f, 1)},
                         {0.55f, Vector3(1.15f, 1.05f, 1)},
                         {1.6f, Vector3(1)}});
    // The jaw is held open from 0.5 s to 1.1 s, which covers the whole shake of the head.
    clip->SetVectorKeys(
        "Jaw", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.5f, Vector3(0, 0, -35)}, {1.1f, Vector3(0, 0, -35)}, {1.6f, Vector3(0)}});
    return clip;
}

std::shared_ptr<AnimationClip> PitRatAttackClip() {
    auto clip = Clip("Snap", 1.2f);
    // From the wind-up to full reach the body travels 1.8 units, from -0.6 to 1.2, in 0.25 s.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)},
                         {0.45f, Vector3(-0.6f, 0.3f, 0)},
                         {0.7f, Vector3(1.2f, -0.3f, 0)},
                         {1.2f, Vector3(0)}});
    // The jaw opens during the wind-up and is shut at 0.7 s, the moment the body is furthest
    // forward, so the bite closes at the end of the reach. Move these keys along with the position
    // keys.
    clip->SetVectorKeys(
        "Jaw", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.45f, Vector3(0, 0, -30)}, {0.7f, Vector3(0)}, {1.2f, Vector3(0)}});
    return clip;
}

// Dying, it slumps and shrinks back into its pit.
std::shared_ptr<AnimationClip> PitRatDeathClip() {
    auto clip = Clip("Sinks", 2.0f);
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.5f, Vector3(0, 0, -20)}, {2.0f, Vector3(0, 0, -30)}});
    // It lifts by 0.3 first, then takes 1.5 s to sink to the hidden depth of -1.
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.5f, Vector3(0, 0.3f, 0)}, {2.0f, Vector3(0, -1, 0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.5f, Vector3(1.05f, 0.95f, 1)}, {2.0f, kInPit}});
    return clip;
}

std::shared_ptr<engine::AnimatorController> PitRatController() {
    auto controller = std::make_shared<engine::AnimatorController>("PitRat");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddBool("Attacking").AddBool("Idle");
    controller->AddFloat("FacingAngle").AddInt("ChooseDefault");
    for (const char* trigger : {"Attack", "Hit", "Die", "Freeze", "Thaw", "Warning", "Spawn"})
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Hidden";
    layer.AddState("Hidden", PitRatHiddenClip());
    auto& rise = layer.AddState("Appear", PitRatAppearClip());
    rise.loop = false;
    rise.transitions.push_back(AtEnd("Default"));
    auto& idle = layer.AddState("Default", PitRatIdleClip());
    idle.transitions.push_back(When("Roar", AnimatorConditionMode::If, "Warning"));
    idle.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    // "ChooseDefault" picks the idle pose: 2 for Sniff, 3 for Crouch, and with other values the
    // rat goes on breathing. It is a number and not a trigger, so while it stays at 2 the
    // condition holds again each time the rat is back in Default.
    idle.transitions.push_back(When("Sniff", AnimatorConditionMode::Equals, "ChooseDefault", 2));
    idle.transitions.push_back(When("Crouch", AnimatorConditionMode::Equals, "ChooseDefault", 3));
    // Each row gives a state's name, lean and shift. The names must match the targets of the two
    // transitions above. Sniff tips 10 degrees and moves 0.4 forward; Crouch tips 6 degrees the
    // other way and drops by 0.5.
    for (auto [name, lean, shift] : {std::tuple{"Sniff", Vector3(0, 0, -10), Vector3(0.4f, -0.1f, 0)},
                                     std::tuple{"Crouch", Vector3(0, 0, 6), Vector3(0, -0.5f, 0)}}) {
        auto& pose = layer.AddState(name, PitRatPoseClip(name, lean, shift));
        pose.loop = false;
        // A pose gives way to a roar or an attack at once, so an idle gesture does not hold up the
        // fight for its 0.75 s.
        pose.transitions.push_back(When("Roar", AnimatorConditionMode::If, "Warning"));
        pose.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
        pose.transitions.push_back(AtEnd("Default"));
    }
    auto& roar = layer.AddState("Roar", PitRatRoarClip());
    roar.loop = false;
    // The roar has no transition for "Attack", so an attack does not cut it short; the way on is
    // through Default once the clip ends.
    roar.transitions.push_back(AtEnd("Default"));
    auto& attack = layer.AddState("Attack", PitRatAttackClip());
    attack.loop = false;
    attack.transitions.push_back(AtEnd("Default"));
    // Uses the plain hit clip and not the rat's, since the pit rat's clips have no "Lunge" marker
    // to hold off.
    auto& hit = layer.AddState("Hit", HitClip());
    hit.loop = false;
    hit.transitions.push_back(AtEnd("Default"));
    layer.AddState("Death", PitRatDeathClip()).loop = false;
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

}  // namespace

// Run this before a rig looks up a controller by one of these paths. Each call builds new
// controllers with their own clips, so two worlds do not share them.
void RegisterCreatureRig(engine::World& world) {
    auto& resources = world.resources();
    resources.Register<engine::AnimatorController>(kCreatureControllerPath, CreatureController());
    resources.Register<engine::AnimatorController>(kIceCubeControllerPath, IceCubeController());
    resources.Register<engine::AnimatorController>(kRatControllerPath, RatController());
    resources.Register<engine::AnimatorController>(kPitRatControllerPath, PitRatController());
}

}  // namespace content
