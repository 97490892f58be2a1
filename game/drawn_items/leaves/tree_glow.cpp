/*
 * Eases a light's scale up to a requested size and asks for the liquids to be read again once it
 * is there. Grow sets the target and OnFrame advances it through GrowStep, which clears
 * targetScale at the end, so an empty target means no growth is pending. A carried glow also
 * compares its position with _lastPos each frame and may leave a stripped copy that finishes
 * growing on its own.
 */
#include "game/drawn_items/leaves/tree_glow.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace game {

void TreeGlow::DescribeFields(engine::Fields<TreeGlow> f) {
    f.add("removeInkWhileMoving", &TreeGlow::removeInkWhileMoving);
    f.add("forceCacheUpdate", &TreeGlow::forceCacheUpdate).add("scaleMod", &TreeGlow::scaleMod);
}

void TreeGlow::OnCreate() {
    _lastPos = transform().position();
    _collider = GetComponent<engine::Collider>();
}

void TreeGlow::Grow(float scale) {
    _glow = scale;
    sceneObject().SetActive(true);
    _originalScale = transform().localScale();
    targetScale = engine::Vector3(scale, scale, 1) * scaleMod;
    growCounter = 0;
    // Only the x scale sets the time: growing from 1 to 5 takes (5 - 1) * 0.25 = 1 second.
    growTime = (targetScale->x - _originalScale.x) * kSecondsPerUnit;
}

void TreeGlow::OnFrame() {
    if (targetScale) GrowStep();
    if (removeInkWhileMoving && engine::Distance(transform().position(), _lastPos) > _moveDelta) {
        // Moved on even when no ink is found here, so the next look comes only after another
        // _moveDelta of travel.
        _lastPos = transform().position();
        LeaveCopyOverInk();
    }
}

void TreeGlow::GrowStep() {
    if (growCounter <= growTime) {
        growCounter += time().deltaTime();
        // No growth time at all (a target the size it already is) lands on the target at once.
        const float t = growTime > 0 ? growCounter / growTime : 1.0f;
        transform().SetLocalScale(engine::Lerp(_originalScale, *targetScale, t));
        return;
    }
    // Reached on the frame after the counter passes growTime, so the last scale is already set
    // when the re-read is requested.
    targetScale.reset();
    if (auto* liquids = engine::Ask<LiquidQueries>()) {
        liquids->RequestBoundsUpdate(0, removeInkWhileMoving || forceCacheUpdate);
    }
}

void TreeGlow::LeaveCopyOverInk() {
    Liquids* liquids = Liquids::instance.get();
    if (!liquids) return;
    const float radius = (_collider ? _collider->bounds().extents.x : 0) + 1;
    if (!liquids->IsInkRadius(transform().position(), radius, kInkTolerance, false)) return;

    // The copy stays where the ink was and only keeps the light: no ink zone, no body.
    engine::SceneObject& copy =
        world().Instantiate(sceneObject(), transform().position(), transform().rotation());
    if (auto* ink = copy.GetInChildren<InkDestroy>(true)) world().DestroyImmediate(ink);
    if (auto* collider = copy.Get<engine::Collider>()) world().DestroyImmediate(collider);
    if (auto* body = copy.Get<engine::Rigidbody>()) world().DestroyImmediate(body);
    if (TreeGlow* glow = copy.Get<TreeGlow>()) {
        // Keeps the copy from leaving copies of its own. That flag also forced the re-read in
        // GrowStep, so forceCacheUpdate takes over that part.
        glow->removeInkWhileMoving = false;
        glow->forceCacheUpdate = true;
        // With a start of 1 and a present scale of 3, the copy begins at 2 and has half the growth
        // time to reach full size.
        const engine::Vector3 halfway = (_originalScale + transform().localScale()) * 0.5f;
        glow->transform().SetLocalScale(halfway);
        glow->_originalScale = halfway;
        glow->growTime = growTime * 0.5f;
        glow->growCounter = 0;
        glow->targetScale = transform().lossyScale();
    }
    if (auto* queries = engine::Ask<LiquidQueries>()) queries->RequestBoundsUpdate(0, true);
}

}  // namespace game
