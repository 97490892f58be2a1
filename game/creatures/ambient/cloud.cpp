/*
 * Fades the renderers on the object and its children toward a target that SetFadeProgress sets and
 * OnFrame approaches at fadeSpeed per second.
 */
#include "game/creatures/ambient/cloud.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"

namespace game {

void Cloud::DescribeFields(engine::Fields<Cloud> f) { f.add("fadeSpeed", &Cloud::fadeSpeed, 0.0f, 100.0f); }

void Cloud::SetFadeProgress(float p) { _fadeTarget = std::clamp(p, 0.0f, 1.0f); }

void Cloud::OnStart() {
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r->sharedMaterial()) continue;
        // A renderer without a material enters neither list, so index i means the same renderer in
        // both.
        _renderers.emplace_back(r);
        _alphas.push_back(r->sharedMaterial()->color().a);
    }
}

void Cloud::OnFrame() {
    if (_fade == _fadeTarget) return;
    const float step = fadeSpeed * time().deltaTime();
    // min and max stop exactly on the target, which lets the equality test above end the work.
    _fade = _fade < _fadeTarget ? std::min(_fade + step, _fadeTarget) : std::max(_fade - step, _fadeTarget);
    ApplyFade();
}

void Cloud::ApplyFade() {
    for (size_t i = 0; i < _renderers.size(); ++i) {
        engine::Renderer* r = _renderers[i].get();
        if (!r) continue;
        engine::Color c = r->material()->color();
        c.a = _alphas[i] * (1 - _fade);
        r->material()->SetColor(c);
    }
}

}  // namespace game
