#include "engine/ui/ui_sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"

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

void UISprite::Collect(std::vector<UIDrawItem>& out) const {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == UISpriteType::Filled && fill <= 0.0f) return;
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Sprite;
    item.rect = screenRect();
    item.color = color();
    if (UIAtlas* a = atlas.get()) {
        item.atlas = a->sceneObject().name;
        item.texture = a->texture;
        if (const UIAtlas::Sprite* s = a->GetSprite(spriteName)) item.spriteRect = s->rect;
    }
    item.spriteName = spriteName;
    item.fillAmount = type == UISpriteType::Filled ? fill : 1.0f;
    // Straight fills show as a shorter rectangle; radial ones keep the rectangle and the amount.
    if (type == UISpriteType::Filled && fillDirection == UIFillDirection::Horizontal) {
        float w = item.rect.width * fill;
        if (invert) item.rect.x += item.rect.width - w;
        item.rect.width = w;
    } else if (type == UISpriteType::Filled && fillDirection == UIFillDirection::Vertical) {
        float h = item.rect.height * fill;
        if (invert) item.rect.y += item.rect.height - h;
        item.rect.height = h;
    }
    out.push_back(std::move(item));
}

}  // namespace engine
