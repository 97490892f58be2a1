#pragma once
// A small world for breakable objects: a bus whose texts are noted, objects with an animator that
// knows every parameter the breakables set, hits by any tool, and the names of the sounds played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/interactable_destructable.hpp"
#include "tests/support/test_world.hpp"

namespace breakables_test {

// Notes "channel/text" of every message heard on its channel.
struct BusListener : engine::Component {
    std::vector<std::string>* heard = nullptr;
    std::string channel;
    void Hear(const game::Message& m) { heard->push_back(channel + "/" + m.message); }
};

class Breakables : public ::testing::Test {
public:
    // An animator controller with every parameter the breakables set.
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        auto c = std::make_shared<engine::AnimatorController>("Breakable");
        c->AddLayer("Base");
        c->AddFloat("HP", 1).AddBool("IsDead").AddBool("Dead");
        for (const char* t : {"Hit", "Cut", "Fall", "Break", "Open", "ShellBroken", "puzzlelevel2"})
            c->AddTrigger(t);
        return c;
    }

protected:
    engine::TestWorld world;
    std::vector<std::string> heard;

    Breakables() { world.CreateObject("Messenger").Add<game::Messenger>(); }

    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        return engine::AudioClip::Create(name, 480, 1, engine::AudioMixer::kSampleRate);
    }

    // An object with an audio source and a trigger box at `at`, and an animator under it when `animated`.
    engine::SceneObject& Body(const char* name, engine::Vector3 at = {0, 0, 0}, bool animated = true) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        object.Add<engine::AudioSource>();
        if (animated) Animated(object, "Look");
        return object;
    }
    engine::Animator& Animated(engine::SceneObject& parent, const char* name) {
        auto& child = world.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child.Add<engine::Animator>(Controller());
    }
    engine::BoxCollider& ClickBounds(engine::SceneObject& parent) {
        auto& child = world.CreateObject("ClickBounds");
        child.transform().SetParent(&parent.transform(), false);
        return child.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
    }

    // An accepted hit and the frame that runs it.
    void Hit(game::InteractableObject& target, game::ToolType tool, float power = 1,
             game::Stickman* actor = nullptr) {
        target.Interact(tool, power, game::OlvexColor::None, actor);
        world.StepFrame();
    }
    // Hits it to pieces with `tool` and runs the frame of its death.
    void Kill(game::InteractableDestructable& target, game::ToolType tool) {
        Hit(target, tool, static_cast<float>(target.maxHealth));
        world.StepFrame();
        ASSERT_TRUE(target.dead);
    }

    void Listen(std::initializer_list<const char*> channels) {
        auto& object = world.CreateObject("Listener");
        for (const char* channel : channels) {
            auto& listener = object.Add<BusListener>();
            listener.heard = &heard;
            listener.channel = channel;
            game::Messenger::instance->Subscribe(channel, {&listener, &BusListener::Hear});
        }
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), text));
    }

    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : world.system<engine::AudioMixer>().history()) {
            if (!r.stop) names.push_back(r.clip);
        }
        return names;
    }
};

}  // namespace breakables_test
