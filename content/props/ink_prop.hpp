#pragma once
// Props of the stand-in levels drawn like the rest of the world: ink strokes from point lists, with
// an optional flat watercolour fill inside a closed outline. Each is a component on its own object,
// beside a mesh filter and a mesh renderer, that builds its mesh when it is created, so a level file
// holds the look as points: the renderer is there from the start for whoever gathers renderers
// (a rock that tints its wash), and the mesh and material follow when the object first runs.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace engine {
class SceneObject;
}

namespace content {

// An ink stroke through `points` (in the object's local X-Y plane), with round caps, as the game's
// own drawn strokes are.
class InkLine : public engine::Component {
public:
    std::vector<engine::Vector3> points;
    engine::Color color{0.16f, 0.14f, 0.13f, 1};
    float thickness = 0.1f;

    void OnCreate() override;

    static void DescribeFields(engine::Fields<InkLine> f) {
        f.add("points", &InkLine::points).add("color", &InkLine::color);
        f.add("thickness", &InkLine::thickness, 0.0f, 100.0f);
    }
};

// A flat wash inside the closed outline `points` (a fan from their centre), slightly behind the
// strokes; `renderQueue` puts it under everything else (-1: the material's own).
class InkWash : public engine::Component {
public:
    std::vector<engine::Vector3> points;
    engine::Color color = engine::Color::white();
    int renderQueue = -1;

    void OnCreate() override;

    static void DescribeFields(engine::Fields<InkWash> f) {
        f.add("points", &InkWash::points).add("color", &InkWash::color);
        f.add("renderQueue", &InkWash::renderQueue, -1, 5000);
    }
};

// An ink stroke through `points` (in `parent`'s local X-Y plane) as a child object of `parent`.
engine::SceneObject& AddInkStroke(engine::SceneObject& parent, const std::vector<engine::Vector3>& points,
                                  const engine::Color& ink, float thickness);
// A flat fill of the closed outline `points`, as a child object of `parent`.
engine::SceneObject& AddInkFill(engine::SceneObject& parent, const std::vector<engine::Vector3>& points,
                                const engine::Color& wash, int renderQueue = -1);
// A wobbly closed loop of `count` points around `center` with radii `rx`, `ry`; `seed` varies the wobble.
std::vector<engine::Vector3> WobblyLoop(engine::Vector3 center, float rx, float ry, int count, int seed);

}  // namespace content
