#pragma once
// UIScrollView: lets the player drag the content of a clipping panel. It lives on the panel's
// object, moves that object and shifts the panel's clip offset the other way, so the content slides
// under a window that stays put. After a drag the content coasts and slows down on real time (menus
// run with time stopped). Children that should start a drag carry UIDragScrollView.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class UIPanel;

enum class UIScrollMovement { Horizontal, Vertical, Unrestricted };
inline std::span<const FieldEnumName> FieldEnumNames(UIScrollMovement) {
    static constexpr FieldEnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Unrestricted", 2}};
    return names;
}

class UIScrollView : public Component, public UIEventHandler {
public:
    UIScrollMovement movement = UIScrollMovement::Horizontal;
    bool momentum = true;
    float dampenStrength = 9.0f;  // how fast coasting slows down (per second)
    // Keeps the content (the panel's widgets) over the panel's window: whenever it is not held, content
    // dragged or coasted past an edge springs back, and content smaller than the window sits at its top
    // left. Off for scroll views that centre on a child, which may rest past an edge.
    bool restrictWithinPanel = false;
    EventList onDragStarted;
    EventList onDragFinished;  // at the end of every drag, before coasting
    EventList onMove;          // whenever the content moved

    static void DescribeFields(Fields<UIScrollView> f) {
        f.add("movement", &UIScrollView::movement)
            .add("momentum", &UIScrollView::momentum)
            .add("dampenStrength", &UIScrollView::dampenStrength, 0.0f, 1000.0f)
            .add("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
            .add("onDragStarted", &UIScrollView::onDragStarted)
            .add("onDragFinished", &UIScrollView::onDragFinished)
            .add("onMove", &UIScrollView::onMove);
    }

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vector2 delta) override { Drag(delta); }

    UIPanel* panel() const { return _panel.get(); }
    bool isDragging() const { return _pressed && _dragged; }
    // Content velocity in the parent's space (virtual pixels per second).
    Vector3 velocity() const { return _velocity; }
    // How far the content will still coast, in the parent's space.
    Vector3 remainingCoast() const;

    void Press(bool pressed);
    // Drags by a screen delta (pixels).
    void Drag(Vector2 screenDelta);
    // Moves the content by `delta` in the parent's space.
    void MoveRelative(const Vector3& delta);
    // Springs the panel's object to a local position over real time, then runs `onArrived`.
    void SpringTo(const Vector3& localPosition, float strength, Delegate<> onArrived = {});
    bool springing() const { return _springing; }
    void StopMotion();
    // How far the content must move (in the parent's space) to sit over the window; zero when it does.
    Vector3 ConstrainOffset() const;

private:
    Vector3 Constrain(Vector3 v) const;

    Ref<UIPanel> _panel;
    bool _pressed = false;
    bool _dragged = false;
    Vector3 _velocity{0.0f};
    bool _springing = false;
    Vector3 _springTarget{0.0f};
    float _springStrength = 8.0f;
    Delegate<> _springArrived;
};

// Forwards presses and drags on a child (a swatch, a list item) to the scroll view above it.
class UIDragScrollView : public Component, public UIEventHandler {
public:
    Ref<UIScrollView> scrollView;  // when not set, the nearest one above this object

    static void DescribeFields(Fields<UIDragScrollView> f) {
        f.add("scrollView", &UIDragScrollView::scrollView);
    }

    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace engine
