#pragma once
// The expansion on scenes made by name: a core with the player, the drawing manager and the music
// controller, and 24 rooms each with two doors (1 on the left, 2 on the right, the right one leading
// on to the next room) and two trees; "Room23"'s arrival door has no volume. A scripted bundle
// loader hands the loads to the scene manager (which finishes them after its frames) or fails the
// core's when told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene.hpp"
#include "game/actors/player.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/expansion/core_loader.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/expansion/door_trigger.hpp"
#include "game/expansion/expansion_bundles.hpp"
#include "game/world/trees/tree_behavior.hpp"
#include "tests/game/startup/road_fixture.hpp"
#include "tests/support/sample_drawing.hpp"

namespace expansion_test {

using engine::Vector3;

struct DoneOp : engine::AsyncOperation {
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
};

struct ScriptedBundles : game::ExpansionBundles {
    engine::World& world;
    explicit ScriptedBundles(engine::World& w) : world(w) {}
    std::vector<std::string> loads;
    bool failCore = false;
    void SetBaseAddress(const std::string&) override {}
    std::shared_ptr<engine::AsyncOperation> Initialize() override { return std::make_shared<DoneOp>(); }
    std::string BundleError(std::string_view) override { return failCore ? "offline" : ""; }
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string&, const std::string& scene,
                                                           engine::LoadSceneMode mode) override {
        loads.push_back(scene);
        if (failCore && scene == "DungeonCore") return std::make_shared<DoneOp>();
        return world.scenes().LoadSceneAsync(scene, mode);
    }
    std::string PlatformBundleName() override { return "Linux"; }
    int Count(const std::string& scene) const {
        return static_cast<int>(std::count(loads.begin(), loads.end(), scene));
    }
};

class ExpansionRooms : public game::RoadFixture {
protected:
    ScriptedBundles bundles{world};
    game::SaveGameManager& save = game::SaveGameManager::instance();
    game::DLCManager* manager = nullptr;

    ExpansionRooms() {
        content::RegisterComponents(world.components());
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        world.providers().OfferService<game::ExpansionBundles>(bundles);
        world.scenes().Register("DLCLoadingScreen", -1, [](engine::Scene&) {});
        world.scenes().Register("LevelSelect", -1, [](engine::Scene&) {});
        world.scenes().Register("DungeonCore", -1, [this](engine::Scene& s) { BuildCore(s); });
        for (int i = 0; i < 24; ++i) {
            const std::string name = "Room" + std::to_string(i);
            world.scenes().Register(name, -1, [this, i](engine::Scene& s) { BuildRoom(s, i); });
        }
        // A figure to come back to life in.
        save.SaveDrawing(test_support::SampleFigure("figure"), 0);
        world.scenes().LoadScene("DLCLoadingScreen");
        world.StepFrame();
        manager = &world.CreateObject("DLCManager").Add<game::DLCManager>();
        world.StepFrame();
    }

    engine::SceneObject& Create(engine::Scene& s, const std::string& name, Vector3 at = {}) {
        engine::SceneObject& o = world.CreateObject(name, &s);
        o.transform().SetPosition(at);
        return o;
    }
    void BuildCore(engine::Scene& s) {
        Create(s, "Ground", {0, -0.5f, 0}).AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({200, 1, 20});
        });
        engine::SceneObject& player = Create(s, "Player");
        player.tag = "Player";
        player.Add<engine::Rigidbody>();
        player.Add<engine::CapsuleCollider>();
        player.Add<game::Player>();
        Create(s, "Drawing Manager").Add<game::DrawingManager>();
        engine::SceneObject& music = Create(s, "Music");
        music.Add<game::MusicController>();
        for (game::MusicQueue layer : game::DLCManager::Layers()) {
            engine::SceneObject& o = Create(s, "Layer");
            o.transform().SetParent(&music.transform());
            o.AddWith<game::DynamicMusic>([&](game::DynamicMusic& d) { d.queue = layer; });
        }
        Create(s, "CoreLoader").Add<game::CoreLoader>();
    }
    void BuildRoom(engine::Scene& s, int index) {
        const bool last = index == 23;
        AddDoor(s, 1, -8, index == 0 ? "Room1" : "Room" + std::to_string(index - 1), 2, !last);
        AddDoor(s, 2, 8, "Room" + std::to_string(last ? 0 : index + 1), 1, true);
        Create(s, "Near Tree", {-2, 0, 0}).Add<game::TreeBehavior>();
        Create(s, "Far Tree", {6, 0, 0}).Add<game::TreeBehavior>();
    }
    void AddDoor(engine::Scene& s, int id, float x, std::string to, int target, bool withVolume) {
        engine::SceneObject& o = Create(s, "Door " + std::to_string(id), {x, 1, 0});
        if (withVolume)
            o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetTrigger(true);
                b.SetSize({1, 2, 2});
            });
        engine::SceneObject& inside =
            Create(s, "Inside " + std::to_string(id), {x < 0 ? x + 3 : x - 3, 0, 0});
        o.AddWith<game::DoorTrigger>([&](game::DoorTrigger& d) {
            d.ID = id;
            d.room = std::move(to);
            d.targetID = target;
            d.walkTo = &inside.transform();
        });
    }

    std::string Active() {
        auto* s = world.scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }
    game::Player* player() { return game::Player::instance.get(); }
    // The layers queued now, in the controller's order.
    std::vector<game::MusicQueue> Queued() {
        std::vector<game::MusicQueue> out;
        if (!game::MusicController::instance) return out;
        for (const auto& layer : game::MusicController::instance->layers())
            if (layer && layer->queued) out.push_back(layer->queue);
        return out;
    }
    // Frames until `done`, at most `frames`; whether it came.
    template <class Done>
    bool StepUntil(Done done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) world.StepFrame();
        return done();
    }
    // Enters the expansion and waits for the first room to be played.
    void Enter() {
        manager->EnterDungeon();
        ASSERT_TRUE(StepUntil([&] { return Active().starts_with("Room") && player(); }));
        world.StepFrames(30);
    }
    // A room change as a door to `room` starts it, a step from where the player stands.
    void Go(const std::string& room, int door) {
        manager->LoadNextRoom(player()->transform().position() + Vector3(0.5f, 0, 0), room, door);
        world.StepFrame();
        ASSERT_TRUE(StepUntil([&] { return Active() == room && !manager->preventDamage; }));
    }
    // Walks through door `id` of the room being played and waits for the change to end.
    void Cross(int id) {
        game::DoorTrigger* door = nullptr;
        for (auto* d : world.FindObjectsOfType<game::DoorTrigger>())
            if (d->ID == id) door = d;
        ASSERT_TRUE(door);
        door->OnTriggerEnter(*player()->GetComponent<engine::Collider>());
        world.StepFrame();
        ASSERT_TRUE(StepUntil([&] { return !manager->preventDamage; }));
    }
};

}  // namespace expansion_test
