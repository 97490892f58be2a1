#pragma once
// CastleGate: a gate that opens for the right tool and, refused, shows its hint bubble.
#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class Animator;
}

namespace game {

class SpeechBubble;

class CastleGate : public InteractableObject {
public:
    engine::Ref<SpeechBubble> hintSpeechBubble;  // optional

    void OnCreate() override;
    void OnInteraction() override;
    void OnColorMismatch() override;

    static void RegisterEntryPoints(engine::EntryPoints<CastleGate> e) {
        InteractableObject::RegisterEntryPoints(e);
    }
    static void DescribeFields(engine::Fields<CastleGate> f);

private:
    engine::Ref<engine::Animator> _animator;  // on the gate's own object
};

}  // namespace game
