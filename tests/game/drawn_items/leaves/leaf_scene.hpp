#pragma once
// Box trees on the Trees layer in front of a camera looking along +z, a drawing manager for the
// leaf container, and a finger that draws leaf strokes through world points frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"
#include "tests/support/test_world.hpp"

namespace leaf_test {

using engine::Vector3;

// A tree that notes each glow check it is asked for.
class CountingTree : public game::LeafTree {
public:
    std::vector<bool> checks;  // fromLoad of each check
    int zaps = 0;
    void CheckForGlow(bool fromLoad) override { checks.push_back(fromLoad); }
    void Zap() override { ++zaps; }
};

// Exposes where the last sample went.
class LeafProbe : public game::LeafDrawing {
public:
    using game::LeafDrawing::_inputPoint;
};

struct LeafScene {
    engine::TestWorld world;
    engine::Camera* camera = nullptr;
    game::DrawingManager* manager = nullptr;

    LeafScene() {
        game::SaveGameManager::ResetForTests();
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 0, -20});
        camera = &cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 20000; });
        world.CreateObject("Messenger").Add<game::Messenger>();
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        world.StepFrame();
    }
    ~LeafScene() { game::SaveGameManager::ResetForTests(); }

    // A tree body tagged "TreeBody" at `at`, its 4 by 4 box collider (and its tree) on a child.
    struct Tree {
        engine::SceneObject* body;
        engine::BoxCollider* box;
        CountingTree* tree;
    };
    Tree MakeTree(const char* name, Vector3 at, bool withTree = true, const char* tag = "TreeBody") {
        engine::SceneObject& body = world.CreateObject(name);
        body.tag = tag;
        body.transform().SetPosition(at);
        engine::SceneObject& boxObject = world.CreateObject(std::string(name) + " box");
        boxObject.transform().SetParent(&body.transform(), false);
        boxObject.layer = game::LayerConstants::Trees;
        auto& box = boxObject.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 4, 1});
        });
        CountingTree* tree = withTree ? &boxObject.Add<CountingTree>() : nullptr;
        return {&body, &box, tree};
    }
    void Settle() { world.StepFrame(); }

    template <class Kind = game::LeafDrawing>
    Kind& NewLeaf() {
        engine::SceneObject& o = world.CreateObject("leaf");
        o.transform().SetParent(&manager->transform(), false);
        return o.Add<Kind>();
    }
    engine::Vector2 Screen(Vector3 p) const {
        const Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    // One stroke through world points (on the screen, the points' screen positions), pen up at the end.
    void Stroke(const std::vector<Vector3>& points) {
        engine::Input& input = world.system<engine::Input>();
        input.InjectTouchBegan(0, Screen(points.front()));
        world.StepFrame();
        for (size_t i = 1; i < points.size(); ++i) {
            input.InjectTouchMoved(0, Screen(points[i]));
            world.StepFrame();
        }
        input.InjectTouchEnded(0, Screen(points.back()));
        world.StepFrame();
    }
    // Strokes drawn into a new leaf drawing, then completed as the Done button does.
    game::LeafDrawing& Draw(const std::vector<std::vector<Vector3>>& strokes) {
        game::LeafDrawing& leaf = NewLeaf();
        for (const auto& s : strokes) Stroke(s);
        leaf.Complete();
        return leaf;
    }
    // From (x0, y) to (x1, y) at depth z in steps of 0.25.
    static std::vector<Vector3> Across(float x0, float x1, float y, float z = -0.5f) {
        std::vector<Vector3> pts;
        for (float x = x0; x <= x1 + 1e-3f; x += 0.25f) pts.push_back({x, y, z});
        return pts;
    }
    // The leaf drawings directly under `object`.
    static std::vector<game::LeafDrawing*> LeavesUnder(const engine::SceneObject& object) {
        std::vector<game::LeafDrawing*> found;
        for (int i = 0; i < object.childCount(); ++i) {
            if (auto* d = object.GetChild(i)->Get<game::LeafDrawing>()) found.push_back(d);
        }
        return found;
    }
    static bool AllWilting(const game::Drawing& d) {
        for (const auto& l : d.lines) {
            if (!l->dying) return false;
        }
        return !d.lines.empty();
    }
    static bool NoneWilting(const game::Drawing& d) {
        for (const auto& l : d.lines) {
            if (l->dying) return false;
        }
        return !d.lines.empty();
    }
    static float LengthOf(const game::Drawing& d) {
        float sum = 0;
        for (const auto& l : d.lines) sum += l->length;
        return sum;
    }
};

class Leaves : public ::testing::Test, public LeafScene {};

// A leaf record of strokes through `strokes`' points.
inline game::DrawingData LeafRecord(const std::vector<std::vector<Vector3>>& strokes) {
    game::DrawingData d;
    d.type = game::DrawingType::Leaf;
    d.lines.emplace();
    for (const auto& pts : strokes) {
        game::LineData ld;
        ld.color = game::Vector4Data(1, 0, 0, 1);
        ld.thickness = 0.5f;
        ld.points.emplace();
        for (const Vector3& p : pts) ld.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        ld.zIndex = 1;
        d.lines->push_back(ld);
    }
    return d;
}

}  // namespace leaf_test
