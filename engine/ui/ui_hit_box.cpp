/*
 * Keeps a touch area registered with the UI system while enabled, and works out its screen
 * rectangle and the widget whose depth orders it. Both start from ownWidget, a cached lookup of
 * the widget on the same object.
 */
#include "engine/ui/ui_hit_box.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

// Copies the settings only: the serial and the cached widget start from their defaults, so a copy
// looks up the widget on its own object.
UIHitBox::UIHitBox(const UIHitBox& other)
    : Component(other), center(other.center), size(other.size), autoResize(other.autoResize) {}

UIHitBox::~UIHitBox() = default;

void UIHitBox::OnEnable() { UISystem::Of(world()).Add(*this); }
void UIHitBox::OnDisable() {
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

Rect UIHitBox::screenRect() const {
    if (autoResize) {
        if (auto* w = ownWidget()) return w->screenRect();
    }
    const UISystem& ui = UISystem::Of(world());
    Vector2 h = size * 0.5f;
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    // All four corners are projected, since on a rotated object any of them can be the extreme
    // one; the result is the upright rectangle around them.
    for (Vector2 c : {Vector2(-h.x, -h.y), Vector2(-h.x, h.y), Vector2(h.x, h.y), Vector2(h.x, -h.y)}) {
        Vector2 s =
            ui.WorldToScreen(transform().TransformPoint({center.x + c.x, center.y + c.y, 0.0f}), transform());
        xmin = std::min(xmin, s.x);
        xmax = std::max(xmax, s.x);
        ymin = std::min(ymin, s.y);
        ymax = std::max(ymax, s.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

UIWidget* UIHitBox::ownWidget() const {
    const size_t components = sceneObject().components().size();
    UIWidget* w = _own.get();
    // The SIZE_MAX start value forces the first lookup. A widget that was found and has since gone
    // also forces one, even if the component count is the same.
    if (components != _ownComponents || (_hadOwn && !w)) {
        w = GetComponent<UIWidget>();
        _own = Ref<UIWidget>(w);
        _hadOwn = w != nullptr;
        _ownComponents = components;
    }
    return w;
}

UIWidget* UIHitBox::orderingWidget() const {
    if (auto* w = ownWidget()) return w;
    UIWidget* best = nullptr;
    for (UIWidget* w : GetComponentsInChildren<UIWidget>()) {
        // On equal depths the first one found stays.
        if (!best || w->depth > best->depth) best = w;
    }
    return best;
}

}  // namespace engine
