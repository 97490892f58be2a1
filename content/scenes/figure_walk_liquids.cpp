/*
 * Builds a pond and an ink puddle, each in two halves: a flat coloured shape on a separate layer,
 * and the textured quad with a shoreline that the player sees. A camera looking straight down
 * paints the flat shapes into one small texture, and each quad's material samples its own window
 * of it. Both halves of a liquid need the same position, size and seed, or the painted area and
 * the drawn shore no longer match. A small component waits for the rock to break and then orders
 * two walks, one after the other.
 */
#include "content/scenes/figure_walk_liquids.hpp"

#include <memory>
#include <vector>

#include "content/props/ink_prop.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawn_items/liquids/ink_patch.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/drawn_items/liquids/water_patch.hpp"
#include "game/world/interactable_destructable.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The mask covers 32 by 32 units of ground at 3 pixels a unit, the size the pushes are made for.
constexpr Vector2 kMaskMin{-14, -14};
// Counted from the corner at -14, the mask reaches 18 in x and z, so the pond (x -8 to 0) and the
// ink (x 4 to 7.5) both fit inside. A liquid beyond that would not be painted. Change this
// together with kMaskPixels to keep 96 / 32 = 3 pixels a unit.
constexpr float kMaskSide = 32;
constexpr int kMaskPixels = 96;

constexpr Vector3 kPondAt{-4, 0, -0.5f};
constexpr Vector2 kPondSize{8, 5};
constexpr Vector3 kInkAt{5.75f, 0, 2.25f};
constexpr Vector2 kInkSize{3.5f, 2.5f};
// Past the ink, seen from the rock; the walk from there to the pond runs along the ink's near side.
constexpr Vector3 kBeyondInk{8, 0, -1.5f};

const Color kInkStroke{0.16f, 0.15f, 0.2f, 1};
// Water is written to blue and ink to green, so the two can be told apart in one texture.
const Color kMaskWater{0, 0, 0.9f, 1};
const Color kMaskInk{0, 0.9f, 0, 1};

// Ripples on the water, or a few darker swirls in the ink.
std::shared_ptr<engine::Texture2D> LiquidLook(const Color& base, const Color& line) {
    auto tex = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        // The integer x / 4 lowers the line by one row every four pixels: rows 0 and 8 at x = 0,
        // rows 7 and 15 at x = 4, rows 5 and 13 at x = 12.
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, (y + x / 4) % 8 == 0 ? line : base);
    }
    // The patches scale this texture above 1, so it has to repeat rather than clamp.
    tex->wrapMode = engine::TextureWrapMode::Repeat;
    tex->Apply();
    return tex;
}

// The shape the mask camera sees: a wobbly fill of the mask colour on the mask layer.
void MaskShape(engine::Scene& scene, const char* name, Vector3 at, Vector2 size, const Color& colour,
               int seed) {
    engine::SceneObject& shape = scene.Create(name);
    shape.transform().SetPosition(at);
    // A quarter turn about x lays the shape's local x-y plane on the ground with local y along
    // world z, which is why size.y means depth here.
    shape.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    engine::SceneObject& fill =
        AddInkFill(shape, WobblyLoop({0, 0, 0}, size.x * 0.42f, size.y * 0.42f, 30, seed), colour);
    // The layer goes on the fill because that is the object drawn; the mask camera selects by
    // layer.
    fill.layer = game::LayerConstants::LiquidMask;
}

// The patch the player sees, with its window of the mask, and an ink line round its shore.
template <class Kind>
Kind& Patch(engine::Scene& scene, engine::SceneObject& liquids, const char* name, Vector3 at, Vector2 size,
            const char* shader, std::shared_ptr<engine::Texture2D> look,
            const std::shared_ptr<engine::RenderTexture>& mask, int seed) {
    engine::SceneObject& patch = scene.Create(name);
    patch.transform().SetParent(&liquids.transform(), false);
    // Set as a world position after parenting. The quad lies at 0.02 and its shore line at 0.03,
    // so neither shares a height with the ground at 0 or with the other.
    patch.transform().SetPosition(at + Vector3(0, 0.02f, 0));
    patch.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    patch.transform().SetLocalScale({size.x, size.y, 1});
    patch.Add<engine::MeshFilter>().SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    auto material = engine::Material::Create(shader);
    material->SetMainTexture(std::move(look));
    // One tile spans two units, so the 8 by 5 pond repeats it 4 by 2.5 times and a ripple keeps
    // its size on any patch.
    material->SetMainTextureScale({size.x / 2, size.y / 2});
    material->SetTexture("_Mask", mask);
    // Maps the quad's own 0 to 1 range onto its part of the mask. For the pond the offset is (-4 -
    // 4 + 14) / 32 = 0.1875 in x and (-0.5 - 2.5 + 14) / 32 = 0.34375 in z, with a scale of 0.25
    // by 0.15625.
    material->SetTextureOffset("_Mask", {(at.x - size.x / 2 - kMaskMin.x) / kMaskSide,
                                         (at.z - size.y / 2 - kMaskMin.y) / kMaskSide});
    material->SetTextureScale("_Mask", {size.x / kMaskSide, size.y / kMaskSide});
    patch.Add<engine::MeshRenderer>().SetSharedMaterial(material);
    auto& kind = patch.Add<Kind>();

    engine::SceneObject& shore = scene.Create(std::string(name) + " Shore");
    shore.transform().SetPosition(at + Vector3(0, 0.03f, 0));
    shore.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    // The same call as in MaskShape, so with an equal seed the ink line follows the edge of the
    // painted shape. Change the 0.42 or the 30 in both places.
    std::vector<Vector3> loop = WobblyLoop({0, 0, 0}, size.x * 0.42f, size.y * 0.42f, 30, seed);
    // Repeating the first point closes the stroke; the loop must hold at least one point for
    // front() to be valid.
    loop.push_back(loop.front());
    AddInkStroke(shore, loop, kInkStroke, 0.12f);
    return kind;
}

