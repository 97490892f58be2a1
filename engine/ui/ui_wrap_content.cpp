/*
 * Children get evenly spaced places once, and after that scrolling only shifts the strays by whole
 * loops. SortBasedOnScrollMovement fills the list that WrapContent works on, so a child added or
 * reordered later is not picked up until the sort runs again. The scroll view's onMove drives
 * WrapContent from the subscription until OnDisable.
 */
#include "engine/ui/ui_wrap_content.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_scroll_view.hpp"

namespace engine {

bool UIWrapContent::horizontal() const {
    UIScrollView* s = _scrollView.get();
    return !s || s->movement != UIScrollMovement::Vertical;
}

// The flag keeps the listener single, since both OnEnable and the sort come through here.
void UIWrapContent::Subscribe() {
    if (!_scrollView) _scrollView = Ref<UIScrollView>(GetComponentInParent<UIScrollView>(true));
    if (UIScrollView* s = _scrollView.get(); s && !_subscribed) {
        s->onMove.AddListener(Delegate<>(this, &UIWrapContent::WrapContent));
        _subscribed = true;
    }
}

void UIWrapContent::OnCreate() {
    // A copy lays out and listens for itself.
    _subscribed = false;
    _scrollView.reset();
    _children.clear();
}

void UIWrapContent::OnEnable() { Subscribe(); }

void UIWrapContent::OnStart() { SortBasedOnScrollMovement(); }
void UIWrapContent::OnDisable() {
    if (UIScrollView* s = _scrollView.get(); s && _subscribed) {
        s->onMove.RemoveListener(Delegate<>(this, &UIWrapContent::WrapContent));
    }
    _subscribed = false;
}

void UIWrapContent::SortBasedOnScrollMovement() {
    Subscribe();
    std::vector<Transform*> kids;
    for (Transform* c : transform().children()) {
        if (c->sceneObject().activeInHierarchy()) kids.push_back(c);
    }
    bool h = horizontal();
    // Row order is left to right, column order top down (larger y first); equal positions keep
    // their child order.
    std::stable_sort(kids.begin(), kids.end(), [h](Transform* a, Transform* b) {
        return h ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
    });
    _children.clear();
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector3 p = kids[i]->localPosition();
        // With itemSize 100 the third child lands at x = 200 in a row, or y = -200 in a column.
        float at = static_cast<float>(i) * static_cast<float>(itemSize);
        if (h) {
            p.x = at;
            p.y = 0.0f;
        } else {
            p.x = 0.0f;
            p.y = -at;
        }
        kids[i]->SetLocalPosition(p);
        _children.emplace_back(kids[i]);
    }
    WrapContent();
}

void UIWrapContent::WrapContent() {
    UIScrollView* s = _scrollView.get();
    UIPanel* panel = s ? s->panel() : nullptr;
    // A loop length of zero would keep the while loops below from ever ending.
    if (!panel || _children.empty() || itemSize <= 0) return;
    // Five children 100 apart make a loop of 500 and a reach of 250; with the middle at 300, a
    // child at 0 is 300 short and moves to 500.
    float loop = static_cast<float>(itemSize) * static_cast<float>(_children.size());
    float extents = loop * 0.5f;
    // Brought into this object's space, where the children's local positions are measured.
    Vector3 center = transform().InverseTransformPoint(panel->clipCenterWorld());
    bool h = horizontal();
    for (auto& ref : _children) {
        Transform* t = ref.get();
        if (!t) continue;
        Vector3 p = t->localPosition();
        float& along = h ? p.x : p.y;
        float mid = h ? center.x : center.y;
        float before = along;
        while (along - mid < -extents) along += loop;
        while (along - mid > extents) along -= loop;
        if (along != before) t->SetLocalPosition(p);
    }
}

}  // namespace engine
