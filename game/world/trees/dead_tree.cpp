/*
 * Scales a tree up over time while holding its glow at a fixed height. Rain and outside callers
 * both go through Grow, which replaces any running Growth routine with a new one. StartUp finds
 * the tree parts, loads stored leaves and, for a puzzle already completed, applies the rain's
 * growth in one step. The glow's height is measured before each scaling, and PinGlow puts it back
 * after every change of scale.
 */
#include "game/world/trees/dead_tree.hpp"

#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/world/puzzle_id.hpp"
#include "game/world/trees/tree_behavior.hpp"

namespace game {

void DeadTree::DescribeFields(engine::Fields<DeadTree> f) {
    f.add("noGrow", &DeadTree::noGrow).add("growTrigger", &DeadTree::growTrigger);
    f.add("hasBeenRained", &DeadTree::hasBeenRained).add("growSound", &DeadTree::growSound);
    f.add("leavesToLoad", &DeadTree::leavesToLoad);
}

void DeadTree::OnStart() { StartRoutine(StartUp()); }

engine::Routine DeadTree::StartUp() {
    _audioSource = GetComponentInChildren<engine::AudioSource>(true);
    _treeBehavior = GetComponentInChildren<TreeBehavior>(true);
    // _originalScale keeps the size from before any growth, and Grow measures its animation
    // threshold against it even after a restore.
    _originalScale = _startScale = transform().localScale();
    if (!leavesToLoad.empty()) LoadLeaves();
    const std::string id = puzzleID();
    // A tree without a puzzle id has nothing remembered, so it stays at its starting size.
    if (id.empty() || !PuzzleIds::Completed(id)) co_return;
    // The room's objects settle first; then the tree stands as large as the rain left it.
    co_await engine::Seconds(kExpansionRestoreDelay);
    // Measured before the scale changes, since PinGlow restores this height afterwards.
    _grassPatchY = GlowHeight();
    hasBeenRained = true;
    transform().SetLocalScale(transform().localScale() * kRainGrowth);
    PinGlow();
}

float DeadTree::GlowHeight() const {
    const TreeGlow* glow = _treeBehavior ? _treeBehavior->glowComponent.get() : nullptr;
    // The 0 for a missing glow is only a filler, as PinGlow does nothing without one.
    return glow ? glow->transform().position().y : 0.0f;
}

void DeadTree::PinGlow() {
    TreeGlow* glow = _treeBehavior ? _treeBehavior->glowComponent.get() : nullptr;
    if (!glow) return;
    // Scaling the tree would lift its glow off the ground, and the ink it clears must stay the ink there.
    engine::Transform& t = glow->transform();
    engine::Vector3 p = t.position();
    p.y = _grassPatchY;
    t.SetPosition(p);
}

void DeadTree::LoadLeaves() {
    if (!_treeBehavior) {
        engine::Log::Warning(sceneObject().name + " has leaves to load but no tree under it");
        return;
    }
    DrawingData data = SaveGameManager::LoadFromResources(leavesToLoad);
    // TreeBehavior::CheckForGlow refuses to glow without this flag, so it is set before the
    // drawing is loaded.
    _treeBehavior->leavesOnTrunk = true;
    engine::SceneObject& holder = world().CreateObject("Loaded Leaves");
    holder.transform().SetParent(_treeBehavior->transform().parent(), false);
    holder.transform().SetLocalScale(engine::Vector3(1.0f));
    holder.transform().SetLocalPosition({0, 5, 0});
    auto& leaves = holder.Add<LeafDrawing>();
    if (!leaves.LoadDrawing(data, false))
        engine::Log::Warning(sceneObject().name + " could not load its leaves \"" + leavesToLoad + "\"");
}

void DeadTree::OnRain() {
    if (noGrow) return;
    hasBeenRained = true;
    Grow(transform().localScale() * kRainGrowth, kRainGrowthTime);
    const std::string id = puzzleID();
    // Recorded as soon as the growth starts, so StartUp restores the full size even if the tree
    // never finished growing.
    if (!id.empty()) PuzzleIds::Complete(id);
}

void DeadTree::Grow(const engine::Vector3& growthTarget, float growthTime) {
    if (noGrow) return;
    _grassPatchY = GlowHeight();
    // Only a growth beyond the rain's size plays the sound and the grown animation. From a scale
    // of (1, 1, 1) the limit is 2.6, rounded up to 3; the first rain's target also gives 3 and
    // stays silent, while a target of (3.5, 4.5, 3.5) gives 7 and plays.
    if (_treeBehavior && !_treeBehavior->grown &&
        std::ceil(engine::Magnitude(growthTarget)) >
            std::ceil(engine::Magnitude(_originalScale) * kRainGrowth)) {
        if (growSound && _audioSource) _audioSource->PlayOneShot(growSound);
        _treeBehavior->GrowAnimation();
    }
    // A growth takes over from one still running, from wherever that one had got to.
    if (IsRunning(_growth)) StopRoutine(_growth);
    // Growth blends from this member, so it is set after the old routine has stopped and before
    // the new one starts.
    _startScale = transform().localScale();
    _growth = StartRoutine(Growth(growthTarget, growthTime));
}

engine::Routine DeadTree::Growth(engine::Vector3 target, float growthTime) {
    float elapsed = 0;
    while (elapsed < growthTime) {
        elapsed += time().deltaTime();
        // The cap keeps a long last frame from overshooting the target.
        transform().SetLocalScale(engine::Lerp(_startScale, target, std::min(elapsed / growthTime, 1.0f)));
        PinGlow();
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, also when growthTime is 0 and the loop never runs.
    transform().SetLocalScale(target);
    PinGlow();
    if (auto* liquids = engine::Ask<LiquidQueries>()) liquids->RequestBoundsUpdate(0, false);
}

bool DeadTree::maxLeaves() const { return _treeBehavior && _treeBehavior->maxLeavesDrawn; }
bool DeadTree::glowing() const { return _treeBehavior && _treeBehavior->glowing; }
float DeadTree::glowAmount() const {
    const TreeGlow* glow = _treeBehavior ? _treeBehavior->glowComponent.get() : nullptr;
    return glow ? glow->glow() : 0.0f;
}
std::string DeadTree::puzzleID() const { return PuzzleIds::Of(sceneObject()); }

}  // namespace game
