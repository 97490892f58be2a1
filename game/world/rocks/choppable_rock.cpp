/*
 * Setup decides whether the rock starts out hittable, and OnFrame runs the delayed turn to brown
 * that TurnBrown requests. Hits pass through the base class first and then update the cracks. In
 * the expansion, OnDeath stores the rock's id and OnCreate looks it up on the next visit.
 */
#include "game/world/rocks/choppable_rock.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/puzzle_id.hpp"
#include "game/world/rocks/rock_cracks.hpp"

namespace game {

std::string ChoppableRock::puzzleID() const { return PuzzleIds::Of(sceneObject()); }

void ChoppableRock::OnCreate() {
    // The id contains the world position, so a rock must break where it was created for this
    // lookup to match.
    if (PuzzleIds::InExpansion() && PuzzleIds::Completed(puzzleID())) world().Destroy(sceneObject());
    InteractableDestructable::OnCreate();
}

void ChoppableRock::Setup() {
    InteractableDestructable::Setup();
    for (const auto& animator : _animators) {
        if (!animator) continue;
        if (isGrey) {
            // A grey rock keeps its animators enabled, since they must play the grey look; an
            // ordinary rock's stay off until the first hit.
            animator->SetTrigger("Grey");
        } else {
            animator->SetEnabled(false);
        }
    }
    enableInteraction = !isGrey;
}

void ChoppableRock::OnFrame() {
    InteractableDestructable::OnFrame();
    if (!brownTrigger) return;
    // The turn comes on the frame after the delay runs out: with a delay of 1 and frames of 0.5
    // seconds, two frames count down and the third turns the rock.
    if (_brownDelay > 0) {
        _brownDelay -= time().deltaTime();
        return;
    }
    brownTrigger = false;
    if (!isGrey) return;
    enableInteraction = true;
    for (const auto& animator : _animators) {
        if (animator) animator->SetTrigger("Brown");
    }
}

bool ChoppableRock::TurnBrown(float delay) {
    if (!isGrey) return false;
    // Only files the request; OnFrame carries it out. Calling again while one is pending restarts
    // the delay.
    brownTrigger = true;
    _brownDelay = delay;
    return true;
}

void ChoppableRock::OnInteraction() {
    InteractableDestructable::OnInteraction();
    // The base reaction has already run, and the flag is still false on the first hit, which tells
    // ShowHit to wake the animators.
    RockCracks::ShowHit(_animators, !_animsActive, _hp, maxHealth);
    _animsActive = true;
}

void ChoppableRock::OnDeath() {
    InteractableDestructable::OnDeath();
    StartRoutine(RockCracks::SetDeadAtEndOfFrame(_animators));
    RockCracks::DisableColliders(*this);
    if (PuzzleIds::InExpansion()) PuzzleIds::Complete(puzzleID());
}

void ChoppableRock::Publish(const char* channel, const char* text) {
    if (Messenger::instance) {
        Messenger::instance->Publish(channel, Message(this, text));
    } else {
        engine::Log::Warning(std::string("No message bus for \"") + text + "\" on " + channel + " from " +
                             name());
    }
}

void ChoppableRock::DescribeFields(engine::Fields<ChoppableRock> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("isGrey", &ChoppableRock::isGrey);
}

}  // namespace game
