#pragma once
// A small world for the pick-ups: a bus, a player figure, a stand-in of the in-level screen that
// records what it was asked, and pick-ups with a trigger to walk into.
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/player.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/world_screen.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace engine {

struct FakeWorldScreen : Offered<game::WorldScreen> {
    using Offered::Offered;
    std::vector<game::CollectibleType> popups;
    int chapterComplete = 0, carried = 0, unlocked = 0;
    std::vector<std::string> secrets;
    bool ShowFirstCollectPopup(game::CollectibleType type) override {
        popups.push_back(type);
        return true;
    }
    void ShowChapterComplete() override { ++chapterComplete; }
    void CarryHeartRefillOver() override { ++carried; }
    void MarkPageUnlocked() override { ++unlocked; }
    void GiveSecretStickman(const std::string& textResource) override { secrets.push_back(textResource); }
};

}  // namespace engine

namespace olvex_test {

class CollectibleWorld {
public:
    engine::TestWorld world;

    CollectibleWorld() {
        game::SaveGameManager::ResetForTests();
        world.CreateObject("Messenger").Add<game::Messenger>();
    }
    ~CollectibleWorld() { game::SaveGameManager::ResetForTests(); }

    // A pick-up of kind T at `at` with a trigger box round it.
    template <class T, class Init>
    T& Make(engine::Vector3 at, Init init, const char* name = "Pickup") {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({2, 2, 2});
            b.SetTrigger(true);
        });
        return object.AddWith<T>(init);
    }
    template <class T>
    T& Make(engine::Vector3 at = {0, 0, 0}) {
        return Make<T>(at, [](T&) {});
    }
    // The scene's player figure, floating at `at` with its collider off unless asked.
    game::Player& AddPlayer(engine::Vector3 at = {0, 0, 0}, bool colliderOn = false) {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        auto& object = world.CreateObject("Player");
        object.tag = "Player";
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) {
            b.SetUseGravity(false);
            b.SetKinematic(true);
        });
        object.AddWith<engine::CapsuleCollider>(
            [&](engine::CapsuleCollider& c) { c.SetEnabled(colliderOn); });
        return object.Add<game::Player>();
    }
    // A kinematic body tagged "Player" resting at `at`.
    engine::SceneObject& Walker(engine::Vector3 at, const char* tag = "Player") {
        auto& object = world.CreateObject("Walker");
        object.tag = tag;
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        object.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
        return object;
    }
    // The records as the next run reads them back.
    static game::SaveGameManager& Reloaded() {
        game::SaveGameManager::ResetForTests();
        game::SaveGameManager& save = game::SaveGameManager::instance();
        save.LoadFromPlayerPrefs();
        return save;
    }
};

}  // namespace olvex_test
