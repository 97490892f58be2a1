#pragma once
// UISprite: a picture from an atlas by sprite name, tinted by the widget's colour. A filled sprite
// shows only `fillAmount` of itself (progress bars, cooldown fills). UIAtlas: the named pictures
// of one texture, as content builds or loads them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

class UIAtlas : public Component {
public:
    struct Sprite {
        std::string name;
        Rect rect;             // pixels inside the texture
        Vector4 border{0.0f};  // left, bottom, right, top: the parts a sliced sprite keeps unscaled

        static void DescribeFields(RecordFields<Sprite> f) {
            f.add("name", &Sprite::name).add("rect", &Sprite::rect).add("border", &Sprite::border);
        }
    };
    std::string texture;  // resource path of the texture
    std::vector<Sprite> sprites;

    static void DescribeFields(Fields<UIAtlas> f) {
        f.add("texture", &UIAtlas::texture).add("sprites", &UIAtlas::sprites);
    }

    const Sprite* GetSprite(std::string_view name) const;
};

enum class UISpriteType { Simple, Sliced, Tiled, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
inline std::span<const FieldEnumName> FieldEnumNames(UISpriteType) {
    static constexpr FieldEnumName names[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
    return names;
}
inline std::span<const FieldEnumName> FieldEnumNames(UIFillDirection) {
    static constexpr FieldEnumName names[] = {
        {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};
    return names;
}

class UISprite : public UIWidget {
public:
    Ref<UIAtlas> atlas;
    std::string spriteName;
    UISpriteType type = UISpriteType::Simple;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invert = false;  // fill from the other end

    static void DescribeFields(Fields<UISprite> f) {
        UIWidget::DescribeFields(f);
        f.add("atlas", &UISprite::atlas)
            .add("spriteName", &UISprite::spriteName)
            .add("spriteType", &UISprite::type)
            .add("fillDirection", &UISprite::fillDirection)
            .add("fillAmount", &UISprite::fillAmount, 0.0f, 1.0f)
            .add("invert", &UISprite::invert);
    }

    // True when the atlas holds a sprite of `spriteName`.
    bool spriteExists() const;
    // Sets the size to the sprite's own size in the atlas.
    void MakePixelPerfect();

    void Collect(UIDrawList& out) const override;
};

}  // namespace engine
