/*
 * Scales the alpha recorded at creation rather than the current one, so repeated calls do not
 * compound: from a start of 0.8, a percent of 0.5 gives 0.4 each time.
 */
#include "game/world/visibility/fog_level1.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void FogLevel1::OnCreate() {
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (_meshRenderer && _meshRenderer->sharedMaterial())
        _startingAlpha = _meshRenderer->sharedMaterial()->color().a;
}

void FogLevel1::ChangeAlpha(float percent) {
    if (!_meshRenderer || !_meshRenderer->sharedMaterial()) return;
    auto material = _meshRenderer->material();
    engine::Color c = material->GetColor("_Color");
    c.a = _startingAlpha * percent;
    material->SetColor("_Color", c);
}

}  // namespace game
