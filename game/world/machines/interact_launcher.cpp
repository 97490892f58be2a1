/*
 * Gathers the scene's drill carts and the closest launcher track piece once at start, then uses
 * those stored references on each powered press. A press sets a move trigger on carts near the
 * track piece, and the carts do the rest. The base class handles the interaction in every case,
 * powered or not.
 */
#include "game/world/machines/interact_launcher.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/track_piece.hpp"

namespace game {

void InteractLauncher::DescribeFields(engine::Fields<InteractLauncher> f) {
    PoweredInteractable::DescribeFields(f);
    f.add("pressState", &InteractLauncher::pressState);
    f.add("isControlPanel", &InteractLauncher::isControlPanel);
}

void InteractLauncher::OnStart() {
    PoweredInteractable::OnStart();
    _anim = GetComponentInChildren<engine::Animator>();
    // Emptied first so that a second run would not list carts twice. Carts created after this
    // point are not in the list.
    _drillCarts.clear();
    for (DrillCart* cart : world().FindObjectsOfType<DrillCart>()) _drillCarts.emplace_back(cart);
    const engine::Vector3 here = transform().position();
    TrackPiece* nearest = nullptr;
    float best = 0;
    for (TrackPiece* piece : world().FindObjectsOfType<TrackPiece>()) {
        if (piece->trackType != TrackType::Launcher) continue;
        const float d = engine::Distance(piece->center(), here);
        // The first launcher piece is taken whatever its distance, so the initial 0 in best is
        // never compared. After that only a strictly nearer one wins: distances 8, 3, 3 select the
        // second piece. There is no maximum range.
        if (!nearest || d < best) {
            nearest = piece;
            best = d;
        }
    }
    track = nearest;
}

void InteractLauncher::OnInteraction() {
    if (powered) {
        if (!_anim) _anim = GetComponentInChildren<engine::Animator>();
        if (_anim) _anim->SetTrigger(pressState);
        if (!isControlPanel) LaunchCarts();
        _damage = 0;
    }
    PoweredInteractable::OnInteraction();
    // Done after the base handler so that this assignment has the last word on enableInteraction.
    // It does not depend on power.
    if (_lastToolInteracted == ToolType::Key && !singleInteraction) enableInteraction = true;
}

void InteractLauncher::LaunchCarts() {
    if (!track) {
        engine::Log::Warning("Launcher " + name() + " has no launch track; no cart starts");
        return;
    }
    const engine::Vector3 launch = track->center();
    for (const auto& cart : _drillCarts) {
        // Measured from the track piece, not from the button, and a cart at exactly kCartDistance
        // stays put. The reference is tested because a cart may be gone since start.
        if (cart && engine::Distance(cart->transform().position(), launch) < kCartDistance) {
            cart->moveTrigger = true;
            engine::Log::Info(name() + (cart->stuck ? " pressed; stuck: " : " launched ") + cart->name());
        }
    }
}

}  // namespace game
