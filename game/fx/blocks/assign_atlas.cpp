/*
 * Looks for an interface sprite beside itself once, at creation; with none there, no atlas is
 * loaded at all.
 */
#include "game/fx/blocks/assign_atlas.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/assets/asset_loader.hpp"

namespace game {

void AssignAtlas::OnCreate() {
    if (auto* sprite = GetComponent<engine::UISprite>())
        sprite->atlas = AssetLoader::LoadComponent<engine::UIAtlas>(world(), "Atlases/" + atlasName);
}

}  // namespace game
