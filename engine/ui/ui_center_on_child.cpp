#include "engine/ui/ui_center_on_child.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_scroll_view.hpp"

namespace engine {

void UICenterOnChild::Subscribe() {
    if (!_scrollView) _scrollView = Ref<UIScrollView>(GetComponentInParent<UIScrollView>(true));
    if (UIScrollView* s = _scrollView.get())
        s->onDragFinished.AddListener(Delegate<>(this, &UICenterOnChild::Recenter));
}

void UICenterOnChild::OnCreate() {
    // A copy starts afresh and finds the scroll view above where it was put.
    _started = false;
    _scrollView.reset();
}

void UICenterOnChild::OnEnable() {
    Subscribe();
    if (_started) Recenter();
}

void UICenterOnChild::OnStart() {
    _started = true;
    Recenter();
}

void UICenterOnChild::OnDisable() {
    if (UIScrollView* s = _scrollView.get())
        s->onDragFinished.RemoveListener(Delegate<>(this, &UICenterOnChild::Recenter));
}

void UICenterOnChild::Recenter() {
    UIScrollView* s = _scrollView.get();
    UIPanel* panel = s ? s->panel() : nullptr;
    if (!panel) return;
    // The content point that will rest in the middle: the middle minus what is still to coast.
    Vector3 center = panel->clipCenterWorld();
    Transform* parent = s->transform().parent();
    Vector3 coast = s->remainingCoast();
    Vector3 pick = center - (parent ? parent->TransformVector(coast) : coast);
    Transform* best = nullptr;
    float bestDist = 0.0f;
    for (Transform* child : transform().children()) {
        if (!child->sceneObject().activeInHierarchy()) continue;
        float d = SqrMagnitude(child->position() - pick);
        if (!best || d < bestDist) {
            best = child;
            bestDist = d;
        }
    }
    CenterOn(best);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIScrollView* s = _scrollView.get();
    UIPanel* panel = s ? s->panel() : nullptr;
    if (!target || !panel) return;
    Transform& pt = panel->transform();
    Vector3 offset =
        pt.InverseTransformPoint(target->position()) - pt.InverseTransformPoint(panel->clipCenterWorld());
    // The offset is in the panel's own space; the scroll view moves the panel in its parent's space.
    Vector3 scale = pt.localScale();
    Vector3 local = pt.localRotation() * (offset * scale);
    if (s->movement == UIScrollMovement::Horizontal) local.y = 0.0f;
    if (s->movement == UIScrollMovement::Vertical) local.x = 0.0f;
    local.z = 0.0f;
    s->SpringTo(pt.localPosition() - local, springStrength, Delegate<>(this, &UICenterOnChild::Arrived));
    _centered = Ref<SceneObject>(&target->sceneObject());
    onCenter.Invoke(&target->sceneObject());
}

}  // namespace engine
