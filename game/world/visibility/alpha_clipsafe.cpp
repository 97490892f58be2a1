/*
 * Fades scenery by its distance along the world z axis from the camera's near plane or from the
 * player. OnStart gathers the renderers that can be faded; OnFrame then measures the distance,
 * turns it into an alpha between the two limits and writes it to each of them. A frame without a
 * reference leaves the last alpha in place.
 */
#include "game/world/visibility/alpha_clipsafe.hpp"

#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/player.hpp"

namespace game {

void AlphaClipsafe::OnStart() {
    std::vector<engine::Ref<engine::Renderer>> found;
    for (auto* r : GetComponentsInChildren<engine::Renderer>()) found.emplace_back(r);
    for (auto& r : disabledRenderers) found.push_back(r);
    // The listed renderers have moved into `found`, so they are filtered like the ones under this
    // object.
    disabledRenderers.clear();
    auto ignored = [&](const engine::Ref<engine::Renderer>& r) {
        return std::find(ignoreRenderers.begin(), ignoreRenderers.end(), r) != ignoreRenderers.end();
    };
    int dropped = 0;
    for (auto& r : found) {
        // ApplyAlpha writes a colour to each kept renderer, so those without a material or a
        // "_Color" property are left out. Empty references are dropped here as well.
        const bool colour = r && r->sharedMaterial() && r->sharedMaterial()->HasProperty("_Color");
        if (colour && !ignored(r))
            _renderers.push_back(r);
        else
            ++dropped;
    }
    if (dropped > 0)
        engine::Log::Warning("AlphaClipsafe: " + std::to_string(dropped) +
                             " renderers without a colour property (or ignored) removed from the list on \"" +
                             sceneObject().name + "\"");
}

bool AlphaClipsafe::ReferenceDepth(float& depth) const {
    engine::Camera* camera = engine::Camera::main();
    // The main camera is required even when the depth comes from the player.
    if (!camera) return false;
    if (!basedOnPlayer) {
        depth = camera->transform().position().z + camera->nearClipPlane;
        return true;
    }
    Player* player = Player::instance.get();
    if (!player) return false;
    depth = player->transform().position().z;
    return true;
}

void AlphaClipsafe::OnFrame() {
    float reference = 0;
    if (!ReferenceDepth(reference)) return;
    _nearClipDistance = transform().position().z - reference;
    // Equal distances make the blend a step: at or nearer than the distance the scenery is at its
    // lowest alpha, beyond it at its highest (a division by zero would write no alpha at all).
    const float span = farDistance - nearDistance;
    _nearClipValue = span != 0 ? (_nearClipDistance - nearDistance) / span
                               : (_nearClipDistance > nearDistance ? 1.0f : 0.0f);
    const float t = std::clamp(_nearClipValue, 0.0f, 1.0f);
    // The limits are on a 0 to 255 scale. With distances 2 and 6, a distance of 3 gives 0.25;
    // limits 51 and 255 then give 0.2 + 0.8 * 0.25 = 0.4.
    _alpha = minAlpha / 255.0f + (maxAlpha / 255.0f - minAlpha / 255.0f) * t;
    ApplyAlpha();
}

void AlphaClipsafe::ApplyAlpha() {
    // Renderers destroyed since the last frame are removed first, because the loop uses each one
    // unchecked.
    std::erase_if(_renderers, [](const engine::Ref<engine::Renderer>& r) { return !r; });
    for (auto& r : _renderers) {
        auto material = r->material();
        // Starts from the current colour so that only the alpha changes.
        engine::Color c = material->color();
        c.a = _alpha;
        material->SetColor(c);
    }
}

}  // namespace game
