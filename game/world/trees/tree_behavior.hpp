#pragma once
// TreeBehavior: a tree of the world that comes alive when leaves are drawn on it. The summed leaf
// length sets the size of its glow (whose light clears ink and whose zone hurts ink creatures); the
// first glow plays the tree's activation and may drop a heart, later and larger ones only zap. A
// tree grown by rain or the farmer swaps to its grown animation set once.
#include <memory>
#include <string>

#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class HeartSpawner;
class TreeGlow;

class TreeBehavior : public LeafTree {
public:
    static void DescribeFields(engine::Fields<TreeBehavior> f);

    static constexpr float kLeafToGlow = 0.25f;        // glow per unit of leaf length
    static constexpr float kHeartChanceAtMax = 0.35f;  // the first glow's drop chance at maxGlow
    static constexpr float kLiquidsReReadDelay = 1;

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<TreeGlow> glowComponent;
    std::string activateAnimation = "Tree_Dead_Activate";
    std::string zapAnimation = "Tree_Dead_Zap";
    std::string growDeadAnimation = "Tree_Dead_GrowthDead";
    std::string growAliveAnimation = "Tree_Dead_GrowthAlive";
    std::string grownActivateAnimation = "Tree_XL_Dead_Activate";
    std::string grownZapAnimation = "Tree_XL_Dead_Zap";
    float minGlow = 3;
    float maxGlow = 6;
    std::shared_ptr<const engine::AudioClip> glowSound, zapSound;

    // --- run-time state --------------------------------------------------------------------------
    bool glowing = false;
    bool grown = false;
    bool maxLeavesDrawn = false;
    float leavesOnLastGlow = 0;

    // Takes the animator (switched off until the first glow), the audio source and the heart spawner
    // on the tree's own object.
    void OnCreate() override;

    void CheckForGlow(bool fromLoad) override;
    void Zap() override;
    // Swaps to the grown animation set, once.
    void GrowAnimation();

    static void RegisterEntryPoints(engine::EntryPoints<TreeBehavior> e) {
        e.add("Zap", &TreeBehavior::Zap);
        e.add("GrowAnimation", &TreeBehavior::GrowAnimation);
    }

private:
    // The first glow: its sound and its heart roll (unless put back from a save), then activation.
    void Activate(float glow, bool fromLoad);

    float _leafThreshold = 1;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<HeartSpawner> _heartSpawner;
};

}  // namespace game
