/*
 * Builds the patch's quad and material once, at creation, from its fields and its placement.
 * Patches that name the same mask path share one render texture, made by whichever comes first.
 * Position and scale are read only then, so a patch moved later keeps its old window of the mask.
 */
#include "content/props/liquid_look.hpp"

#include <memory>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

// Ripples on water, or a few darker swirls in ink.
std::shared_ptr<engine::Texture2D> Ripples(const engine::Color& base, const engine::Color& line) {
    auto tex = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        // Each group of four columns shifts the line one row: it is on rows 0 and 8 for x 0 to 3,
        // and on 7 and 15 for x 4 to 7.
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, (y + x / 4) % 8 == 0 ? line : base);
    }
    tex->wrapMode = engine::TextureWrapMode::Repeat;
    tex->Apply();
    return tex;
}

}  // namespace

void LiquidLook::OnCreate() {
    auto* filter = sceneObject().Get<engine::MeshFilter>();
    auto* renderer = sceneObject().Get<engine::MeshRenderer>();
    if (!filter || !renderer) {
        engine::Log::Warning("LiquidLook on '" + sceneObject().name +
                             "' needs a MeshFilter and a MeshRenderer");
        return;
    }
    auto& resources = world().resources();
    // A texture of another kind under this path counts as missing, since only a render texture can
    // be painted by a camera.
    auto mask = std::dynamic_pointer_cast<engine::RenderTexture>(resources.Load<engine::Texture>(maskPath));
    if (!mask) {
        mask = std::make_shared<engine::RenderTexture>(maskPixels, maskPixels);
        resources.Register<engine::Texture>(maskPath, mask);
    }
    filter->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    // The patch lies flat, its local x and y across the ground's x and z.
    const engine::Vector3 at = transform().position();
    const engine::Vector3 size = transform().localScale();
    auto material = engine::Material::Create(shader);
    material->SetMainTexture(Ripples(baseColor, lineColor));
    // The ripple repeats once every two units, so a patch 8 units wide shows it four times.
    material->SetMainTextureScale({size.x / 2, size.y / 2});
    material->SetTexture("_Mask", mask);
    // The offset is the patch's low corner as a fraction of the mask, the scale its share of the
    // side. A patch 8 wide at x 10, with the mask starting at -16 and 32 across, gets offset
    // 0.6875 and scale 0.25.
    material->SetTextureOffset(
        "_Mask", {(at.x - size.x / 2 - maskMin.x) / maskSide, (at.z - size.y / 2 - maskMin.y) / maskSide});
    material->SetTextureScale("_Mask", {size.x / maskSide, size.y / maskSide});
    renderer->SetSharedMaterial(material);
}

}  // namespace content
