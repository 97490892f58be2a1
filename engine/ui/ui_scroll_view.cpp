#include "engine/ui/ui_scroll_view.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void UIScrollView::OnCreate() {
    _panel = Ref<UIPanel>(GetComponent<UIPanel>());
    // A copy of a scroll view in motion starts at rest.
    _pressed = _dragged = false;
    StopMotion();
    _springArrived = {};
}

void UIScrollView::OnDisable() { StopMotion(); }

Vector3 UIScrollView::Constrain(Vector3 v) const {
    v.z = 0.0f;
    if (movement == UIScrollMovement::Horizontal) v.y = 0.0f;
    if (movement == UIScrollMovement::Vertical) v.x = 0.0f;
    return v;
}

Vector3 UIScrollView::remainingCoast() const {
    if (!momentum || dampenStrength <= 0.0f) return Vector3(0.0f);
    return _velocity / dampenStrength;  // the integral of an exponentially decaying speed
}

void UIScrollView::StopMotion() {
    _velocity = Vector3(0.0f);
    _springing = false;
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        _pressed = true;
        _dragged = false;
        StopMotion();
        return;
    }
    if (!_pressed) return;
    _pressed = false;
    if (!momentum) _velocity = Vector3(0.0f);
    if (_dragged) onDragFinished.Invoke();
    _dragged = false;
}

void UIScrollView::Drag(Vector2 screenDelta) {
    if (!_pressed) return;
    UISystem& ui = UISystem::Of(world());
    Vector3 worldDelta(screenDelta / ui.pixelsPerUnit(), 0.0f);
    Transform* parent = transform().parent();
    Vector3 local = Constrain(parent ? parent->InverseTransformVector(worldDelta) : worldDelta);
    if (!_dragged) {
        _dragged = true;
        onDragStarted.Invoke();
    }
    float dt = time().unscaledDeltaTime();
    if (dt > 1e-4f) _velocity = _velocity * 0.5f + (local / dt) * 0.5f;
    MoveRelative(local);
}

void UIScrollView::MoveRelative(const Vector3& delta) {
    Vector3 d = Constrain(delta);
    if (d == Vector3(0.0f)) return;
    transform().SetLocalPosition(transform().localPosition() + d);
    if (UIPanel* p = _panel.get()) {
        Vector3 s = transform().localScale();
        p->clipOffset -= Vector2(s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f);
    }
    onMove.Invoke();
}

void UIScrollView::SpringTo(const Vector3& localPosition, float strength, Delegate<> onArrived) {
    _velocity = Vector3(0.0f);
    _springTarget = localPosition;
    _springStrength = strength;
    _springArrived = std::move(onArrived);
    _springing = true;
}

void UIScrollView::OnFrame() {
    float dt = time().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (_springing) {
        Vector3 pos = transform().localPosition();
        Vector3 next = pos + (_springTarget - pos) * (1.0f - std::exp(-_springStrength * dt));
        if (Distance(next, _springTarget) < 0.5f) next = _springTarget;
        MoveRelative(next - pos);
        if (next == _springTarget) {
            _springing = false;
            Delegate<> done = _springArrived;
            _springArrived = {};
            if (done) done();
        }
        return;
    }
    if (_pressed || !momentum) return;
    if (Magnitude(_velocity) < 1.0f) {
        _velocity = Vector3(0.0f);
        return;
    }
    Vector3 v = _velocity;
    _velocity *= std::exp(-dampenStrength * dt);
    // Moving by the exact integral keeps the distance coasted independent of the frame rate.
    MoveRelative((v - _velocity) / dampenStrength);
}

void UIDragScrollView::OnCreate() {
    if (!scrollView) scrollView = Ref<UIScrollView>(GetComponentInParent<UIScrollView>(true));
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* s = scrollView.get(); s && s->isActiveAndEnabled()) s->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* s = scrollView.get(); s && s->isActiveAndEnabled()) s->Drag(delta);
}

}  // namespace engine
