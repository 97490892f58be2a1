/*
 * Places an object at a side or corner of the screen rectangle given by the UIRoot found through
 * its parents. Enabling registers the anchor with the UI system and places it at once, without
 * waiting for a layout; disabling removes it.
 */
#include "engine/ui/ui_anchor.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

UIAnchor::~UIAnchor() = default;

void UIAnchor::OnEnable() {
    UISystem::Of(world()).Add(*this);
    Place();
}

void UIAnchor::OnDisable() {
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

void UIAnchor::Place() {
    const UIRoot* root = GetComponentInParent<UIRoot>();
    if (!root) return;
    Rect screen = root->screenRectLocal();
    Vector3 at = transform().localPosition();
    const bool left =
        side == UIAnchorSide::Left || side == UIAnchorSide::TopLeft || side == UIAnchorSide::BottomLeft;
    const bool right =
        side == UIAnchorSide::Right || side == UIAnchorSide::TopRight || side == UIAnchorSide::BottomRight;
    const bool top =
        side == UIAnchorSide::Top || side == UIAnchorSide::TopLeft || side == UIAnchorSide::TopRight;
    const bool bottom =
        side == UIAnchorSide::Bottom || side == UIAnchorSide::BottomLeft || side == UIAnchorSide::BottomRight;
    // On a screen from x -640 to 640, an offset of 20 gives -620 for Left but 660 for Right, so
    // Right and Top need negative offsets to move inward.
    if (left) at.x = screen.xMin() + pixelOffset.x;
    if (right) at.x = screen.xMax() + pixelOffset.x;
    if (top) at.y = screen.yMax() + pixelOffset.y;
    if (bottom) at.y = screen.yMin() + pixelOffset.y;
    // Skips the write when nothing moved.
    if (at != transform().localPosition()) transform().SetLocalPosition(at);
}

}  // namespace engine
