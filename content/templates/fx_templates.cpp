/*
 * Makes one template per effect type, each building a root marked with its type and a Sprite child
 * that carries the picture and the pop animation. Pictures are read when an effect of that type is
 * first built and kept in the world's resources, one per type, while a single controller serves
 * all types. Registering the templates therefore reads no picture.
 */
#include "content/templates/fx_templates.hpp"

#include <cmath>
#include <memory>
#include <numbers>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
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
using engine::Vector3;
using game::FXType;

namespace {

constexpr int kPictureSize = 128;
constexpr const char* kControllerPath = "Animators/FXPop";

// Pops in past full size, holds, and shrinks away within the half second a triggered effect lasts.
std::shared_ptr<engine::AnimatorController> PopController() {
    auto clip = std::make_shared<engine::AnimationClip>("Pop");
    // The empty path animates the animator's own object, here the Sprite child. The scale reaches
    // zero at 0.48 s and is held there to 0.6 s, so an effect switched off a little late shows
    // nothing.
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
    // Without this the effect would pop in again after 0.6 s.
    layer.AddState("Pop", clip).loop = false;
    return controller;
}

// Loads the resource, or makes and registers it the first time. The maker is a plain function
// pointer and cannot capture anything, which is why the sprite, whose making depends on the type,
// is cached by hand in BuildEffect.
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
    const game::DrawingData picture =
        ReadPicture("fx/" + std::string(game::FXTypeName(type)), game::DrawingType::Stickman);
    return InkSprite(InkOf(picture), kPictureSize, 1.0f);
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
        // The type is captured by value because the builder runs long after this loop variable is
        // gone.
        world.resources().RegisterTemplate(FXTemplatePath(type),
                                           [type](engine::SceneObject& root) { BuildEffect(root, type); });
    }
}

}  // namespace content
