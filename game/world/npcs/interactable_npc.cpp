/*
 * Passes a held tool between the player and the NPC that owns this object. OnCreate finds that NPC
 * among the parents, Interact turns requests away while its default variant is scared, and
 * OnInteraction makes the exchange.
 */
#include "game/world/npcs/interactable_npc.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/npcs/npc.hpp"

namespace game {

void InteractableNPC::OnCreate() {
    InteractableObject::OnCreate();
    _parent = GetComponentInParent<NPC>(true);
}

void InteractableNPC::Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) {
    if (_parent && _parent->defaultVariant == StickmanVariant::Scared) return;
    InteractableObject::Interact(tool, power, color, actor);
}

void InteractableNPC::OnInteraction() {
    Player* player = Player::instance.get();
    NPC* npc = _parent.get();
    if (!player || !npc) return;
    // The player gives when holding a tool; otherwise the NPC is the giver.
    Stickman* giver = player->activeTool ? static_cast<Stickman*>(player) : npc;
    Stickman* taker = giver == player ? static_cast<Stickman*>(npc) : player;
    const bool giverOnLeft = giver->transform().position().x < taker->transform().position().x;
    // The hands face each other: a giver at x = 2 uses the right hand and a taker at x = 5 the
    // left. They are set even if no tool changes owner.
    giver->activeHand = giverOnLeft ? Hand::Right : Hand::Left;
    taker->activeHand = giverOnLeft ? Hand::Left : Hand::Right;
    // Nothing is passed when both hold a tool or neither does.
    if (!giver->activeTool || taker->activeTool) return;
    ITool* tool = giver->activeTool.get();
    giver->Unequip(false);
    taker->Equip(tool, false);
}

void InteractableNPC::DescribeFields(engine::Fields<InteractableNPC> f) {
    InteractableObject::DescribeFields(f);
    f.add("equipTogglesWalk", &InteractableNPC::equipTogglesWalk);
}

}  // namespace game
