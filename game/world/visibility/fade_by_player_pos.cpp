/*
 * Collects the renderers once at start, then on each late frame turns the player's depth offset
 * into a target alpha and steps the materials toward it. Settled ends the frame early when there
 * is nothing left to write, and the snap in StepMaterials is what lets its exact comparisons
 * succeed.
 */
#include "game/world/visibility/fade_by_player_pos.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

namespace {
constexpr float kSnap = 0.1f;
}

void FadeByPlayerPos::OnStart() {
    for (auto* r : GetComponentsInChildren<engine::Renderer>()) _renderers.emplace_back(r);
    for (auto& r : disabledRenderers)
        if (r) _renderers.push_back(r);
    disabledRenderers.clear();
    SaveGameManager& saves = SaveGameManager::instance();
    // Outside the expansion, or with no puzzle named, the component stays on; otherwise an
    // unfinished puzzle switches it off until Enable is called.
    if (!InExpansion() || requiredPuzzleCompletion.empty()) return;
    const auto& done = saves.skarrowData.completedPuzzles;
    if (std::find(done.begin(), done.end(), std::optional<std::string>(requiredPuzzleCompletion)) ==
        done.end())
        SetEnabled(false);
}

// Nothing to write once the aim, the last value written and the first material agree.
bool FadeByPlayerPos::Settled() const {
    // Needs a non-empty list, which OnLateFrame checks before calling.
    const auto& first = _renderers.front();
    return _targetAlpha == _lastAlpha && first && first->sharedMaterial() &&
           first->sharedMaterial()->color().a == _lastAlpha;
}

void FadeByPlayerPos::OnLateFrame() {
    Player* player = Player::instance.get();
    // With nothing to fade there is no first material to compare with.
    if (!player || _renderers.empty()) return;
    float d = player->transform().position().z - (transform().position().z + centerOffset);
    if (d < 0 && ignoreNegativeDelta) d = minOpaqueDistance;
    // With the defaults, 20 units away gives 20 / 40 = 0.5, 10 units gives 0.25 raised to 0.33,
    // and 60 gives 1.5 cut to 1.
    _targetAlpha = std::clamp(std::fabs(d / minOpaqueDistance), minAlpha, maxAlpha);
    if (Settled()) return;
    StepMaterials(time().deltaTime());
}

void FadeByPlayerPos::StepMaterials(float step) {
    for (auto& r : _renderers) {
        if (!r) continue;
        for (auto& material : r->materials()) {
            if (!material->HasProperty("_Color")) continue;
            engine::Color c = material->color();
            // Within kSnap the alpha lands exactly on the target: 0.45 aiming for 0.5 becomes 0.5
            // in one step.
            c.a = std::fabs(c.a - _targetAlpha) <= kSnap ? _targetAlpha
                                                         : engine::MoveTowards(c.a, _targetAlpha, step);
            material->SetColor(c);
            _lastAlpha = c.a;
        }
    }
}

}  // namespace game
