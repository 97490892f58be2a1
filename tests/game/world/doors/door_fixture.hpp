/*
 * Each test starts with an empty world and freshly reset save data, builds doors through Make,
 * then drives them with key or bare-handed interactions and by stepping the world. Results are
 * read back from the door's fields, its animator triggers, its frame colour and the mixer's
 * history. The save manager is shared beyond one fixture, so it is the state that has to be
 * cleared around every test.
 */
#pragma once
// A small world for doors and gates: a door with its animator, a tinted key frame kept out of the
// targeting tint, a lock, hidden smoke, a tap area and an audio source; keys of any colour; the
// expansion switched on or off; and the names of the clips heard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/doors/door.hpp"
#include "game/world/interactable_bounds.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace doors_test {

// Builds one layer holding Idle plus the given states and adds no transitions, so no transition
// here uses a trigger up and a test can read it back with GetTrigger.
inline std::shared_ptr<const engine::AnimatorController> Controller(
    std::initializer_list<const char*> triggers, std::initializer_list<const char*> states = {}) {
    auto c = std::make_shared<engine::AnimatorController>("Door");
    auto& layer = c->AddLayer("Base");
    layer.AddState("Idle");
    for (const char* state : states) layer.AddState(state);
    for (const char* trigger : triggers) c->AddTrigger(trigger);
    return c;
}

class Doors : public ::testing::Test {
protected:
    engine::TestWorld world;
    // Built from the world, so it has to stay declared after it: members are constructed in this
    // order and destroyed in reverse.
    engine::FakeExpansion expansion{world};
    std::shared_ptr<const engine::AudioClip> unlockClip = engine::AudioClip::Tone("unlock", 440, 0.1f);

    // Reset on both sides, so puzzles recorded by one test neither reach the next one here nor
    // leak into other suites.
    Doors() { game::SaveGameManager::ResetForTests(); }
    ~Doors() override { game::SaveGameManager::ResetForTests(); }

    engine::SceneObject& Child(engine::SceneObject& parent, const char* name, bool active = true) {
        auto& child = world.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        child.SetActive(active);
        return child;
    }
    static engine::MeshRenderer& Painted(engine::SceneObject& object) {
        auto& renderer = object.Add<engine::MeshRenderer>();
        // White is the untinted colour; tests compare against it to tell whether a lock colour was
        // applied or removed.
        renderer.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color::white()));
        return renderer;
    }

    // A door of kind T named "Door" at `at`; locked in `color` when that is not None. `init` sets the
    // kind's own fields before its hooks run.
    template <class T = game::Door, class Init = void (*)(T&, engine::SceneObject&)>
    T& Make(
        game::OlvexColor color = game::OlvexColor::None, engine::Vector3 at = {0, 0, 0},
        Init init = [](T&, engine::SceneObject&) {}) {
        auto& object = world.CreateObject("Door");
        object.transform().SetPosition(at);
        object.Add<engine::AudioSource>();
        object.Add<engine::Animator>(Controller({"Open", "Close", "Show", "Hide"}));
        auto& frame = Child(object, "KeyFrame");
        Painted(frame);
        auto& lock = Child(object, "Lock");
        Painted(lock);
        // Starts inactive so that a test can see unlocking switch it on.
        auto& smoke = Child(object, "Smoke", false);
        auto& tap = Child(object, "TapArea");
        tap.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        tap.Add<game::InteractableBounds>();
        // The door goes on last, once its sibling components and children exist for its hooks to
        // find.
        return object.AddWith<T>([&](T& door) {
            const bool locked = color != game::OlvexColor::None;
            // AirForceBlue, for example, gives a door that takes Key, while None gives one used
            // bare-handed; both still get a lock box and smoke.
            door.supportedToolTypes = {locked ? game::ToolType::Key : game::ToolType::None};
            door.interactableColor = color;
            door.lockBox = &lock;
            door.lockSmoke = &smoke;
            door.unlock = unlockClip;
            door.keyFrame = frame.Get<engine::MeshRenderer>();
            door.keyLocks = {lock.Get<engine::MeshRenderer>()};
            door.ignoreRenderers = {&frame, &lock};
            // Runs after the defaults above, so it can override any of them.
            init(door, object);
        });
    }
    static engine::Color FrameColor(const game::Door& door) { return door.keyFrame->material()->color(); }
    static engine::Animator& AnimatorOf(game::Door& door) { return *door.GetComponent<engine::Animator>(); }

    // Calls the target directly, with no player or key object; tests step a frame before checking
    // the outcome.
    void Key(game::InteractableObject& target, game::OlvexColor color) {
        target.Interact(game::ToolType::Key, 1, color, nullptr);
    }
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const auto& r : world.system<engine::AudioMixer>().history()) {
            // Stop entries are skipped and repeats are kept. The history builds up until the
            // mixer's ClearHistory, so a test looping over cases clears it between them.
            if (!r.stop) clips.push_back(r.clip);
        }
        return clips;
    }
    void InExpansion(bool on) {
        expansion.running = on;
        // Set even when switching off. The room name leads the puzzle ID: a door at (2.26, 0, -4)
        // becomes "keepdoor(2.3, 0.0, -4.0)".
        expansion.room = "Keep";
    }
};

}  // namespace doors_test
