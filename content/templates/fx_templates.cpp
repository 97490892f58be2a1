#include "content/templates/fx_templates.hpp"

#include <cmath>
#include <memory>
#include <numbers>

#include "content/pictures/ink_picture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/fx_object.hpp"

namespace content {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::FXType;

namespace {

constexpr int kPictureSize = 128;
constexpr const char* kControllerPath = "Animators/FXPop";
const Color kRedInk{0.72f, 0.16f, 0.14f, 1.0f};
const Color kWarmWash{0.98f, 0.72f, 0.28f, 0.75f};
const Color kRedWash{0.9f, 0.35f, 0.3f, 0.55f};

Vector2 Polar(Vector2 centre, float radius, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + Vector2(std::cos(a), std::sin(a)) * radius;
}

// An arc through three points, sampled as a quadratic curve.
std::vector<Vector2> Curve(Vector2 a, Vector2 bend, Vector2 b, int samples = 12) {
    std::vector<Vector2> out;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(samples);
        out.push_back(a * (1 - t) * (1 - t) + bend * 2.0f * t * (1 - t) + b * t * t);
    }
    return out;
}

// A spark: a warm star wash under uneven radial ink dashes.
InkDrawing Hit() {
    InkDrawing d;
    const Vector2 c{0.5f, 0.5f};
    InkFill star{{}, kWarmWash};
    for (int i = 0; i < 16; ++i) star.outline.push_back(Polar(c, i % 2 ? 0.13f : 0.3f, i * 22.5f + 10));
    d.fills.push_back(star);
    for (int i = 0; i < 8; ++i) {
        float angle = i * 45.0f + (i % 2 ? 8.0f : -5.0f);
        float outer = i % 2 ? 0.36f : 0.46f;
        d.strokes.push_back({{Polar(c, 0.2f, angle), Polar(c, outer, angle)}, 7});
    }
    return d;
}

// A sword cut: a long red wash swept across, inked along its middle.
InkDrawing Slash() {
    InkDrawing d;
    auto sweep = Curve({0.1f, 0.18f}, {0.38f, 0.72f}, {0.9f, 0.86f});
    d.strokes.push_back({sweep, 22, kRedWash});
    d.strokes.push_back({sweep, 8});
    d.strokes.push_back({Curve({0.24f, 0.14f}, {0.5f, 0.5f}, {0.86f, 0.66f}), 4});
    return d;
}

// Three parallel rakes.
InkDrawing Claw() {
    InkDrawing d;
    for (int i = 0; i < 3; ++i) {
        float o = (i - 1) * 0.17f;
        d.strokes.push_back({Curve({0.2f + o, 0.85f}, {0.42f + o, 0.55f}, {0.38f + o, 0.15f}), 10, kRedWash});
        d.strokes.push_back({Curve({0.2f + o, 0.85f}, {0.42f + o, 0.55f}, {0.38f + o, 0.15f}), 6});
    }
    return d;
}

// Two rows of teeth snapping shut.
InkDrawing Bite() {
    InkDrawing d;
    for (int row = 0; row < 2; ++row) {
        float sign = row == 0 ? 1.0f : -1.0f;
        float base = 0.5f + sign * 0.2f;
        std::vector<Vector2> teeth;
        for (int i = 0; i <= 8; ++i) {
            float x = 0.14f + 0.09f * static_cast<float>(i);
            teeth.push_back({x, i % 2 ? base - sign * 0.14f : base});
        }
        d.strokes.push_back({teeth, 5, kInk, false});
        d.strokes.push_back({Curve({0.1f, base}, {0.5f, base + sign * 0.22f}, {0.9f, base}), 7});
    }
    return d;
}

// A red exclamation mark with a few surprise dashes.
InkDrawing Alert() {
    InkDrawing d;
    d.strokes.push_back({{{0.5f, 0.9f}, {0.51f, 0.62f}, {0.5f, 0.36f}}, 18, kRedInk});
    d.strokes.push_back({{{0.5f, 0.17f}}, 17, kRedInk, false});
    d.strokes.push_back({{{0.22f, 0.72f}, {0.3f, 0.66f}}, 5});
    d.strokes.push_back({{{0.78f, 0.72f}, {0.7f, 0.66f}}, 5});
    d.strokes.push_back({{{0.16f, 0.5f}, {0.27f, 0.5f}}, 5});
    d.strokes.push_back({{{0.84f, 0.5f}, {0.73f, 0.5f}}, 5});
    return d;
}

InkDrawing DrawingOf(FXType type) {
    switch (type) {
        case FXType::Alert:
            return Alert();
        case FXType::Bite:
            return Bite();
        case FXType::Claw:
            return Claw();
        case FXType::Hit:
            return Hit();
        case FXType::Slash:
            break;
    }
    return Slash();
}

// Pops in past full size, holds, and shrinks away within the half second a triggered effect lasts.
std::shared_ptr<engine::AnimatorController> PopController() {
    auto clip = std::make_shared<engine::AnimationClip>("Pop");
    clip->SetVectorKeys("", engine::ClipProperty::LocalScale,
                        {{0.0f, Vector3(0.3f)},
                         {0.08f, Vector3(1.15f)},
                         {0.14f, Vector3(1.0f)},
                         {0.36f, Vector3(1.0f)},
                         {0.48f, Vector3(0.0f)},
                         {0.6f, Vector3(0.0f)}});
    auto controller = std::make_shared<engine::AnimatorController>("FXPop");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Pop";
    layer.AddState("Pop", clip).loop = false;
    return controller;
}

template <class T>
std::shared_ptr<T> Shared(engine::World& world, const std::string& path, std::shared_ptr<T> (*make)()) {
    auto found = world.resources().Load<T>(path);
    if (!found) {
        found = make();
        world.resources().Register<T>(path, found);
    }
    return found;
}

std::shared_ptr<engine::Sprite> SpriteOf(FXType type) {
    return InkSprite(DrawingOf(type), kPictureSize, 1.0f);
}

void BuildEffect(engine::SceneObject& root, FXType type) {
    engine::World& world = root.world();
    const std::string picturePath = "Art/fx_" + std::string(game::FXTypeName(type));
    auto sprite = world.resources().Load<engine::Sprite>(picturePath);
    if (!sprite) {
        sprite = SpriteOf(type);
        world.resources().Register<engine::Sprite>(picturePath, sprite);
    }
    root.AddWith<game::FXObject>([&](game::FXObject& fx) { fx.fxType = type; });
    auto& child = world.CreateObject("Sprite");
    child.transform().SetParent(&root.transform(), false);
    child.AddWith<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
        r.sprite = sprite;
        r.sortingOrder = 50;  // over the props it marks
    });
    child.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(
        Shared<engine::AnimatorController>(world, kControllerPath, PopController)));
}

}  // namespace

std::string FXTemplatePath(FXType type) { return "Prefabs/FX/" + std::string(game::FXTypeName(type)); }

void RegisterFXTemplates(engine::World& world) {
    for (FXType type : {FXType::Alert, FXType::Bite, FXType::Claw, FXType::Hit, FXType::Slash}) {
        world.resources().RegisterTemplate(FXTemplatePath(type),
                                           [type](engine::SceneObject& root) { BuildEffect(root, type); });
    }
}

}  // namespace content
