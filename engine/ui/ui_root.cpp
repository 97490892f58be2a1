/*
 * Turns the screen size into a virtual height and scales the root by 2 divided by that height, so
 * the virtual height always covers two world units. The scale is set on creation and on enabling;
 * after a later change of screen size or of the fit settings, UpdateScale has to be called again.
 */
#include "engine/ui/ui_root.hpp"

#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

UIRoot::~UIRoot() = default;

void UIRoot::OnCreate() { UpdateScale(); }
void UIRoot::OnEnable() {
    UISystem::Of(world()).Add(*this);
    UpdateScale();
}
void UIRoot::OnDisable() {
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

float UIRoot::activeHeight(Vector2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return static_cast<float>(manualHeight);
    float refW = static_cast<float>(manualWidth), refH = static_cast<float>(manualHeight);
    bool byWidth = fitWidth;
    if (fitWidth && fitHeight) {
        // Keep the whole reference area on screen: a narrower screen than the reference fits its width.
        byWidth = screen.x / screen.y < refW / refH;
    } else if (!fitWidth && !fitHeight) {
        return screen.y;  // one virtual pixel per screen pixel
    }
    // For a 1280 by 720 reference on a 1000 by 1000 screen, fitting the width gives a height of
    // 1280, fitting the height gives 720.
    return byWidth ? refW * screen.y / screen.x : refH;
}

float UIRoot::activeHeight() const { return activeHeight(UISystem::Of(world()).screenSize()); }

Rect UIRoot::screenRectLocal() const {
    Vector2 s = UISystem::Of(world()).screenSize();
    float h = activeHeight(s);
    float w = s.y > 0.0f ? h * s.x / s.y : h;
    return {-w * 0.5f, -h * 0.5f, w, h};
}

void UIRoot::UpdateScale() {
    float h = activeHeight();
    float scale = h > 0.0f ? 2.0f / h : 1.0f;
    Vector3 s(scale, scale, scale);
    // The transform is written only when the scale really changes.
    if (transform().localScale() != s) transform().SetLocalScale(s);
}

}  // namespace engine
