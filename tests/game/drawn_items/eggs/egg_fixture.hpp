#pragma once
// A camera at the origin looking along +z, the drawing manager with the egg volume and the hatchling
// templates, nests placed where eggs land, the bus's "egg" messages and the egg sounds heard, all on
// a frame of 1/64 s so the egg's timers count down exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/creatures/nest.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"
#include "tests/support/test_world.hpp"

namespace egg_test {

using engine::Vector3;
using game::EggDrawing;
using game::EggState;
using game::HatchType;
using game::Nest;

constexpr float kFrame = 1.0f / 64;

struct EggListener : engine::Component {
    std::vector<engine::Object*> senders;
    void Hear(const game::Message& m) {
        if (m.message == "complete") senders.push_back(m.sender.get());
    }
};

// An oval on the drawing sheet 45 in front of the camera, centred at (cx, cy).
inline std::vector<Vector3> Oval(float cx, float cy, float rx = 1, float ry = 1.4f, int steps = 24) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), EggDrawing::kSheetDepth});
    }
    return pts;
}

struct EggScene {
    engine::TestWorld world;
    game::DrawingManager* manager = nullptr;
    EggListener* listener = nullptr;

    explicit EggScene(bool hatchlings = true) {
        game::SaveGameManager::ResetForTests();
        world.CreateObject("Messenger").Add<game::Messenger>();
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 20000; });
        world.resources().RegisterTemplate("Prefabs/EggEffect", [](engine::SceneObject& root) {
            root.name = "EggEffect";
            root.tag = game::EggEffect::kTag;
            root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetSize({2, 2, 2});
                b.SetTrigger(true);
            });
            // Kinematic, so the still volume meets the still nests.
            root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
            root.Add<game::EggEffect>();
        });
        if (hatchlings) {
            for (const char* name : {"Bird", "FatBird", "BlueDragon", "RedDragon"}) {
                world.resources().RegisterTemplate(std::string("Prefabs/") + name,
                                                   [name](engine::SceneObject& root) {
                                                       root.name = name;
                                                       root.tag = "Hatchling";
                                                   });
            }
        }
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        manager->eggShakeSound = Clip("shake");
        manager->eggHatchSound = Clip("hatch");
        manager->eggRotSound = Clip("rot");
        listener = &world.CreateObject("Listener").Add<EggListener>();
        game::Messenger::instance->Subscribe("egg", {listener, &EggListener::Hear});
        world.StepFrame(kFrame);
    }
    ~EggScene() { game::SaveGameManager::ResetForTests(); }

    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        return engine::AudioClip::Create(name, 480, 1, engine::AudioMixer::kSampleRate);
    }
    // How often `clip` was heard.
    int Heard(const char* clip) {
        int n = 0;
        for (const auto& r : world.system<engine::AudioMixer>().history()) n += r.clip == clip;
        return n;
    }

    // The player's egg from `strokes` on the sheet, completed as Done does; the first egg it became.
    EggDrawing& Draw(const std::vector<std::vector<Vector3>>& strokes) {
        engine::SceneObject& o = world.CreateObject("egg");
        o.transform().SetParent(&manager->transform(), false);
        auto& egg = o.Add<EggDrawing>();
        world.StepFrame(kFrame);  // started: the drawn thickness
        for (const auto& points : strokes) {
            egg.CreateNewLine(false);
            egg.currentLine()->AddSinglePoint(points.front());
            for (size_t i = 1; i < points.size(); ++i)
                egg.currentLine()->AddSegment(points[i - 1], points[i]);
            egg.CompleteCurrentLine();
        }
        world.StepFrame(kFrame);  // drawn once, as the player sees the strokes before Done
        egg.Complete();
        return egg;
    }
    EggDrawing& DrawOval(float cx = 0, float cy = 0) { return Draw({Oval(cx, cy)}); }

    // A nest around `at`; with `sitting` a hatched creature is already bound to it.
    Nest& NestAt(Vector3 at, HatchType type, bool sitting = false) {
        engine::SceneObject& o = world.CreateObject("Nest");
        o.tag = "Nest";
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({3, 3, 3}); });
        // Its look burns away on "Hatch", so a dragon's nest goes.
        auto controller = std::make_shared<engine::AnimatorController>("TestNest");
        controller->AddLayer("Base").AddState("Idle");
        controller->AddTrigger("Hatch");
        engine::SceneObject& look = world.CreateObject("Nest Look");
        look.transform().SetParent(&o.transform(), false);
        look.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
        Nest& nest = o.AddWith<Nest>([&](Nest& n) { n.hatchType = type; });
        if (sitting) {
            engine::SceneObject& chick = world.CreateObject("Sitting");
            chick.transform().SetPosition(at);  // binds to this nest when it starts
            nest.hatchable = chick.Add<game::Hatchable>();
        }
        return nest;
    }
    Nest& NestUnder(const EggDrawing& egg, HatchType type, bool sitting = false) {
        return NestAt(egg.transform().position(), type, sitting);
    }

    std::vector<EggDrawing*> Eggs() const { return world.FindObjectsOfType<EggDrawing>(); }
    // The hatched creatures, by template name.
    std::vector<engine::SceneObject*> Hatched() const { return world.FindAllWithTag("Hatchling"); }
    void Frames(int count) { world.StepFrames(count, kFrame); }
    // Frames until `done` holds, at most `limit`; the frames it took.
    template <class Done>
    int Until(Done done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            world.StepFrame(kFrame);
            ++n;
        }
        return n;
    }
};

}  // namespace egg_test
