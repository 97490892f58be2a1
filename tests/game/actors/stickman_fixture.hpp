#pragma once
// A figure on the manual clock with one physics step per frame, with stand-ins for the tool in its
// hand and the object it acts on, and a drawn body on the content's rig.
#include <cmath>
#include <string>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/interact_target.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/actors/figure_record.hpp"
#include "tests/support/test_world.hpp"

namespace actors_test {

using engine::Vector3;

struct Hit {
    game::ToolType tool;
    float power;
    game::OlvexColor color;
    game::Stickman* actor;
};

// An object the figure acts on; it only records what reaches it.
class RecordingTarget : public game::InteractTarget {
public:
    std::vector<Hit> hits;
    std::vector<bool> targetedCalls;
    void Interact(game::ToolType tool, float power, game::OlvexColor color, game::Stickman* actor) override {
        hits.push_back({tool, power, color, actor});
    }
    void SetTargeted(bool selected) override { targetedCalls.push_back(selected); }
};

// A tool that only records what the figure asks of it.
class FakeTool : public engine::Component, public game::ITool {
public:
    bool master = false;
    game::ToolType type = game::ToolType::Pickaxe;
    game::OlvexColor color = game::OlvexColor::Brown;
    float power = 2;
    float speed = 1.5f;
    int swings = 0;
    int removals = 0;
    std::vector<game::Hand> hands;
    engine::Transform* heldBy = nullptr;

    bool masterTool() const override { return master; }
    void SetMasterTool(bool v) override { master = v; }
    game::ToolType toolType() const override { return type; }
    void SetToolType(game::ToolType v) override { type = v; }
    game::OlvexColor toolColor() const override { return color; }
    void SetToolColor(game::OlvexColor v) override { color = v; }
    float toolPower() const override { return power; }
    void SetToolPower(float v) override { power = v; }
    float toolSpeed() override { return speed; }
    void PlayInteractAnimation() override { ++swings; }
    void SetHand(game::Hand hand, engine::Transform* handTransform) override {
        hands.push_back(hand);
        heldBy = handTransform;
    }
    void RemoveIfDrawn() override { ++removals; }
};

class FigureScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    engine::TestWorld world;
    game::Stickman* figure = nullptr;

    FigureScene() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        figure = MakeFigure({0, 2, 0});
        Step();  // the figure's start clears its target, so walks are given after it
    }

    game::Stickman* MakeFigure(Vector3 at) {
        engine::SceneObject& object = world.CreateObject("Figure");
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& body) { body.SetUseGravity(false); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
        return &object.Add<game::Stickman>();
    }

    void Step(int count = 1) { world.StepFrames(count, kStep); }

    game::StickmanDrawing& PutOnBody() {
        auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
        figure->SetStickmanDrawing(body);
        body.LoadDrawing(FigureRecord(), false);
        return body;
    }

    // A target at `at` whose reach already holds the player.
    RecordingTarget& MakeTarget(Vector3 at, std::vector<game::ToolType> tools) {
        engine::SceneObject& object = world.CreateObject("Target");
        object.transform().SetPosition(at);
        auto& target = object.Add<RecordingTarget>();
        target.supportedToolTypes = std::move(tools);
        auto& reach = object.Add<game::PlayerTrigger>();
        reach.SetPlayerIsPresent(true);
        target.playerTrigger = &reach;
        return target;
    }

    FakeTool& MakeTool(game::ToolType type) {
        auto& tool = world.CreateObject("Tool").Add<FakeTool>();
        tool.type = type;
        return tool;
    }
};

}  // namespace actors_test
