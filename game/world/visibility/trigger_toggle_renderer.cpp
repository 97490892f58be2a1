#include "game/world/visibility/trigger_toggle_renderer.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/delegate.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/player.hpp"
#include "game/core/tag_constants.hpp"
#include "game/world/visibility/toggled_nest.hpp"

namespace game {

void TriggerToggleRenderer::OnStart() {
    Toggle(!visibleOnEnter);
    if (Player* player = Player::instance.get()) {
        player->OnDeath.push_back(engine::Bind(this, &TriggerToggleRenderer::PlayerExit));
        _joinedDeath = true;
    }
}

void TriggerToggleRenderer::OnDestroy() {
    Player* player = Player::instance.get();
    if (!_joinedDeath || !player) return;
    auto& handlers = player->OnDeath;
    handlers.erase(
        std::remove(handlers.begin(), handlers.end(), engine::Bind(this, &TriggerToggleRenderer::PlayerExit)),
        handlers.end());
}

void TriggerToggleRenderer::Toggle(bool on) {
    _toggledOn = on;
    for (auto& nest : toggleNests) {
        if (!nest) continue;
        nest->sceneObject().SetActive(on);
        if (engine::SceneObject* hatched = nest->hatchedObject()) hatched->SetActive(on);
    }
    for (auto& r : toggleRenderers)
        if (r) r->SetEnabled(on);
    for (auto& a : toggleAnimators)
        if (a) a->SetEnabled(on);
    for (auto& o : toggleObjects)
        if (o) o->SetActive(on);
}

// Entering shows what visibleOnEnter shows, or hides the rest; leaving (or dying) undoes it. Each
// sets its state rather than flipping it, so an exit without an entry (a death outside, a volume
// the player started in) cannot leave the parts the wrong way round.
void TriggerToggleRenderer::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player)) return;
    if (visibleOnEnter != _toggledOn) Toggle(visibleOnEnter);
}

void TriggerToggleRenderer::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(TagConstants::Player)) PlayerExit();
}

void TriggerToggleRenderer::PlayerExit() {
    if (visibleOnEnter == _toggledOn) Toggle(!visibleOnEnter);
}

}  // namespace game
