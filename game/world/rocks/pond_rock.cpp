/*
 * Death runs the base part first, then messages the fisherman and the cutscene while a delayed
 * routine animates the piece.
 */
#include "game/world/rocks/pond_rock.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger_constants.hpp"

namespace game {

void PondRock::OnDeath() {
    ChoppableRock::OnDeath();
    Publish(MessengerConstants::KeyFisherman, MessengerConstants::MessageToggleOffSpeechAnim);
    // Started by name, so the text must match the entry in RegisterEntryPoints.
    Call("ShowPuzzlePiece");
    Publish(MessengerConstants::KeyCutscene, "FishermanPuzzle");
}

engine::Routine PondRock::ShowPuzzlePiece() {
    co_await engine::Seconds(kFloatDelay);
    if (!piece) co_return;
    if (auto* animator = piece->GetInChildren<engine::Animator>(true)) animator->SetTrigger("Float");
}

}  // namespace game
