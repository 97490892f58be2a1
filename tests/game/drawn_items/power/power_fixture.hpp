#pragma once
// A small power network on the ground plane: boxes with unit colliders on the Wireable layer,
// no-draw rocks, wires laid through world points under the drawing manager's container, the bus's
// "wire" messages and the sparks made, all frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/power/converter_box.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "tests/support/test_world.hpp"

namespace power_test {

using engine::Vector3;
using game::PowerType;
using game::Wireable;
using game::WireDrawing;
using game::WireState;

struct WireListener : engine::Component {
    std::vector<std::string> heard;
    void Hear(const game::Message& m) { heard.push_back(m.message); }
};

struct PowerScene {
    engine::TestWorld world;
    game::DrawingManager* manager = nullptr;
    WireListener* listener = nullptr;

    PowerScene() {
        game::SaveGameManager::ResetForTests();
        world.CreateObject("Messenger").Add<game::Messenger>();
        world.resources().RegisterTemplate("Prefabs/WireSparks",
                                           [](engine::SceneObject& root) { root.name = "Sparks"; });
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        listener = &world.CreateObject("Listener").Add<WireListener>();
        game::Messenger::instance->Subscribe("wire", {listener, &WireListener::Hear});
        world.StepFrame();
    }
    ~PowerScene() { game::SaveGameManager::ResetForTests(); }

    engine::SceneObject& Solid(const char* name, Vector3 at, int layer) {
        engine::SceneObject& o = world.CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 1, 1}); });
        return o;
    }
    Wireable& Box(Vector3 at, PowerType type, bool input) {
        return Solid("box", at, game::LayerConstants::Wireable).AddWith<Wireable>([&](Wireable& w) {
            w.powerType = type;
            w.input = input;
        });
    }
    // Two boxes joined as a converter pair: `in` takes power, `out` gives its own colour.
    std::pair<Wireable*, Wireable*> Converter(Vector3 inAt, PowerType in, Vector3 outAt, PowerType out) {
        Wireable& a = Box(inAt, in, true);
        Wireable& b = Box(outAt, out, true);
        world.CreateObject("converter").AddWith<game::ConverterBox>([&](game::ConverterBox& c) {
            c.box1 = a;
            c.box2 = b;
        });
        return {&a, &b};
    }
    void NoDraw(Vector3 at, const char* name = "NoDraw") { Solid(name, at, game::LayerConstants::NoDraw); }
    // Lets new colliders join the simulation.
    void Settle() { world.StepFrame(); }

    // The wires under the container, in creation order.
    std::vector<WireDrawing*> Wires() const { return manager->wires->GetAllInChildren<WireDrawing>(true); }
    // Lays one stroke through `points` (several strokes when given several) as the player finishing
    // a drawing does, and answers the wires the drawing became.
    std::vector<WireDrawing*> Draw(const std::vector<std::vector<Vector3>>& strokes) {
        const auto before = Wires();
        engine::SceneObject& o = world.CreateObject("wire");
        o.transform().SetParent(&manager->wires->transform(), false);
        auto& wire = o.Add<WireDrawing>();
        for (const auto& points : strokes) {
            wire.CreateNewLine(false);
            wire.currentLine()->AddSinglePoint(points.front());
            for (size_t i = 1; i < points.size(); ++i)
                wire.currentLine()->AddSegment(points[i - 1], points[i]);
            wire.CompleteCurrentLine();
        }
        wire.Complete();
        std::vector<WireDrawing*> made;
        for (WireDrawing* w : Wires()) {
            if (w != &wire && std::find(before.begin(), before.end(), w) == before.end()) made.push_back(w);
        }
        return made;
    }
    WireDrawing& DrawOne(const std::vector<Vector3>& points) {
        auto made = Draw({points});
        EXPECT_EQ(made.size(), 1u);
        return *made.front();
    }
    // A straight run along x at depth z, a point every unit.
    static std::vector<Vector3> Along(float x0, float x1, float z = 0) {
        std::vector<Vector3> points;
        const float step = x1 >= x0 ? 1.0f : -1.0f;
        for (float x = x0; step > 0 ? x <= x1 + 1e-3f : x >= x1 - 1e-3f; x += step)
            points.push_back({x, 0, z});
        return points;
    }
    static std::vector<Vector3> Across(float x, float z0, float z1) {
        std::vector<Vector3> points;
        for (float z = z0; z <= z1 + 1e-3f; z += 1) points.push_back({x, 0, z});
        return points;
    }
    int Sparks() const {
        int n = 0;
        for (WireDrawing* w : Wires()) {
            for (int i = 0; i < w->transform().childCount(); ++i) {
                n += w->transform().GetChild(i)->sceneObject().name == "Sparks";
            }
        }
        return n;
    }
    static bool AllDyingBrown(const WireDrawing& w) {
        for (const auto& line : w.lines) {
            if (!line->dying) return false;
        }
        return !w.lines.empty();
    }
};

class Power : public ::testing::Test, public PowerScene {};

}  // namespace power_test
