#pragma once
// The creature scene with what enemies add: attack and hit volumes made in a line, the game camera
// (for spawns and cinematics), and readers for the player's health, the combat music and the time.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/player_trigger_persistent.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/creatures/enemies/enemy.hpp"
#include "tests/game/creatures/creature_scene.hpp"

namespace creatures_test {

class EnemyScene : public CreatureScene {
protected:
    game::MainCamera* camera = nullptr;

    EnemyScene() {
        camera = &world.CreateObject("Game Camera").Add<game::MainCamera>();
        Step();
    }

    // A child trigger volume of `enemy` (its object is still off while `Make`'s setup runs).
    template <class Trigger>
    static Trigger& AddVolume(game::Creature& enemy, const char* name, float radius) {
        engine::SceneObject& o = enemy.world().CreateObject(name);
        o.transform().SetParent(&enemy.transform(), false);
        o.AddWith<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.SetRadius(radius);
            s.SetTrigger(true);
        });
        return o.Add<Trigger>();
    }
    // The attack volume and the hit volume, small enough that only the tests set their flags.
    static void AddAttackVolumes(game::Enemy& enemy) {
        enemy.attackTrigger = &AddVolume<game::PlayerTrigger>(enemy, "Attack", 0.1f);
        enemy.damageTrigger = &AddVolume<game::PlayerTriggerPersistent>(enemy, "Hit", 0.1f);
    }
    static void SetInReach(game::Enemy& enemy, bool inAttack, bool inHit) {
        enemy.attackTrigger->SetPlayerIsPresent(inAttack);
        if (enemy.damageTrigger) enemy.damageTrigger->SetPlayerIsPresent(inHit);
    }

    float Now() { return static_cast<float>(world.time().time()); }
    float PlayerHealth() const { return player->health; }
    bool CombatQueued() const { return music->layers().front()->queued; }

    // The creature controller with the enemies' parameters.
    static std::shared_ptr<const engine::AnimatorController> EnemyController() {
        auto controller = std::make_shared<engine::AnimatorController>("TestEnemy");
        auto& layer = controller->AddLayer("Base");
        layer.AddState("Default");
        layer.AddState("Away");
        layer.AddState("Appear");
        controller->AddBool("PlayerSighted").AddBool("Moving").AddBool("Attacking").AddBool("Idle");
        controller->AddInt("NextAction").AddInt("ChooseDefault");
        for (const char* t : {"ChooseState", "Hit", "Die", "Freeze", "Thaw", "Attack", "Spawn", "Warning"})
            controller->AddTrigger(t);
        return controller;
    }
    static void UseEnemyController(game::Creature& enemy) {
        enemy.GetComponentInChildren<engine::Animator>(true)->SetController(EnemyController());
    }
};

}  // namespace creatures_test
