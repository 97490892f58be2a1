#pragma once
// UIProgressBar: a value from 0 to 1 shown by a foreground widget (a filled sprite's fill amount, or
// else the foreground's width or height) and an optional thumb. `numberOfSteps` above 1 snaps the
// value to that many evenly spaced stops. A change of the value runs `onChange`.
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

enum class UIFillDir { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline std::span<const FieldEnumName> FieldEnumNames(UIFillDir) {
    static constexpr FieldEnumName names[] = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
    return names;
}

class UIProgressBar : public Component {
public:
    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;  // the track; when not set, the widget on this object
    Ref<Transform> thumb;
    UIFillDir fillDirection = UIFillDir::LeftToRight;
    int numberOfSteps = 0;
    EventList onChange;

    static void DescribeFields(Fields<UIProgressBar> f);

    void OnCreate() override;

    float value() const { return _value; }
    void SetValue(float value);
    // Shows the current value on the widgets.
    void ForceUpdate();

    static void RegisterEntryPoints(EntryPoints<UIProgressBar> e) {
        e.add("SetValue", &UIProgressBar::SetValue);
    }

protected:
    // The value at a screen point along the track.
    float ValueAt(Vector2 screenPoint) const;
    bool horizontal() const {
        return fillDirection == UIFillDir::LeftToRight || fillDirection == UIFillDir::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == UIFillDir::RightToLeft || fillDirection == UIFillDir::TopToBottom;
    }

private:
    float _value = 1.0f;
    int _fullWidth = 0, _fullHeight = 0;
    bool _sized = false;
};

// UISlider: a progress bar the player drags; a press on its track jumps there. Needs a UIHitBox.
class UISlider : public UIProgressBar, public UIEventHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace engine
