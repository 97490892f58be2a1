/*
 * Works out widget rectangles and carries them between local, world and screen space. Pivot, width
 * and height give a local rectangle, the transform's matrix takes its corners to world space, and
 * the UI system maps them to pixels. Anchors run the other way: a target's rectangle is brought
 * into the space of the widget's parent, where its sides set size and position. Both directions
 * rely on the same pivot fractions, so an anchored side lands where the local rectangle later puts
 * it.
 */
#include "engine/ui/ui_widget.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

Vector2 PivotOffset(UIPivot pivot) {
    switch (pivot) {
        case UIPivot::TopLeft:
            return {0.0f, 1.0f};
        case UIPivot::Top:
            return {0.5f, 1.0f};
        case UIPivot::TopRight:
            return {1.0f, 1.0f};
        case UIPivot::Left:
            return {0.0f, 0.5f};
        case UIPivot::Center:
            return {0.5f, 0.5f};
        case UIPivot::Right:
            return {1.0f, 0.5f};
        case UIPivot::BottomLeft:
            return {0.0f, 0.0f};
        case UIPivot::Bottom:
            return {0.5f, 0.0f};
        case UIPivot::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enumerators, which then counts as Center.
    return {0.5f, 0.5f};
}

// The serial and the cached system pointer stay at their defaults, so a copy registers on its own
// and looks up the system of its own world. Anchors are copied with their targets.
UIWidget::UIWidget(const UIWidget& other)
    : Component(other),
      depth(other.depth),
      pivot(other.pivot),
      width(other.width),
      height(other.height),
      leftAnchor(other.leftAnchor),
      rightAnchor(other.rightAnchor),
      bottomAnchor(other.bottomAnchor),
      topAnchor(other.topAnchor),
      _color(other._color) {}

UIWidget::~UIWidget() = default;

void UIWidget::OnEnable() { ui().Add(*this); }

UISystem& UIWidget::ui() const {
    if (!_ui) _ui = &UISystem::Of(world());
    return *_ui;
}

void UIWidget::OnDisable() {
    // Looks the system up instead of calling ui(), which could create one or return a cached
    // pointer; when the world has none, there is nothing to leave.
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

UIPanel* UIWidget::panel() const { return ui().PanelOf(sceneObject()); }

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    // Without an enabled panel above, the widget's own alpha counts alone; 0.5 under a panel at
    // 0.5 gives 0.25.
    return _color.a * (p ? p->finalAlpha() : 1.0f);
}

bool UIWidget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

// Offsets are added, so insetting by 10 on every side takes 10, 10, -10, -10. A null target frees
// all four sides. Nothing moves until UpdateAnchors runs.
void UIWidget::SetAnchor(Transform* target, int left, int bottom, int right, int top) {
    leftAnchor = {Ref<Transform>(target), 0.0f, left};
    bottomAnchor = {Ref<Transform>(target), 0.0f, bottom};
    rightAnchor = {Ref<Transform>(target), 1.0f, right};
    topAnchor = {Ref<Transform>(target), 1.0f, top};
}

bool UIWidget::isAnchored() const {
    return leftAnchor.anchored() || rightAnchor.anchored() || bottomAnchor.anchored() || topAnchor.anchored();
}

namespace {
// The target's rectangle in `space` (a transform's local space, or world space when null).
Rect TargetRect(const Transform& target, const Transform* space, const UISystem& ui) {
    Vector3 world[4];
    if (auto* w = target.sceneObject().Get<UIWidget>()) {
        auto c = w->worldCorners();
        for (size_t i = 0; i < 4; ++i) world[i] = c[i];
    } else {
        // A target without a widget (a root or any plain object) stands for the whole screen.
        Vector2 s = ui.screenSize();
        world[0] = ui.ScreenToWorld({0.0f, 0.0f});
        world[1] = ui.ScreenToWorld({0.0f, s.y});
        world[2] = ui.ScreenToWorld({s.x, s.y});
        world[3] = ui.ScreenToWorld({s.x, 0.0f});
    }
    // The target may be rotated relative to `space`, so the result is the axis-aligned box around
    // its four corners.
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    for (auto& p : world) {
        Vector3 l = space ? space->InverseTransformPoint(p) : p;
        xmin = std::min(xmin, l.x);
        xmax = std::max(xmax, l.x);
        ymin = std::min(ymin, l.y);
        ymax = std::max(ymax, l.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

// With a target side from 0 to 200, relative 1 and absolute -10 give 190.
float Side(const UIAnchorPoint& a, float mn, float mx) { return mn + (mx - mn) * a.relative + a.absolute; }
}  // namespace

// Each axis is solved alone: two anchored sides set size and position, one side moves the widget
// at its current size, none leaves the axis as it is. Targets are read as they stand, so a target
// that is itself anchored must be placed first to be followed in the same pass. The sums count
// width and height in the parent's units, taking the widget's own scale as 1.
void UIWidget::UpdateAnchors() {
    if (!isAnchored()) return;
    const UISystem& ui = this->ui();
    const Transform* space = transform().parent();
    Vector2 piv = PivotOffset(pivot);
    Vector3 pos = transform().localPosition();
    auto sideOf = [&](const UIAnchorPoint& a, bool horizontal) {
        Rect r = TargetRect(*a.target, space, ui);
        return horizontal ? Side(a, r.xMin(), r.xMax()) : Side(a, r.yMin(), r.yMax());
    };
    if (leftAnchor.anchored() && rightAnchor.anchored()) {
        float l = sideOf(leftAnchor, true), r = sideOf(rightAnchor, true);
        // Sides at -50 and 150.4 give width 200, and a centred pivot puts x at 50. Rounding leaves
        // the left side exact and lets the right one shift by up to half a unit; crossed sides
        // give width 0.
        width = std::max(0, static_cast<int>(std::lround(r - l)));
        pos.x = l + piv.x * static_cast<float>(width);
    } else if (leftAnchor.anchored()) {
        pos.x = sideOf(leftAnchor, true) + piv.x * static_cast<float>(width);
    } else if (rightAnchor.anchored()) {
        pos.x = sideOf(rightAnchor, true) - (1.0f - piv.x) * static_cast<float>(width);
    }
    if (bottomAnchor.anchored() && topAnchor.anchored()) {
        float b = sideOf(bottomAnchor, false), t = sideOf(topAnchor, false);
        height = std::max(0, static_cast<int>(std::lround(t - b)));
        pos.y = b + piv.y * static_cast<float>(height);
    } else if (bottomAnchor.anchored()) {
        pos.y = sideOf(bottomAnchor, false) + piv.y * static_cast<float>(height);
    } else if (topAnchor.anchored()) {
        pos.y = sideOf(topAnchor, false) - (1.0f - piv.y) * static_cast<float>(height);
    }
    // Skips the write when the anchors give the same place, leaving a settled transform untouched.
    if (pos != transform().localPosition()) transform().SetLocalPosition(pos);
}

Rect UIWidget::localRect() const {
    Vector2 piv = PivotOffset(pivot);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // A 100 x 40 widget with a TopLeft pivot spans x 0 to 100 and y -40 to 0.
    return {-piv.x * w, -piv.y * h, w, h};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    Rect r = localRect();
    const Matrix4x4& m = transform().localToWorldMatrix();
    // A corner lies in the widget's plane (z 0, w 1): two columns and the translation are enough.
    auto at = [&m](float x, float y) { return Vector3(m[0]) * x + Vector3(m[1]) * y + Vector3(m[3]); };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

Vector2 UIWidget::ScreenPoint(const Matrix4x4& m, float x, float y) const {
    const UISystem& ui = this->ui();
    // Every widget places points here every frame; without a world canvas a screen point is the
    // world point scaled, its place worked out in two dimensions.
    if (!ui.flat()) return ui.WorldToScreen(Vector3(m * Vector4(x, y, 0.0f, 1.0f)), transform());
    // The flat mapping reads only x and y, so z can be passed as 0.
    return ui.WorldToScreen(Vector3(Vector2(m[0]) * x + Vector2(m[1]) * y + Vector2(m[3]), 0.0f));
}

Rect UIWidget::screenRect() const {
    const Rect r = localRect();
    const Matrix4x4& m = transform().localToWorldMatrix();
    // All four corners are needed because rotation can make any of them the outermost; a square
    // turned 45 degrees gets a box about 1.41 times as wide.
    const Vector2 c[4] = {ScreenPoint(m, r.xMin(), r.yMin()), ScreenPoint(m, r.xMin(), r.yMax()),
                          ScreenPoint(m, r.xMax(), r.yMax()), ScreenPoint(m, r.xMax(), r.yMin())};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void UIWidget::Collect(UIDrawList&) const {}

void UIDrawItem::Reset() {
    // Field by field, every frame for every item: the texts and the shape are emptied, keeping
    // their room. A field added to the item needs its line here.
    kind = Kind::Sprite;
    rect = Rect();
    clipped = false;
    clip = Rect();
    color = Color();
    panelDepth = 0;
    depth = 0;
    atlas.clear();
    spriteName.clear();
    texture.clear();
    spriteRect = Rect();
    fillAmount = 1.0f;
    shape.clear();
    text.clear();
    fontSize = 0;
    // Without this, a label's underline could pass to the next widget that fills the same item.
    bold = italic = underline = strikethrough = false;
}

}  // namespace engine
