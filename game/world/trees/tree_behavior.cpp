/*
 * Turns the leaf length kept for the tree into a glow, and chooses the animation from whether it
 * already glowed. CheckForGlow is the main path: it sizes the glow, plays the activation or the
 * zap, then announces the glow and asks the liquids to update. GrowAnimation replaces the stored
 * animation names, so activations and zaps that follow use the grown set.
 */
#include "game/world/trees/tree_behavior.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/world/collectibles/heart_spawner.hpp"

namespace game {

void TreeBehavior::DescribeFields(engine::Fields<TreeBehavior> f) {
    f.add("glowComponent", &TreeBehavior::glowComponent);
    f.add("leavesOnTrunk", &TreeBehavior::leavesOnTrunk).add("leafLength", &TreeBehavior::leafLength);
    f.add("trunkTolerance", &TreeBehavior::trunkTolerance).add("needsCanopy", &TreeBehavior::needsCanopy);
    f.add("glowDamage", &TreeBehavior::glowDamage);
    f.add("activateAnimation", &TreeBehavior::activateAnimation)
        .add("zapAnimation", &TreeBehavior::zapAnimation)
        .add("growDeadAnimation", &TreeBehavior::growDeadAnimation)
        .add("growAliveAnimation", &TreeBehavior::growAliveAnimation)
        .add("grownActivateAnimation", &TreeBehavior::grownActivateAnimation)
        .add("grownZapAnimation", &TreeBehavior::grownZapAnimation);
    f.add("minGlow", &TreeBehavior::minGlow, 0.0f, 100.0f)
        .add("maxGlow", &TreeBehavior::maxGlow, 0.0f, 100.0f);
    f.add("glowSound", &TreeBehavior::glowSound).add("zapSound", &TreeBehavior::zapSound);
}

void TreeBehavior::OnCreate() {
    _animator = GetComponent<engine::Animator>();
    _audioSource = GetComponent<engine::AudioSource>();
    _heartSpawner = GetComponent<HeartSpawner>();
    // A dead tree stands still until its first glow wakes it.
    if (_animator) _animator->SetEnabled(false);
}

void TreeBehavior::CheckForGlow(bool fromLoad) {
    // Needs leaves on the trunk, a length of at least 1 and more leaf than at the last glow, so
    // repeated checks at the same length do nothing.
    if (!leavesOnTrunk || leafLength < _leafThreshold || leafLength <= leavesOnLastGlow) return;
    // With the default limits, length 8 gives 2 and is raised to 3, length 20 gives 5, and 24 or
    // more gives 6.
    const float glow = std::clamp(leafLength * kLeafToGlow, minGlow, maxGlow);
    // Exact comparison works because the clamp returns the limit itself once it is reached.
    if (glow == maxGlow) maxLeavesDrawn = true;
    if (glowComponent) glowComponent->Grow(glow);
    if (_animator) {
        _animator->SetEnabled(true);
        // `glowing` still holds the state from before this call; setting it earlier would make the
        // first glow zap instead of activate.
        if (glowing) {
            _animator->Play(zapAnimation);
        } else {
            Activate(glow, fromLoad);
        }
    }
    glowing = true;
    if (Messenger::instance) Messenger::instance->Publish("tree", Message(this, "glow"));
    leavesOnLastGlow = leafLength;
    if (auto* liquids = engine::Ask<LiquidQueries>())
        liquids->RequestBoundsUpdate(kLiquidsReReadDelay, false);
}

void TreeBehavior::Activate(float glow, bool fromLoad) {
    if (!fromLoad) {
        if (_audioSource && glowSound) _audioSource->PlayOneShot(glowSound);
        if (_heartSpawner) {
            const float span = maxGlow - minGlow;
            // With limits 3 and 6, a glow of 4.5 is halfway and gives 0.175. Equal limits give 0
            // instead of dividing by zero. The chance must be set before the spawn attempt.
            _heartSpawner->dropChance = span > 0 ? (glow - minGlow) / span * kHeartChanceAtMax : 0.0f;
            _heartSpawner->TrySpawnHeart();
        }
    }
    // Also played for a loaded tree, which skips only the sound and the heart. The caller has
    // already checked the animator.
    _animator->Play(activateAnimation);
}

void TreeBehavior::Zap() {
    if (!glowing || !_animator) return;
    _animator->SetEnabled(true);
    _animator->Play(zapAnimation);
    // A zap during a sound that is still playing stays silent, so quick zaps do not pile up.
    if (zapSound && _audioSource && !_audioSource->isPlaying()) _audioSource->PlayOneShot(zapSound);
}

void TreeBehavior::GrowAnimation() {
    if (grown) return;
    // DeadTree::Grow reads this flag too, which keeps its growth sound to one time.
    grown = true;
    activateAnimation = grownActivateAnimation;
    zapAnimation = grownZapAnimation;
    if (_animator) _animator->Play(glowing ? growAliveAnimation : growDeadAnimation);
}

}  // namespace game
