/*
 * Compares the power box with the tree's own `powered` flag each frame and acts only when they
 * differ. OnCreate fills in references the content left unset and hides the glow object.
 */
#include "game/world/trees/metal_tree.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/power/wireable.hpp"

namespace game {

void MetalTree::DescribeFields(engine::Fields<MetalTree> f) {
    f.add("glowComponent", &MetalTree::glowComponent).add("deathZone", &MetalTree::deathZone);
    f.add("powerBox", &MetalTree::powerBox).add("anim", &MetalTree::anim);
    f.add("messageOnFirstPowered", &MetalTree::messageOnFirstPowered);
}

void MetalTree::OnCreate() {
    if (!deathZone) {
        if (auto* zone = GetComponentInChildren<InkDestroy>(true)) {
            deathZone = &zone->sceneObject();
            // Only a zone found by this search is switched off here; one set by the content keeps
            // its state.
            zone->sceneObject().SetActive(false);
        }
    }
    if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
    if (!glowComponent) glowComponent = GetComponentInChildren<TreeGlow>(true);
    if (glowComponent) glowComponent->sceneObject().SetActive(false);
}

// Forgetting the state makes the next frame apply the power again if the box is still on.
void MetalTree::OnEnable() { powered = false; }

void MetalTree::OnFrame() {
    if (!powerBox || powerBox->activated == powered) return;
    powered = !powered;
    if (deathZone) deathZone->SetActive(powered);
    if (anim) anim->SetBool("Powered", powered);
    if (powered && messageOnFirstPowered) {
        // Cleared before publishing, so the message goes out once at most.
        messageOnFirstPowered = false;
        if (Messenger::instance) Messenger::instance->Publish("metaltree", Message(this, "glow"));
    }
    // Runs on both changes with the same size, so losing power does not ask for a smaller glow.
    if (glowComponent) glowComponent->Grow(kPoweredGlow);
}

}  // namespace game
