/*
 * Hurts tagged creatures that stay inside its trigger. Tree and damage are looked up once, at
 * creation; without a tree the damage field keeps its own value.
 */
#include "game/drawn_items/liquids/ink_destroy.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"

namespace game {

namespace {
constexpr const char* kInkEnemyTag = "InkEnemy";
}

void InkDestroy::DescribeFields(engine::Fields<InkDestroy> f) { f.add("damage", &InkDestroy::damage); }

void InkDestroy::OnCreate() {
    engine::SceneObject* parent = sceneObject().parent();
    if (!parent) return;
    if (LeafTree* found = parent->GetInChildren<LeafTree>(true)) {
        tree = found;
        damage = found->glowDamage;
    }
}

void InkDestroy::OnTriggerStay(engine::Collider& other) {
    if (!other.sceneObject().CompareTag(kInkEnemyTag)) return;
    auto* creature = other.sceneObject().Get<HurtableCreature>();
    if (!creature) return;
    // Hurt is called first, so damage is dealt even without a tree, and a hurt that returns false
    // causes no zap.
    if (creature->Hurt(damage, DamageSource::InkDestroy, nullptr) && tree) tree->Zap();
}

}  // namespace game
