#pragma once
// A screen-space interface on a 1280x720 screen whose root keeps one virtual pixel per screen pixel,
// so local positions under the root are offsets from the screen's centre (640, 360).
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/test_world.hpp"

namespace engine::uitest {

inline constexpr Vector2 kCenter{640.0f, 360.0f};

class UIFixture : public ::testing::Test {
protected:
    TestWorld world;
    UISystem& ui = UISystem::Of(world);
    Input& input = world.system<Input>();
    SceneObject& root = MakeRoot();

    SceneObject& MakeRoot() {
        auto& r = world.CreateObject("UI Root");
        r.Add<UIRoot>();
        return r;
    }

    // A sprite of w x h at `pos` (offset from the screen's centre) under `parent`, with a hit box.
    SceneObject& Sprite(const std::string& name, Vector2 pos, int w, int h, int depth = 0,
                        SceneObject* parent = nullptr, bool hitBox = true) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&(parent ? *parent : root).transform(), false);
        o.transform().SetLocalPosition({pos.x, pos.y, 0.0f});
        o.AddWith<UISprite>([&](UISprite& s) {
            s.width = w;
            s.height = h;
            s.depth = depth;
            s.spriteName = name;
        });
        if (hitBox) o.Add<UIHitBox>();
        return o;
    }

    void Press(Vector2 p, int finger = 0) {
        input.InjectTouchBegan(finger, p);
        world.StepFrame();
    }
    void Move(Vector2 p, int finger = 0) {
        input.InjectTouchMoved(finger, p);
        world.StepFrame();
    }
    void Release(Vector2 p, int finger = 0) {
        input.InjectTouchEnded(finger, p);
        world.StepFrame();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
};

}  // namespace engine::uitest
