/*
 * Opens the gate on an interaction and shows a speech bubble hint on a colour mismatch, in both
 * cases on top of what InteractableObject does.
 */
#include "game/world/doors/castle_gate.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/speech/speech_bubble.hpp"

namespace game {

void CastleGate::OnCreate() {
    _animator = GetComponent<engine::Animator>();
    InteractableObject::OnCreate();
}

void CastleGate::OnInteraction() {
    if (_animator) _animator->Play("Open");
    // Switched off with or without an animator, so this collider stops blocking even when no
    // opening plays.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    InteractableObject::OnInteraction();
}

void CastleGate::OnColorMismatch() {
    InteractableObject::OnColorMismatch();
    if (!hintSpeechBubble) return;
    // Set before the bubble starts, so that it already holds for this showing.
    hintSpeechBubble->hideOnComplete = true;
    hintSpeechBubble->ShowAnimation(0, "");
}

void CastleGate::DescribeFields(engine::Fields<CastleGate> f) {
    InteractableObject::DescribeFields(f);
    f.add("interactableColor", &CastleGate::interactableColor);
    f.add("hintSpeechBubble", &CastleGate::hintSpeechBubble);
}

}  // namespace game
