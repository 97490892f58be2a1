/*
 * Puts together simple level scenery from primitives: a tiled quad for ground, cubes for stones
 * and posts, and a line for ropes. Block is the shared step for the cubes, giving each its size,
 * pattern and texture repeat. The Add functions turn feet and bottom centres into the centre
 * positions that it takes. BuildFigureWalkBlocks calls them with fixed numbers to furnish one
 * level.
 */
#include "content/scenes/level_blocks.hpp"

#include <cmath>
#include <string>

#include "content/props/tiled_block.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/blocks/generate_tiled_uv.hpp"
#include "game/fx/blocks/generate_tiled_uv_quad.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_renderer.hpp"

namespace content {

namespace {

using engine::Vector3;

// A standard cube scaled to `size` at `at` whose texture repeats every `scaleMod` units.
void Block(engine::Scene& scene, const char* name, Vector3 at, Vector3 size, BlockPattern pattern,
           float scaleMod) {
    engine::SceneObject& block = engine::CreatePrimitive(scene.world(), engine::PrimitiveType::Cube, name);
    block.transform().SetLocalPosition(at);
    block.transform().SetLocalScale(size);
    block.AddWith<game::GenerateTiledUV>([&](game::GenerateTiledUV& t) { t.scaleMod = scaleMod; });
    block.AddWith<TiledBlock>([&](TiledBlock& b) { b.pattern = pattern; });
}

}  // namespace

void AddGroundTiles(engine::Scene& scene, const char* name, float x0, float x1) {
    engine::SceneObject& tiles = engine::CreatePrimitive(scene.world(), engine::PrimitiveType::Quad, name);
    // Flat on the ground, facing up, just above the ground's wash and under its ink marks; the
    // position shifts the pattern, so neighbouring stretches of ground continue one another.
    tiles.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    // After the tilt the quad's local y runs along world z, so a scale of 66 centred on 17 covers
    // z -16 to 50.
    tiles.transform().SetLocalPosition({(x0 + x1) / 2, 0.005f, 17});
    tiles.transform().SetLocalScale({x1 - x0, 66, 1});
    tiles.Add<GroundTiles>();
    tiles.AddWith<game::GenerateTiledUVQuad>([](game::GenerateTiledUVQuad& t) { t.scaleMod = 3; });
}

void AddStoneBlock(engine::Scene& scene, const char* name, Vector3 bottomCentre, Vector3 size) {
    // The cube is placed by its centre, so it goes up by half its height: a block 2 high on y 0
    // has its centre at y 1.
    Block(scene, name, bottomCentre + Vector3(0, size.y / 2, 0), size, BlockPattern::Stone, 2);
}

void AddRope(engine::Scene& scene, const char* name, Vector3 leftFoot, Vector3 rightFoot, float height,
             float sag) {
    const std::string base(name);
    Block(scene, (base + " Post Left").c_str(), leftFoot + Vector3(0, height / 2, 0), {0.5f, height, 0.5f},
          BlockPattern::Wood, 1);
    Block(scene, (base + " Post Right").c_str(), rightFoot + Vector3(0, height / 2, 0), {0.5f, height, 0.5f},
          BlockPattern::Wood, 1);

    engine::SceneObject& rope = scene.Create(name);
    auto& line = rope.Add<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.22f;
    line.textureMode = engine::LineTextureMode::Stretch;
    rope.Add<RopeLook>();
    const Vector3 from = leftFoot + Vector3(0, height, 0), to = rightFoot + Vector3(0, height, 0);
    const int points = 5;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / (points - 1);
        // The dip follows half a sine wave, zero at both posts and deepest midway. With height 4
        // and sag 1.4 the five points lie at y 4, 3.01, 2.6, 3.01 and 4.
        const Vector3 at = from + (to - from) * t - Vector3(0, sag * std::sin(3.14159265f * t), 0);
        engine::SceneObject* marker = scene.world().Instantiate(game::LocalLineRenderer::kLandmarkPath, at);
        // If no marker can be made the function ends here, leaving the posts and the markers so
        // far but adding no LocalLineRenderer.
        if (!marker) return;
        marker->transform().SetParent(&rope.transform(), true);
        marker->name = "Landmark " + std::to_string(i + 1);
        // Ids run from 0 at the left post to 4 at the right, while the names count from 1. The
        // instantiated object has to carry a Landmark.
        marker->Get<game::Landmark>()->id = i;
    }
    // Added only once all five markers are children of the rope.
    rope.AddWith<game::LocalLineRenderer>([](game::LocalLineRenderer& l) { l.tilingMod = 1.5f; });
}

void BuildFigureWalkBlocks(engine::Scene& scene) {
    AddGroundTiles(scene, "Ground Tiles", -60, 60);
    AddStoneBlock(scene, "Wall Stones", {-9, 0, 16}, {14, 2, 2});
    // Its bottom at y 2 is the top of the wall below, which is 2 high.
    AddStoneBlock(scene, "Wall Stones Top", {-11, 2, 16}, {6, 1.5f, 2});
    AddStoneBlock(scene, "Boulder Block", {15, 0, 12}, {3, 2.5f, 3});
    AddRope(scene, "Rope", {-14, 0, 7}, {-5, 0, 7}, 4, 1.4f);
}

}  // namespace content
