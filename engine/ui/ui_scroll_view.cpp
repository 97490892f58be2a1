/*
 * Moves a panel's object under a fixed clip window, driven by drags, by a spring or by leftover
 * velocity. Every movement ends in MoveRelative, which shifts the object and the clip offset
 * together and reports it. OnFrame picks one source per frame: a running spring first, then
 * nothing while held, then a spring back into bounds, then coasting. Positions and velocity are in
 * the parent's space, so screen deltas are converted before use.
 */
#include "engine/ui/ui_scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_widget.hpp"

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
    // At velocity 900 and strength 9, 100 units remain.
    return _velocity / dampenStrength;  // the integral of an exponentially decaying speed
}

Vector3 UIScrollView::ConstrainOffset() const {
    UIPanel* p = _panel.get();
    if (!p) return Vector3(0.0f);
    bool any = false;
    Rect content;
    for (UIWidget* w : GetComponentsInChildren<UIWidget>()) {
        // Widgets that belong to another panel, such as a nested one, do not count as content.
        if (w->panel() != p) continue;
        const Rect r = w->screenRect();
        content =
            any ? Rect::MinMaxRect(std::min(content.xMin(), r.xMin()), std::min(content.yMin(), r.yMin()),
                                   std::max(content.xMax(), r.xMax()), std::max(content.yMax(), r.yMax()))
                : r;
        any = true;
    }
    if (!any) return Vector3(0.0f);
    const Rect window = p->clipScreenRect();
    // Screen pixels the content must move along one axis: a smaller one to the window's start (left,
    // or top when `fromTop`), a larger one until no gap shows at either end.
    auto along = [](float cMin, float cMax, float wMin, float wMax, bool fromTop) {
        // Content at 0 to 100 in a window at 20 to 220 fits, so it moves by 20 to the left edge.
        // Larger content at -400 to 200 in a window at 0 to 300 leaves a gap at the end and moves
        // by 100.
        if (cMax - cMin <= wMax - wMin) return fromTop ? wMax - cMax : wMin - cMin;
        if (cMin > wMin) return wMin - cMin;
        if (cMax < wMax) return wMax - cMax;
        return 0.0f;
    };
    const Vector2 screen(along(content.xMin(), content.xMax(), window.xMin(), window.xMax(), false),
                         along(content.yMin(), content.yMax(), window.yMin(), window.yMax(), true));
    // Offsets under half a pixel count as in place, so rounding does not keep starting new
    // springs.
    if (std::abs(screen.x) < 0.5f && std::abs(screen.y) < 0.5f) return Vector3(0.0f);
    const Vector3 worldDelta(screen / UISystem::Of(world()).pixelsPerUnit(), 0.0f);
    Transform* parent = transform().parent();
    return Constrain(parent ? parent->InverseTransformVector(worldDelta) : worldDelta);
}

void UIScrollView::StopMotion() {
    _velocity = Vector3(0.0f);
    // A spring stopped here never runs its arrival callback; the next SpringTo replaces it.
    _springing = false;
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        _pressed = true;
        _dragged = false;
        // Touching the content catches it, whether it was coasting or springing.
        StopMotion();
        return;
    }
    // A release without a matching press is ignored, so `onDragFinished` runs only after a drag
    // that began here.
    if (!_pressed) return;
    _pressed = false;
    if (!momentum) _velocity = Vector3(0.0f);
    // `_pressed` is already cleared but the velocity is still set, so a handler can read
    // remainingCoast() and start a spring of its own.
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
    // Half old and half new velocity smooths out uneven touch input: from rest, 10 units in 0.02 s
    // is 500 per second and gives 250. Tiny frame times are skipped because the division would
    // blow up.
    if (dt > 1e-4f) _velocity = _velocity * 0.5f + (local / dt) * 0.5f;
    MoveRelative(local);
}

void UIScrollView::MoveRelative(const Vector3& delta) {
    Vector3 d = Constrain(delta);
    if (d == Vector3(0.0f)) return;
    transform().SetLocalPosition(transform().localPosition() + d);
    if (UIPanel* p = _panel.get()) {
        Vector3 s = transform().localScale();
        // The clip offset is in the panel's own space, hence the division by scale: at scale 2,
        // moving by 10 shifts the offset by 5. Without this the window would travel with the
        // content.
        p->clipOffset -= Vector2(s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f);
    }
    onMove.Invoke();
}

void UIScrollView::SpringTo(const Vector3& localPosition, float strength, Delegate<> onArrived) {
    // Coasting ends here, so it cannot resume once the spring arrives.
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
        // The exponential makes the approach independent of frame rate: at strength 13 and 0.1 s
        // it covers about 73% of the remaining distance.
        Vector3 next = pos + (_springTarget - pos) * (1.0f - std::exp(-_springStrength * dt));
        // The approach alone would only creep closer, so the last half unit is taken in one step.
        if (Distance(next, _springTarget) < 0.5f) next = _springTarget;
        MoveRelative(next - pos);
        if (next == _springTarget) {
            _springing = false;
            // The callback is taken out and the state cleared before the call, so a handler can
            // start another spring without having it wiped afterwards.
            Delegate<> done = _springArrived;
            _springArrived = {};
            if (done) done();
        }
        return;
    }
    if (_pressed) return;
    if (restrictWithinPanel) {
        // Checked before coasting, so content past an edge springs back at once instead of using
        // up its velocity.
        const Vector3 back = ConstrainOffset();
        if (back != Vector3(0.0f)) {
            SpringTo(transform().localPosition() + back, 13.0f);
            return;
        }
    }
    if (!momentum) return;
    if (Magnitude(_velocity) < 1.0f) {
        _velocity = Vector3(0.0f);
        return;
    }
    Vector3 v = _velocity;
    // From 900 at strength 9, 0.1 s leaves about 366 and moves the content by (900 - 366) / 9,
    // about 59 units.
    _velocity *= std::exp(-dampenStrength * dt);
    // Moving by the exact integral keeps the distance coasted independent of the frame rate.
    MoveRelative((v - _velocity) / dampenStrength);
}

void UIDragScrollView::OnCreate() {
    if (!scrollView) scrollView = Ref<UIScrollView>(GetComponentInParent<UIScrollView>(true));
}

void UIDragScrollView::OnPress(bool pressed) {
    // A disabled or inactive scroll view receives neither presses nor drags.
    if (UIScrollView* s = scrollView.get(); s && s->isActiveAndEnabled()) s->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* s = scrollView.get(); s && s->isActiveAndEnabled()) s->Drag(delta);
}

}  // namespace engine
