#pragma once
// UIAnchor: keeps its object at a side or a corner of the screen, so a group of controls stays whole
// and at the screen's edge whatever the screen's shape. The place is the screen's side in the
// interface root's space (virtual pixels) plus `pixelOffset`; only the anchored axes are set (a Left
// anchor sets x, a Top anchor y, a corner both). Parents between the root and the anchor count as
// motion on top of that place: a panel sliding in carries its anchored children along.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class UIAnchorSide { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
inline std::span<const FieldEnumName> FieldEnumNames(UIAnchorSide) {
    static constexpr FieldEnumName names[] = {{"Left", 0},       {"Right", 1},      {"Top", 2},
                                              {"Bottom", 3},     {"TopLeft", 4},    {"TopRight", 5},
                                              {"BottomLeft", 6}, {"BottomRight", 7}};
    return names;
}

class UIAnchor : public Component {
public:
    UIAnchorSide side = UIAnchorSide::Left;
    Vector2 pixelOffset{0.0f};

    static void DescribeFields(Fields<UIAnchor> f) {
        f.add("side", &UIAnchor::side).add("pixelOffset", &UIAnchor::pixelOffset);
    }

    UIAnchor() = default;
    UIAnchor(const UIAnchor& other) = default;
    ~UIAnchor() override;

    void OnEnable() override;
    void OnDisable() override;

    // Moves the object to its place for the current screen (the UI system does this every layout).
    void Place();
};

}  // namespace engine
