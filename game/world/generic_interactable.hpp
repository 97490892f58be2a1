#pragma once
// GenericInteractable: an object that reacts to world drawings (a rain cloud, an egg, a leaf) rather
// than to taps, by one instruction per drawing kind set in the content: an animator action on a
// target and a list of the content's calls. The last drawing that asked is kept, whether or not it
// was handled. Rain and eggs ask on every physics step they overlap it; the instructions keep no
// state, so each ask runs its instruction again.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"
#include "game/drawn_items/drawing_reactive.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class GenericInteractable;

// The reaction to one drawing kind.
struct InteractionInstruction {
    bool enabled = false;
    AnimatorInstructionInfo animatorInfo;
    engine::EventList callMethods;

    // The animator action on the target (the reacting object itself when none is set but a
    // parameter is named), then the calls; nothing while not enabled.
    void Execute(GenericInteractable& sender) const;

    static void DescribeFields(engine::RecordFields<InteractionInstruction> f) {
        f.add("enabled", &InteractionInstruction::enabled)
            .add("animatorInfo", &InteractionInstruction::animatorInfo)
            .add("callMethods", &InteractionInstruction::callMethods);
    }
};

class GenericInteractable : public engine::Component, public DrawingReactive {
public:
    static void DescribeFields(engine::Fields<GenericInteractable> f);

    // One per drawing kind but the friend, which never gets a reaction.
    InteractionInstruction Stickman, Leaf, Wire, Egg, Rain, Ice, Pickaxe, Sword, Key;
    engine::Ref<engine::SceneObject> lastInteractionSender;

    bool Interact(DrawingType type, engine::SceneObject* sender) override;

    // The instruction of `type`; null for the friend and for values outside the kinds.
    const InteractionInstruction* InstructionFor(DrawingType type) const;
};

}  // namespace game
