/*
 * Feeds a fixed list of strokes to a drawing through the input system, as if a finger were on the
 * screen. The pointer component builds the list when it starts, then takes one step a frame: it
 * projects the next world point through the main camera and injects it as a touch at that screen
 * position. Colour and thickness do not travel with the touch; they are set on the drawing
 * directly.
 */
#include "content/scenes/drawing_demo.hpp"

#include <cmath>
#include <vector>

#include "content/scenes/scene_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/drawing.hpp"
#include "game/records/olvex_colors.hpp"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

struct ScriptedStroke {
    engine::Color color;
    float thickness;
    std::vector<Vector3> points;  // world points on the drawing's plane
};

// Strokes are played in the order they are pushed. The wave has 41 points running from x -6 to 6,
// with y staying between 1.7 and 3.3.
std::vector<ScriptedStroke> Script() {
    using game::OlvexColors;
    std::vector<ScriptedStroke> strokes;
    ScriptedStroke wave{OlvexColors::DarkGray, 0.3f, {}};
    for (int i = 0; i <= 40; ++i) {
        float t = static_cast<float>(i) / 40.0f;
        wave.points.push_back({-6 + 12 * t, 2.5f + 0.8f * std::sin(t * 12.0f), 0});
    }
    strokes.push_back(wave);
    ScriptedStroke ring{OlvexColors::LightRed, 0.15f, {}};
    for (int i = 0; i <= 36; ++i) {
        // Ten degrees a step, turned into radians. Step 36 is 360 degrees and lands on the first
        // point again, which closes the ring.
        float a = static_cast<float>(i) * 10.0f * 0.017453292f;
        ring.points.push_back({-3 + 1.6f * std::cos(a), -1 + 1.6f * std::sin(a), 0});
    }
    strokes.push_back(ring);
    strokes.push_back(
        {OlvexColors::Blue, 0.6f, {{1, -2.5f, 0}, {2, 0, 0}, {3, -2.5f, 0}, {4, 0, 0}, {5, -2.5f, 0}}});
    strokes.push_back({OlvexColors::HunterGreen, 0.5f, {{-3, -1, 0}}});  // a tap: a dot in the ring
    return strokes;
}

// Plays the script as injected touches, one sample a frame, with a frame's pause between strokes.
class ScriptedPointer : public engine::Component {
public:
    engine::Ref<game::Drawing> drawing;

    void OnStart() override { _strokes = Script(); }

    // A stroke of n points takes n + 1 frames: one touch sample for each point, then a frame that
    // only lifts the finger. The single-point tap thus goes down on one frame and up on the next.
    // Nothing advances while the drawing or the main camera is absent, so no point is lost.
    void OnFrame() override {
        if (!drawing || _stroke >= _strokes.size()) return;
        auto* camera = engine::Camera::main();
        if (!camera) return;
        auto& input = world().system<engine::Input>();
        const ScriptedStroke& s = _strokes[_stroke];
        // Set before the touch goes down, so the stroke has its own look from its first point.
        if (_point == 0 && !_pressed) {
            drawing->SetColor(s.color);
            drawing->thickness = s.thickness;
        }
        if (_point < s.points.size()) {
            Vector3 screen = camera->WorldToScreenPoint(s.points[_point]);
            Vector2 at(screen.x, screen.y);
            if (!_pressed) {
                input.InjectTouchBegan(0, at);
                _pressed = true;
            } else {
                input.InjectTouchMoved(0, at);
            }
            // Kept because the lifting frame comes when the points have run out, and the end of a
            // touch still needs a position.
            _last = at;
            ++_point;
        } else {
            input.InjectTouchEnded(0, _last);
            _pressed = false;
            _point = 0;
            ++_stroke;
        }
    }

private:
    std::vector<ScriptedStroke> _strokes;
    size_t _stroke = 0;
    size_t _point = 0;
    bool _pressed = false;
    Vector2 _last{0.0f};
};

void BuildDrawingDemo(engine::Scene& scene) {
    AddFlatCamera(scene, game::OlvexColors::White);
    auto& drawing = scene.Create("Drawing").Add<game::Drawing>();
    scene.Create("Scripted Pointer").AddWith<ScriptedPointer>([&](ScriptedPointer& p) {
        p.drawing = engine::Ref<game::Drawing>(drawing);
    });
}

}  // namespace

void RegisterDrawingDemo(engine::SceneManager& scenes) {
    scenes.Register(kDrawingDemoScene, -1, BuildDrawingDemo);
}

}  // namespace content
