#pragma once
// A tap target on a townsperson through which the player hands the held tool over, or takes the
// townsperson's: whoever holds a tool gives it to the other, facing each other's hands.
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

class NPC;
class SpeechBubble;
class SpeechBubbleAnimation;

class InteractableNPC : public InteractableObject {
public:
    // Declared for the content; not read.
    engine::Ref<SpeechBubbleAnimation> _currentSpeech;
    engine::Ref<SpeechBubble> _currentSpeechBubble;
    bool equipTogglesWalk = false;
    engine::Vector3 targetVectorNormal{0.0f};
    engine::Vector3 _vectorToTarget{0.0f};

    // When created: the base set-up, then the townsperson on the object or its parents.
    void OnCreate() override;
    // A scared townsperson takes no hits at all.
    void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) override;
    // Hands the tool over instead of the base reaction.
    void OnInteraction() override;

    NPC* npc() const { return _parent.get(); }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<InteractableNPC> f);

private:
    engine::Ref<NPC> _parent;
};

}  // namespace game
