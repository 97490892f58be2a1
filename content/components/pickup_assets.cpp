/*
 * Registers what pick-ups are drawn and animated with: a flat-coloured material for each pencil
 * kind, one inked sprite shared by the puzzle pieces, and the animator controller of a pick-up's
 * body. The paths of the materials and sprites are asked of the game's own classes, so both sides
 * build them in the same way.
 */
#include "content/components/pickup_assets.hpp"

#include <string>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/collectibles/puzzle_piece.hpp"

namespace content {

namespace {

// A watercolour per pencil kind, dark enough to stand out on the paper.
engine::Color PencilWash(game::DrawingType type) {
    switch (type) {
        case game::DrawingType::Leaf:
            return {0.36f, 0.62f, 0.30f, 1};
        case game::DrawingType::Wire:
            return {0.85f, 0.62f, 0.18f, 1};
        case game::DrawingType::Egg:
            return {0.88f, 0.78f, 0.52f, 1};
        case game::DrawingType::Rain:
            return {0.32f, 0.52f, 0.82f, 1};
        case game::DrawingType::Ice:
            return {0.52f, 0.80f, 0.88f, 1};
        case game::DrawingType::Pickaxe:
            return {0.55f, 0.42f, 0.32f, 1};
        case game::DrawingType::Sword:
            return {0.62f, 0.64f, 0.70f, 1};
        case game::DrawingType::Key:
            return {0.86f, 0.70f, 0.22f, 1};
        case game::DrawingType::Friend:
            return {0.80f, 0.36f, 0.42f, 1};
        // This kind has no wash of its own and falls through to the dark grey at the end, as would
        // a value outside the list. With no default case, a compiler can warn when a new kind is
        // left out.
        case game::DrawingType::Stickman:
            break;
    }
    return {0.30f, 0.28f, 0.34f, 1};
}

std::shared_ptr<engine::AnimationClip> ScaleClip(const char* name, engine::AnimationCurve curve) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The curve is used three times, once for each axis, so it must not be moved into the first
    // call.
    for (int axis = 0; axis < 3; ++axis) clip->SetCurve("", engine::ClipProperty::LocalScale, axis, curve);
    return clip;
}

// The animator sits on the pick-up's visible body: it bobs while it waits, is shrunk to nothing while
// hidden, grows when it appears and shrinks away when picked up.
std::shared_ptr<engine::AnimatorController> PickupController() {
    auto controller = std::make_shared<engine::AnimatorController>("Pickup");
    controller->AddTrigger("PickedUp");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    auto bob = std::make_shared<engine::AnimationClip>("Idle");
    // The bob starts and ends at height 0, so its 2-second rounds join smoothly.
    bob->SetCurve("", engine::ClipProperty::LocalPosition, 1,
                  engine::AnimationCurve::Polyline({{0, 0}, {1, 0.35f}, {2, 0}}));
    layer.AddState("Idle", bob);
    // No transition leads into the hidden or the appearing state, so other code has to play them
    // by name.
    layer.AddState("HeartCrystal_Hidden", ScaleClip("Hidden", engine::AnimationCurve::Constant(0, 1, 0)));
    auto& appear = layer.AddState("HeartCrystal_Appear",
                                  ScaleClip("Appear", engine::AnimationCurve::EaseInOut(0, 0, 0.6f, 1)));
    appear.loop = false;
    engine::AnimatorTransition settle;
    settle.destination = "Idle";
    // Appearing ends at full scale after 0.6 seconds and then passes to Idle, whose clip moves
    // only the height and sets no scale.
    settle.hasExitTime = true;
    appear.transitions.push_back(settle);
    auto& gone = layer.AddState(
        "PickedUp",
        ScaleClip("PickedUp", engine::AnimationCurve::Polyline({{0, 1}, {0.25f, 1.35f}, {0.8f, 0}})));
    // The body swells to 1.35 at 0.25 seconds and is gone at 0.8. If the state looped, it would
    // pop back to full size.
    gone.loop = false;
    engine::AnimatorTransition picked;
    picked.destination = "PickedUp";
    picked.conditions.push_back({engine::AnimatorConditionMode::If, "PickedUp", 0});
    // Starting from any state lets a pick-up be taken while it is still growing, not only while it
    // bobs.
    layer.anyStateTransitions.push_back(picked);
    return controller;
}

}  // namespace

void RegisterPickupAssets(engine::World& world) {
    engine::Resources& resources = world.resources();
    // The loop counts from 0 up to and including Friend, so it relies on the kinds' values having
    // no gaps. A kind placed after Friend would get no material here.
    for (int t = 0; t <= static_cast<int>(game::DrawingType::Friend); ++t) {
        const auto type = static_cast<game::DrawingType>(t);
        resources.Register<engine::Material>(game::CollectPencil::MaterialPath(type),
                                             engine::Material::Create("Engine/UnlitColor", PencilWash(type)));
    }
    // Every piece shows the same inked piece; the puzzle board shows where it belongs.
    auto piece = InkSprite(InkOf(ReadPicture("puzzle/piece", game::DrawingType::Stickman)), 128, 3.0f);
    // Each id's path is given the same sprite pointer, so the picture is inked once, however many
    // pieces there are.
    for (const auto& [id, number] : game::PuzzlePiece::pieceNumbers)
        resources.Register<engine::Sprite>(game::PuzzlePiece::PicturePath(id), piece);
    resources.Register<engine::AnimatorController>(kPickupControllerPath, PickupController());
}

}  // namespace content
