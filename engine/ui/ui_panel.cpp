/*
 * Works out how a panel fades and clips by walking up the chain of enclosing panels: alphas
 * multiply along it, and the clip regions of those that clip are intersected on screen. Each
 * region goes from panel space through the transform to world space and then to pixels. Nothing is
 * cached, so a change to a parent shows at the next call.
 */
#include "engine/ui/ui_panel.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// `_serial` is left out, so a copy starts at 0 instead of sharing the original's place in the
// registration order.
UIPanel::UIPanel(const UIPanel& other)
    : Component(other),
      alpha(other.alpha),
      depth(other.depth),
      clipping(other.clipping),
      baseClipRegion(other.baseClipRegion),
      clipOffset(other.clipOffset),
      clipSoftness(other.clipSoftness) {}

UIPanel::~UIPanel() = default;

void UIPanel::OnEnable() { UISystem::Of(world()).Add(*this); }
void UIPanel::OnDisable() {
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

UIPanel* UIPanel::parentPanel() const {
    // Starting at the parent keeps this panel out of its own search; otherwise the loops over
    // parentPanel() would never end.
    Transform* p = transform().parent();
    return p ? p->sceneObject().GetInParent<UIPanel>() : nullptr;
}

float UIPanel::finalAlpha() const {
    float a = alpha;
    for (UIPanel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
    return a;
}

Vector3 UIPanel::clipCenterWorld() const {
    return transform().TransformPoint(
        {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, 0.0f});
}

Rect UIPanel::clipScreenRect() const {
    const UISystem& ui = UISystem::Of(world());
    float cx = baseClipRegion.x + clipOffset.x, cy = baseClipRegion.y + clipOffset.y;
    float hw = baseClipRegion.z * 0.5f, hh = baseClipRegion.w * 0.5f;
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    // All four corners are projected because a rotated panel's extremes can lie at any of them;
    // the result is their bounding box.
    for (Vector2 corner : {Vector2(-hw, -hh), Vector2(-hw, hh), Vector2(hw, hh), Vector2(hw, -hh)}) {
        Vector2 s =
            ui.WorldToScreen(transform().TransformPoint({cx + corner.x, cy + corner.y, 0.0f}), transform());
        xmin = std::min(xmin, s.x);
        xmax = std::max(xmax, s.x);
        ymin = std::min(ymin, s.y);
        ymax = std::max(ymax, s.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

Rect UIPanel::visibleScreenRect(bool& any) const {
    any = false;
    Rect r;
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->clips()) continue;
        Rect c = p->clipScreenRect();
        if (!any) {
            r = c;
            any = true;
        } else {
            r = Rect::MinMaxRect(std::max(r.xMin(), c.xMin()), std::max(r.yMin(), c.yMin()),
                                 std::min(r.xMax(), c.xMax()), std::min(r.yMax(), c.yMax()));
            // Regions that do not overlap give a negative size: x ranges 0 to 100 and 150 to 200
            // meet as 150 to 100, width -50, which becomes 0.
            if (r.width < 0) r.width = 0;
            if (r.height < 0) r.height = 0;
        }
    }
    return r;
}

}  // namespace engine
