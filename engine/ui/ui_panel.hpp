#pragma once
// UIPanel: a group of widgets drawn together. Its depth orders it among panels, its alpha fades every
// widget inside it, and with clipping on, only the part of its widgets inside its clip region shows
// and takes touches. Scroll views move the panel and shift `clipOffset` the other way, so the content
// moves while the visible window stays put.
#include "engine/anim/color_target.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class UIClipping { None, SoftClip, ConstrainButDontClip };
inline std::span<const FieldEnumName> FieldEnumNames(UIClipping) {
    static constexpr FieldEnumName names[] = {{"None", 0}, {"SoftClip", 1}, {"ConstrainButDontClip", 2}};
    return names;
}

class UIPanel : public Component, public IColorTarget {
public:
    float alpha = 1.0f;
    int depth = 0;
    UIClipping clipping = UIClipping::None;
    // Centre (x, y) and size (z, w) of the clip region, in the panel's own space (virtual pixels).
    Vector4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    Vector2 clipOffset{0.0f};
    Vector2 clipSoftness{4.0f, 4.0f};

    static void DescribeFields(Fields<UIPanel> f) {
        f.add("alpha", &UIPanel::alpha, 0.0f, 1.0f)
            .add("depth", &UIPanel::depth)
            .add("clipping", &UIPanel::clipping)
            .add("baseClipRegion", &UIPanel::baseClipRegion)
            .add("clipOffset", &UIPanel::clipOffset)
            .add("clipSoftness", &UIPanel::clipSoftness);
    }

    UIPanel() = default;
    UIPanel(const UIPanel& other);
    ~UIPanel() override;

    void OnEnable() override;
    void OnDisable() override;

    // Alpha tweens fade a panel through its colour: white with the panel's alpha.
    Color color() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
    void SetColor(const Color& c) override { alpha = c.a; }

    // Alpha multiplied by the panels above this one.
    float finalAlpha() const;
    // The panel above this one, if any.
    UIPanel* parentPanel() const;
    bool clips() const { return clipping == UIClipping::SoftClip; }
    // The clip region's centre in world space.
    Vector3 clipCenterWorld() const;
    // The clip region on screen (pixels), of this panel alone.
    Rect clipScreenRect() const;
    // The region on screen where this panel's widgets may show: its own clip region (when it clips)
    // intersected with those of the clipping panels above it; `any` is false when nothing clips.
    Rect visibleScreenRect(bool& any) const;

    // Registration order with the UI system; breaks depth ties so the order is always the same.
    uint64_t serial() const { return _serial; }

private:
    friend class UISystem;
    uint64_t _serial = 0;
};

}  // namespace engine
