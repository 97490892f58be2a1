#pragma once
// UIHitBox: the touch area of an interface object (not a physics collider). With `autoResize` it
// follows the rectangle of the widget on the same object; otherwise `center` and `size` are in the
// object's own space (virtual pixels). The topmost hit box under a touch takes it.
#include <cstddef>
#include <cstdint>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class UIWidget;

class UIHitBox : public Component {
public:
    Vector2 center{0.0f};
    Vector2 size{100.0f, 100.0f};
    bool autoResize = true;

    static void DescribeFields(Fields<UIHitBox> f) {
        f.add("center", &UIHitBox::center)
            .add("size", &UIHitBox::size)
            .add("autoResize", &UIHitBox::autoResize);
    }

    UIHitBox() = default;
    UIHitBox(const UIHitBox& other);
    ~UIHitBox() override;

    void OnEnable() override;
    void OnDisable() override;

    // The area on screen, in pixels.
    Rect screenRect() const;
    // The widget whose depth orders this box: the one on the same object, else the deepest-drawn
    // one below it; null when there is none.
    UIWidget* orderingWidget() const;

    // Registration order with the UI system; breaks depth ties so the order is always the same.
    uint64_t serial() const { return _serial; }

private:
    friend class UISystem;
    // The widget on the same object, looked up again only when the object's components change: hit
    // tests ask for it for every box on every touch.
    UIWidget* ownWidget() const;

    uint64_t _serial = 0;
    mutable Ref<UIWidget> _own;
    mutable bool _hadOwn = false;
    mutable size_t _ownComponents = SIZE_MAX;
};

}  // namespace engine
