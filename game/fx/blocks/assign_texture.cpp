/*
 * Picks a picture name from the override or the material and puts the loaded texture on the
 * renderer's material, once, at creation.
 */
#include "game/fx/blocks/assign_texture.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/assets/asset_loader.hpp"

namespace game {

namespace {
// A material copy carries this suffix after its original's name.
std::string WithoutInstanceSuffix(std::string name) {
    constexpr std::string_view kSuffix = " (Instance)";
    // Searches again from the start after each erase, so repeated suffixes all go: "Brick
    // (Instance) (Instance)" ends as "Brick".
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix))
        name.erase(at, kSuffix.size());
    return name;
}
}  // namespace

void AssignTexture::OnCreate() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    auto material = renderer->material();
    const std::string name =
        textureNameOverride.empty() ? WithoutInstanceSuffix(material->name) : textureNameOverride;
    material->SetMainTexture(AssetLoader::Load<engine::Texture>(world(), "Art/" + name));
}

}  // namespace game
