/*
 * Injects touches at the screen positions of boxes in a small 3D scene and checks which objects
 * receive OnMouseDown. PressScene sets up the camera, the boxes and a shared log into which each
 * Pressable writes its object's name. A touch takes effect when the world is stepped, so every
 * injection is followed by a frame before the log is read. The last test covers the input system's
 * acceleration value, which has nothing to do with presses.
 */
#include "engine/app/world_presses.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

struct PressLog {
    std::vector<std::string> presses;
};

class Pressable : public Component {
public:
    // Must be set before the first press, because OnMouseDown uses it without a check. Box does so
    // while adding the component.
    PressLog* log = nullptr;
    void OnMouseDown() override { log->presses.push_back(name()); }
};

// A side view: the main camera 10 units before the origin, a 2 x 2 box at the origin and another one
// behind it, and a stone on the left.
struct PressScene {
    // Has to stay the first member, since input is initialised from it.
    TestWorld world;
    Input& input = world.system<Input>();
    PressLog log;

    PressScene() {
        // Asked for only so that the system exists in this world; the returned reference isn't
        // needed.
        world.system<WorldPresses>();
        auto& camera = world.CreateObject("Camera");
        // ScreenOf finds the camera through Camera::main(), which goes by this tag.
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 0, -10});
        camera.AddWith<Camera>([](Camera& c) {
            // Without perspective, Rock and Wall share the same screen point, so depth alone
            // decides between them.
            c.orthographic = true;
            c.orthographicSize = 5;
        });
        Box("Rock", {0, 0, 0});
        Box("Wall", {0, 0, 3});
        Box("Stone", {-4, 0, 0});
    }
    SceneObject& Box(const std::string& name, Vector3 position) {
        auto& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize(Vector3(2.0f)); });
        o.AddWith<Pressable>([this](Pressable& p) { p.log = &log; });
        return o;
    }
    Vector2 ScreenOf(Vector3 p) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
};

TEST(WorldPresses, APressOffTheInterfaceTellsTheNearestObjectUnderIt) {
    PressScene s;
    s.world.StepFrame();
    const Vector2 rock = s.ScreenOf({0, 0, 0});
    s.input.InjectTouchBegan(0, rock);
    s.world.StepFrame();
    EXPECT_EQ(s.log.presses, (std::vector<std::string>{"Rock"})) << "the nearest only, not the wall behind";
    s.input.InjectTouchMoved(0, s.ScreenOf({-4, 0, 0}));  // sliding onto the stone is not a new press
    s.world.StepFrame();
    s.input.InjectTouchEnded(0, s.ScreenOf({-4, 0, 0}));
    s.world.StepFrame();
    EXPECT_EQ(s.log.presses.size(), 1u);

    // Two touches begin in the same frame. Stone covers x from -5 to -3 and takes the first, while
    // no box reaches (4, 4), so the second adds nothing.
    s.input.InjectTouchBegan(1, s.ScreenOf({-4, 0, 0}));
    s.input.InjectTouchBegan(2, s.ScreenOf({4, 4, 0}));  // nothing there
    s.world.StepFrame();
    EXPECT_EQ(s.log.presses, (std::vector<std::string>{"Rock", "Stone"}));

    // A disabled receiver is not told; its object's other components are.
    s.world.Find("Rock")->Get<Pressable>()->SetEnabled(false);
    s.input.InjectTouchEnded(1, {0, 0});
    s.input.InjectTouchEnded(2, {0, 0});
    s.world.StepFrame();
    s.input.InjectTouchBegan(0, rock);
    s.world.StepFrame();
    // The log doesn't grow at all: the press on the disabled Rock isn't handed on to Wall behind
    // it either.
    EXPECT_EQ(s.log.presses.size(), 2u);
}

TEST(WorldPresses, APressOnTheInterfaceStaysThere) {
    PressScene s;
    auto& root = s.world.CreateObject("UI Root");
    root.Add<UIRoot>();
    auto& button = s.world.CreateObject("Button");
    button.transform().SetParent(&root.transform(), false);
    button.AddWith<UISprite>([](UISprite& w) {
        w.width = 200;
        w.height = 200;
    });
    button.Add<UIHitBox>();
    s.world.StepFrame();
    // Checks the setup first. This point lies over both the button and Rock, so an empty log below
    // means that the interface kept the press.
    ASSERT_TRUE(UISystem::Of(s.world).IsOverUI(s.ScreenOf({0, 0, 0})));
    s.input.InjectTouchBegan(0, s.ScreenOf({0, 0, 0}));
    s.world.StepFrame();
    EXPECT_TRUE(s.log.presses.empty());
}

TEST(Accelerometer, ReadsZeroUntilSetThenWhatWasSet) {
    TestWorld world;
    Input& input = world.system<Input>();
    EXPECT_EQ(input.acceleration, Vector3(0.0f));
    input.acceleration = {0.25f, -1, 0};
    // Stepping a frame must not reset the value.
    world.StepFrame();
    EXPECT_EQ(input.acceleration, Vector3(0.25f, -1, 0));
}

}  // namespace
}  // namespace engine
