/*
 * Maps a drawing's kind to one of the object's instructions and runs it. Interact notes the
 * sender, looks the instruction up through InstructionFor and hands it to Execute, which drives
 * the animators first and the content's calls second. The result tells the caller whether an
 * enabled instruction was found, not whether it had any effect.
 */
#include "game/world/generic_interactable.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void InteractionInstruction::Execute(GenericInteractable& sender) const {
    // Interact has tested this already; the check here covers direct callers.
    if (!enabled) return;
    const AnimatorInstructionInfo& info = animatorInfo;
    engine::SceneObject* target = info.target.get();
    // With no target, a parameter named "Shake" would go to the reacting object's own animators.
    // With neither target nor name the animator part is skipped and only the calls run.
    if (!target && !info.animVarName.empty()) target = &sender.sceneObject();
    if (target) {
        const std::vector<engine::Animator*> animators = target->GetAllInChildren<engine::Animator>();
        if (animators.empty()) engine::Log::Info("anim is null.");
        // Each animator found gets the same action, not just the first.
        for (engine::Animator* anim : animators) {
            switch (info.type) {
                case AnimatorCutsceneAction::Int:
                    anim->SetInteger(info.animVarName, info.animInt);
                    break;
                case AnimatorCutsceneAction::Float:
                    anim->SetFloat(info.animVarName, info.animFloat);
                    break;
                case AnimatorCutsceneAction::Bool:
                    anim->SetBool(info.animVarName, info.animBool);
                    break;
                // A clip is driven as a trigger of that name too: the content's controllers start
                // their clips from triggers.
                default:
                    anim->SetTrigger(info.animVarName);
                    break;
            }
        }
    }
    // Listeners added in code count as well, so an empty list from the content does not by itself
    // prevent the call.
    if (!callMethods.calls.empty() || callMethods.listenerCount() > 0) callMethods.Invoke();
}

void GenericInteractable::DescribeFields(engine::Fields<GenericInteractable> f) {
    f.add("Stickman", &GenericInteractable::Stickman);
    f.add("Leaf", &GenericInteractable::Leaf);
    f.add("Wire", &GenericInteractable::Wire);
    f.add("Egg", &GenericInteractable::Egg);
    f.add("Rain", &GenericInteractable::Rain);
    f.add("Ice", &GenericInteractable::Ice);
    f.add("Pickaxe", &GenericInteractable::Pickaxe);
    f.add("Sword", &GenericInteractable::Sword);
    f.add("Key", &GenericInteractable::Key);
}

// The pointer refers to a member of this component, so it must not be kept beyond the component's
// life.
const InteractionInstruction* GenericInteractable::InstructionFor(DrawingType type) const {
    switch (type) {
        case DrawingType::Stickman:
            return &Stickman;
        case DrawingType::Leaf:
            return &Leaf;
        case DrawingType::Wire:
            return &Wire;
        case DrawingType::Egg:
            return &Egg;
        case DrawingType::Rain:
            return &Rain;
        case DrawingType::Ice:
            return &Ice;
        case DrawingType::Pickaxe:
            return &Pickaxe;
        case DrawingType::Sword:
            return &Sword;
        case DrawingType::Key:
            return &Key;
        default:
            return nullptr;
    }
}

bool GenericInteractable::Interact(DrawingType type, engine::SceneObject* sender) {
    // Stored before the lookup, so a refused drawing replaces the earlier sender too.
    lastInteractionSender = sender;
    const InteractionInstruction* instruction = InstructionFor(type);
    if (!instruction || !instruction->enabled) return false;
    instruction->Execute(*this);
    return true;
}

}  // namespace game
