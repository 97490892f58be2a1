#pragma once
// UIWidget: the base of everything the toolkit draws (sprites, labels). A widget is a rectangle of
// `width` x `height` virtual pixels around its transform, placed by its pivot, with a depth inside
// its panel, a colour and an alpha. Its sides may be anchored to another rectangle (a parent widget,
// or the screen when the target has none) with pixel offsets. State and logic need no renderer; what
// a widget would draw is collected into the UI system's draw list each frame.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/color_target.hpp"
#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/refilled_list.hpp"

namespace engine {

class Transform;
class UIPanel;
class UISystem;
struct UIDrawItem;
// The frame's draw items, in order.
using UIDrawList = RefilledList<UIDrawItem>;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
inline std::span<const FieldEnumName> FieldEnumNames(UIPivot) {
    static constexpr FieldEnumName names[] = {{"TopLeft", 0},    {"Top", 1},    {"TopRight", 2},
                                              {"Left", 3},       {"Center", 4}, {"Right", 5},
                                              {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8}};
    return names;
}
// The pivot as a fraction of the rectangle, (0, 0) at the bottom left.
Vector2 PivotOffset(UIPivot pivot);

// One side of a widget tied to a target rectangle: side = lerp(target's min, target's max, relative)
// + absolute virtual pixels. A side without a target is free.
struct UIAnchorPoint {
    Ref<Transform> target;
    float relative = 0.0f;
    int absolute = 0;
    bool anchored() const { return static_cast<bool>(target); }
};

class UIWidget : public Component, public IColorTarget {
public:
    int depth = 0;
    UIPivot pivot = UIPivot::Center;
    int width = 100;
    int height = 100;
    UIAnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    static void DescribeFields(Fields<UIWidget> f) {
        f.add("depth", &UIWidget::depth)
            .add("pivot", &UIWidget::pivot)
            .add("width", &UIWidget::width, 0, 100000)
            .add("height", &UIWidget::height, 0, 100000)
            .add("color", &UIWidget::color, &UIWidget::SetColor);
    }

    UIWidget() = default;
    UIWidget(const UIWidget& other);
    ~UIWidget() override;

    void OnEnable() override;
    void OnDisable() override;

    // The tint; colour and alpha tweens drive it.
    Color color() const override { return _color; }
    void SetColor(const Color& c) override { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    // Alpha multiplied by the panels it lies in.
    float finalAlpha() const;
    // A widget counts as visible while enabled on an active object and not faded out.
    bool isVisible() const;

    // Ties all four sides to `target` with the given pixel offsets (relative 0 for left/bottom, 1 for
    // right/top).
    void SetAnchor(Transform* target, int left, int bottom, int right, int top);
    bool isAnchored() const;
    // Places the widget from its anchors now (the UI system also does this every frame).
    void UpdateAnchors();

    // The rectangle in the widget's own space (virtual pixels, around its pivot).
    Rect localRect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // The rectangle on screen, in pixels (origin bottom left).
    Rect screenRect() const;
    // Where a point of this widget's own space (x, y, 0) shows on screen; `toWorld` is the
    // transform's local-to-world matrix, passed in so a caller placing many points reads it once.
    Vector2 ScreenPoint(const Matrix4x4& toWorld, float x, float y) const;

    // The panel that holds this widget: the nearest enabled one on this object or above.
    UIPanel* panel() const;

    // The UI system this widget registered with (found on first use otherwise).
    UISystem& ui() const;

    // What this widget would draw this frame; the base draws nothing.
    virtual void Collect(UIDrawList& out) const;
    // Called by the UI system before anchors and hit testing, for widgets whose size follows content.
    virtual void UpdateContent() {}

    // Registration order with the UI system; breaks depth ties so the order is always the same.
    uint64_t serial() const { return _serial; }

private:
    friend class UISystem;
    uint64_t _serial = 0;  // registration order, for stable draw order
    mutable UISystem* _ui = nullptr;
    Color _color = Color::white();
};

// What one widget would draw: a sprite quad or a run of text, in screen pixels.
struct UIDrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    Rect rect;             // screen pixels, origin bottom left
    bool clipped = false;  // when set, only the part inside `clip` shows
    Rect clip;
    Color color;  // alpha includes the panels'
    int panelDepth = 0;
    int depth = 0;
    // sprites
    std::string atlas;
    std::string spriteName;
    std::string texture;  // the atlas texture's resource path
    Rect spriteRect;      // the sprite's pixels in that texture; empty for the whole texture
    float fillAmount = 1.0f;
    // When not empty, only this part of `rect` shows: a fan about its first point, in fractions of
    // `rect` (a radial fill).
    std::vector<Vector2> shape;
    // text
    std::string text;  // markup already applied
    int fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false;

    // Back to a fresh item, keeping the room its texts and shape had.
    void Reset();
};

}  // namespace engine
