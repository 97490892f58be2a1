#pragma once
// UIRoot: the top of a screen-space interface. Under it, positions and sizes are virtual pixels of the
// reference resolution with the origin at the screen's centre. The root scales itself so that the
// screen spans world y from -1 to 1 (the aspect ratio decides the x range); which reference side is
// kept whole on other screens follows `fitWidth` and `fitHeight`.
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace engine {

class UIRoot : public Component {
public:
    int manualWidth = 1280;
    int manualHeight = 720;
    bool fitWidth = false;
    bool fitHeight = true;

    static void DescribeFields(Fields<UIRoot> f) {
        f.add("manualWidth", &UIRoot::manualWidth, 1, 100000)
            .add("manualHeight", &UIRoot::manualHeight, 1, 100000)
            .add("fitWidth", &UIRoot::fitWidth)
            .add("fitHeight", &UIRoot::fitHeight);
    }

    UIRoot() = default;
    UIRoot(const UIRoot& other) = default;
    ~UIRoot() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The height of the screen in virtual pixels for the given screen size.
    float activeHeight(Vector2 screenSize) const;
    float activeHeight() const;
    // The screen as a rectangle in the root's space (virtual pixels, centred on the origin).
    Rect screenRectLocal() const;
    // Sets the root's scale for the current screen size.
    void UpdateScale();
};

}  // namespace engine
