#pragma once
// A small world for rock tests: rocks of any kind with a crack animator and a collider under them,
// hits by pickaxe, the expansion switched on or off, and a bus whose texts are noted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/puzzle_id.hpp"
#include "game/world/rocks/choppable_rock.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace rocks_test {

// Notes "channel/text" of every message heard on its channel into a list shared by all listeners.
struct BusListener : engine::Component {
    std::vector<std::string>* heard = nullptr;
    std::string channel;
    void Hear(const game::Message& m) { heard->push_back(channel + "/" + m.message); }
};

class Rocks : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::FakeExpansion expansion{world};

    Rocks() { game::SaveGameManager::ResetForTests(); }
    ~Rocks() override { game::SaveGameManager::ResetForTests(); }

    static std::shared_ptr<const engine::AnimatorController> CrackController() {
        auto c = std::make_shared<engine::AnimatorController>("Crack");
        c->AddLayer("Base");
        c->AddFloat("HP", 1).AddBool("Dead").AddTrigger("Hit").AddTrigger("Grey").AddTrigger("Brown");
        return c;
    }

    // A crack animator with a trigger collider on a child of `parent`.
    void AddCrack(engine::SceneObject& parent) {
        auto& crack = world.CreateObject("Crack");
        crack.transform().SetParent(&parent.transform(), false);
        crack.Add<engine::Animator>(CrackController());
        crack.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
    }

    // A rock of kind T and `maxHealth` at `at`; with a crack under it when `animated`. `init` sets
    // the kind's own fields before its hooks run.
    template <class T = game::ChoppableRock, class Init = void (*)(T&)>
    T& Make(
        int maxHealth, bool animated, bool grey = false, engine::Vector3 at = {0, 0, 0}, bool step = true,
        Init init = [](T&) {}) {
        auto& object = world.CreateObject("Rock");
        object.transform().SetPosition(at);
        if (animated) AddCrack(object);
        auto& rock = object.AddWith<T>([&](T& r) {
            r.maxHealth = maxHealth;
            r.isGrey = grey;
            r.supportedToolTypes = {game::ToolType::Pickaxe};
            init(r);
        });
        if (step) world.StepFrame();
        return rock;
    }
    static engine::Animator* Crack(engine::Component& rock) {
        return rock.GetComponentInChildren<engine::Animator>(true);
    }
    void Hit(game::InteractableDestructable& rock, float power) {
        rock.Interact(game::ToolType::Pickaxe, power, game::OlvexColor::None, nullptr);
        world.StepFrame();  // the hit takes effect
    }
    // Hits the rock to pieces and runs the frame of its death.
    void Break(game::InteractableDestructable& rock) {
        Hit(rock, static_cast<float>(rock.maxHealth));
        world.StepFrame();
        ASSERT_TRUE(rock.dead);
    }
    void InExpansion(bool on) {
        expansion.running = on;
        expansion.room = "Cave Room";
    }
    // A bus with a listener on each of `channels`; what they hear lands in `heard`, in order.
    void Listen(std::initializer_list<const char*> channels) {
        if (!game::Messenger::instance) world.CreateObject("Messenger").Add<game::Messenger>();
        auto& object = world.CreateObject("Listener");
        for (const char* channel : channels) {
            auto& listener = object.Add<BusListener>();
            listener.heard = &heard;
            listener.channel = channel;
            game::Messenger::instance->Subscribe(channel, {&listener, &BusListener::Hear});
        }
    }
    std::vector<std::string> heard;
};

}  // namespace rocks_test
