#include "engine/ui/ui_sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_sprite_shapes.hpp"

namespace engine {

const UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view name) const {
    for (const Sprite& s : sprites) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool UISprite::spriteExists() const {
    UIAtlas* a = atlas.get();
    return a && a->GetSprite(spriteName) != nullptr;
}

void UISprite::MakePixelPerfect() {
    UIAtlas* a = atlas.get();
    const UIAtlas::Sprite* s = a ? a->GetSprite(spriteName) : nullptr;
    if (!s) return;
    width = static_cast<int>(std::lround(s->rect.width));
    height = static_cast<int>(std::lround(s->rect.height));
}

void UISprite::Collect(UIDrawList& out) const {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == UISpriteType::Filled && fill <= 0.0f) return;
    // Made in its place in the list; the paths that draw something else take it out again.
    UIDrawItem& item = out.Add();
    item.kind = UIDrawItem::Kind::Sprite;
    item.rect = screenRect();
    item.color = color();
    const UIAtlas::Sprite* sprite = nullptr;
    if (UIAtlas* a = atlas.get()) {
        item.atlas = a->sceneObject().name;
        item.texture = a->texture;
        sprite = a->GetSprite(spriteName);
        if (sprite) item.spriteRect = sprite->rect;
    }
    item.spriteName = spriteName;
    item.fillAmount = type == UISpriteType::Filled ? fill : 1.0f;
    // Screen pixels per pixel of the sprite, as the widget is sized in virtual pixels.
    const float scale = width > 0 ? item.rect.width / static_cast<float>(width) : 1.0f;
    const bool bordered = sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 ||
                                     sprite->border.w > 0);
    if ((type == UISpriteType::Sliced && bordered) || (type == UISpriteType::Tiled && sprite)) {
        const auto pieces = type == UISpriteType::Sliced
                                ? SlicedPieces(item.rect, sprite->rect, sprite->border, scale)
                                : TiledPieces(item.rect, sprite->rect, scale);
        // The whole item becomes the first piece and the others copies of it, each into an item
        // the list keeps, so no text is built anew.
        const size_t whole = out.size() - 1;
        for (size_t i = 1; i < pieces.size(); ++i) {
            UIDrawItem& part = out.Add();
            part = out[whole];
            part.rect = pieces[i].rect;
            part.spriteRect = pieces[i].source;
        }
        if (pieces.empty()) {
            out.RemoveLast();
        } else {
            out[whole].rect = pieces[0].rect;
            out[whole].spriteRect = pieces[0].source;
        }
        return;
    }
    // Straight fills show as a shorter rectangle; radial ones as the part of the rectangle uncovered.
    if (type == UISpriteType::Filled && fillDirection == UIFillDirection::Horizontal) {
        float w = item.rect.width * fill;
        float cut = item.rect.width - w;
        if (invert) item.rect.x += cut;
        if (item.spriteRect.width > 0) {
            const float sw = item.spriteRect.width * fill;
            if (invert) item.spriteRect.x += item.spriteRect.width - sw;
            item.spriteRect.width = sw;
        }
        item.rect.width = w;
    } else if (type == UISpriteType::Filled && fillDirection == UIFillDirection::Vertical) {
        float h = item.rect.height * fill;
        if (invert) item.rect.y += item.rect.height - h;
        if (item.spriteRect.height > 0) {
            const float sh = item.spriteRect.height * fill;
            if (invert) item.spriteRect.y += item.spriteRect.height - sh;
            item.spriteRect.height = sh;
        }
        item.rect.height = h;
    } else if (type == UISpriteType::Filled && fill < 1.0f) {
        const int degrees = fillDirection == UIFillDirection::Radial90    ? 90
                            : fillDirection == UIFillDirection::Radial180 ? 180
                                                                          : 360;
        item.shape = RadialFillShape(degrees, fill, invert);
        if (item.shape.empty()) out.RemoveLast();
    }
}

}  // namespace engine
