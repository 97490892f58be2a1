/*
 * Reads spriteName a single time, at creation, so changing the name afterwards does not change the
 * picture shown.
 */
#include "game/fx/blocks/assign_sprite.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/assets/asset_loader.hpp"

namespace game {

void AssignSprite::OnCreate() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
        renderer->sprite = AssetLoader::Load<engine::Sprite>(world(), "Art/" + spriteName);
}

}  // namespace game