// Once the rock is broken: across the ink, then toward the middle of the pond.
class FigureWalkLiquidsWalk : public engine::Component {
public:
    engine::Ref<game::Stickman> figure;
    engine::Ref<game::InteractableDestructable> rock;

    void OnFrame() override {
        // Returning before the timer is touched means the first half second is counted only from
        // the moment the rock is dead.
        if (!figure || !rock || !rock->dead || _stage == Stage::Done) return;
        _wait -= time().deltaTime();
        if (_wait > 0) return;
        switch (_stage) {
            case Stage::Rock:
                figure->SetInteractTarget(nullptr);
                figure->WalkToPoint(kBeyondInk);
                _stage = Stage::Ink;
                break;
            case Stage::Ink:
                // Looked at only after the half-second wait, which gives the walk time to begin.
                // While the figure still moves, the return skips the timer reset, so this is
                // checked again on the next frame.
                if (figure->moving) return;
                figure->WalkToPoint(kPondAt);
                _stage = Stage::Done;
                break;
            case Stage::Done:
                break;
        }
        _wait = 0.5f;
    }

private:
    // Rock means waiting beside the broken rock, Ink means the walk across the puddle is under
    // way, and Done means the pond walk has been ordered, not that it has ended.
    enum class Stage { Rock, Ink, Done };
    Stage _stage = Stage::Rock;
    float _wait = 0.5f;
};

}  // namespace

// Call this once the level's other cameras exist, since only those present now have the mask layer
// removed. With a null figure or rock the liquids are still built, but the scripted walk never
// starts.
void BuildFigureWalkLiquids(engine::Scene& scene, game::Stickman* figure,
                            game::InteractableDestructable* rock) {
    auto mask = std::make_shared<engine::RenderTexture>(kMaskPixels, kMaskPixels);
    engine::SceneObject& maskCamera = scene.Create("Liquid Mask Camera");
    // The centre of the covered square, (2, 2). With an orthographic size of 16, half the side,
    // the view spans exactly -14 to 18, which the window sums in Patch rely on.
    maskCamera.transform().SetPosition({kMaskMin.x + kMaskSide / 2, 30, kMaskMin.y + kMaskSide / 2});
    maskCamera.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    maskCamera.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = kMaskSide / 2;
        // The layer is an index while cullingMask is a set of bits, hence the shift.
        c.cullingMask = 1 << game::LayerConstants::LiquidMask;
        c.backgroundColor = Color(0, 0, 0, 1);
        c.depth = -10;
        c.targetTexture = mask;
    });
    // The mask's shapes are for the mask camera alone.
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // Cameras that render to a texture are skipped, which keeps the mask camera from losing
        // the one layer it draws.
        if (!camera->targetTexture) camera->cullingMask &= ~(1 << game::LayerConstants::LiquidMask);
    }
    MaskShape(scene, "Pond Mask", kPondAt, kPondSize, kMaskWater, 4);
    MaskShape(scene, "Ink Mask", kInkAt, kInkSize, kMaskInk, 7);

    engine::SceneObject& liquids = scene.Create("Liquids");
    Patch<game::WaterPatch>(scene, liquids, "Pond", kPondAt, kPondSize, "Shaders/WaterShader",
                            LiquidLook(Color(0.62f, 0.78f, 0.95f, 0.9f), Color(0.9f, 0.95f, 1, 0.9f)), mask,
                            4);
    Patch<game::InkPatch>(scene, liquids, "Ink Puddle", kInkAt, kInkSize, "Shaders/InkShader",
                          LiquidLook(Color(0.2f, 0.16f, 0.3f, 0.95f), Color(0.35f, 0.3f, 0.45f, 0.95f)), mask,
                          7);
    // Made after its patches, which it gathers as it is created.
    liquids.Add<game::Liquids>();

    scene.Create("Figure Walk Liquids Walk").AddWith<FigureWalkLiquidsWalk>([&](FigureWalkLiquidsWalk& w) {
        w.figure = figure;
        w.rock = rock;
    });
}

}  // namespace content
