/*
 * Keeps one value between 0 and 1 and pushes it out to a foreground widget and a thumb. Input
 * flows from a touch through ValueAt, which turns a screen point into a value, to SetValue, which
 * cleans and snaps it, then to ForceUpdate, which shows it. The foreground's full size is captured
 * at the first update that finds one, and later sizes are computed from it.
 */
#include "engine/ui/ui_progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void UIProgressBar::OnCreate() {
    if (!backgroundWidget) backgroundWidget = Ref<UIWidget>(GetComponent<UIWidget>());
    ForceUpdate();
}

void UIProgressBar::SetValue(float v) {
    // The finite test comes first because std::clamp would pass a NaN through.
    v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps there are 4 intervals: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
        v = std::round(v * steps) / steps;
    }
    // Compared after snapping, so a drag within one step neither redraws nor runs `onChange`.
    if (v == _value) return;
    _value = v;
    ForceUpdate();
    onChange.Invoke();
}

void UIProgressBar::ForceUpdate() {
    // Only the thumb uses the mirrored value; the foreground always takes `_value` itself.
    float shown = inverted() ? 1.0f - _value : _value;
    if (UIWidget* fg = foregroundWidget.get()) {
        // Captured once, since the code below overwrites the size; reading it again would shrink
        // an already shrunken bar.
        if (!_sized) {
            // The foreground's size as built is its size at value 1.
            _fullWidth = fg->width;
            _fullHeight = fg->height;
            _sized = true;
        }
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type == UISpriteType::Filled) {
            sprite->fillAmount = _value;
            sprite->invert = inverted();
        } else if (horizontal()) {
            fg->width = static_cast<int>(std::lround(static_cast<float>(_fullWidth) * _value));
        } else {
            fg->height = static_cast<int>(std::lround(static_cast<float>(_fullHeight) * _value));
        }
    }
    Transform* th = thumb.get();
    UIWidget* bg = backgroundWidget.get();
    if (th && bg) {
        auto c = bg->worldCorners();  // bottom-left, top-left, top-right, bottom-right
        Vector3 from = horizontal() ? (c[0] + c[1]) * 0.5f : (c[0] + c[3]) * 0.5f;
        Vector3 to = horizontal() ? (c[2] + c[3]) * 0.5f : (c[1] + c[2]) * 0.5f;
        // A right-to-left bar at 0.25 puts the thumb 0.75 of the way from the left edge.
        Vector3 p = from + (to - from) * shown;
        // The thumb keeps its own depth instead of taking the track's.
        p.z = th->position().z;
        th->SetPosition(p);
    }
}

float UIProgressBar::ValueAt(Vector2 p) const {
    UIWidget* bg = backgroundWidget.get();
    if (!bg) return _value;
    Rect r = bg->screenRect();
    // A track without extent counts as position 0, which avoids dividing by zero.
    float t = horizontal() ? (r.width > 0 ? (p.x - r.xMin()) / r.width : 0.0f)
                           : (r.height > 0 ? (p.y - r.yMin()) / r.height : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    return inverted() ? 1.0f - t : t;
}

void UISlider::OnPress(bool pressed) {
    if (!pressed) return;
    if (auto* touch = UISystem::Of(world()).currentTouch()) SetValue(ValueAt(touch->position));
}

void UISlider::OnDrag(Vector2) {
    if (auto* touch = UISystem::Of(world()).currentTouch()) SetValue(ValueAt(touch->position));
}

void UIProgressBar::DescribeFields(Fields<UIProgressBar> f) {
    f.add("foregroundWidget", &UIProgressBar::foregroundWidget)
        .add("backgroundWidget", &UIProgressBar::backgroundWidget)
        .add("thumb", &UIProgressBar::thumb)
        .add("fillDirection", &UIProgressBar::fillDirection)
        .add("numberOfSteps", &UIProgressBar::numberOfSteps, 0, 100000)
        .add("onChange", &UIProgressBar::onChange);
}

}  // namespace engine
