#pragma once
// DeadTree: a tree that grows. Rain makes it one and a half times larger over two seconds, once; the
// farmer's watering can grows it further. While it grows its glow stays on the ground. It can start
// with stored leaves already drawn on it, and in the expansion a tree rained on stays grown on later
// visits.
#include <memory>
#include <string>

#include "engine/math/vector.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/drawn_items/rain/rain_tree.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class TreeBehavior;

class DeadTree : public RainTree {
public:
    static void DescribeFields(engine::Fields<DeadTree> f);

    static constexpr float kRainGrowth = 1.5f;
    static constexpr float kRainGrowthTime = 2;
    static constexpr float kExpansionRestoreDelay = 0.1f;

    // --- content settings ----------------------------------------------------------------------
    bool noGrow = false;
    bool growTrigger = false;  // kept for the content; nothing reads it
    std::shared_ptr<const engine::AudioClip> growSound;
    std::string leavesToLoad;  // a stored leaf drawing put on the tree at start

    // Finds the tree under it, puts its stored leaves on and, in the expansion, its remembered growth.
    void OnStart() override;
    void OnRain() override;
    // Grows the local scale from where it stands to `growthTarget` over `growthTime` seconds.
    void Grow(const engine::Vector3& growthTarget, float growthTime);

    bool maxLeaves() const;
    bool glowing() const;
    float glowAmount() const;
    std::string puzzleID() const;
    TreeBehavior* treeBehavior() const { return _treeBehavior.get(); }
    bool growing() const { return IsRunning(_growth); }

    static void RegisterEntryPoints(engine::EntryPoints<DeadTree> e) { e.add("OnRain", &DeadTree::OnRain); }

private:
    engine::Routine StartUp();
    engine::Routine Growth(engine::Vector3 target, float growthTime);
    void LoadLeaves();
    void PinGlow();
    float GlowHeight() const;

    engine::Vector3 _originalScale{1.0f}, _startScale{1.0f};
    float _grassPatchY = 0;
    engine::Ref<TreeBehavior> _treeBehavior;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::RoutineHandle _growth;
};

}  // namespace game
