/*
 * Gives a credits figure its body and runs two animations on it: the movement on this object's
 * animator and the action on the animator inside the drawn body. The first enable builds the body,
 * from the save's selected drawing or from a townsperson template, then applies the book's
 * controller and an optional override picture. Each enable, the first included, ends by scheduling
 * a replay of both states, unless the figure has been removed.
 */
#include "game/cinematics/credits/credits_stickman.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/credits/credits_controller.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

void CreditsStickman::DescribeFields(engine::Fields<CreditsStickman> f) {
    f.add("stickmanType", &CreditsStickman::stickmanType)
        .add("overrideMaterial", &CreditsStickman::overrideMaterial)
        .add("landmark", &CreditsStickman::landmark)
        .add("movementClipName", &CreditsStickman::movementClipName)
        .add("actionClipName", &CreditsStickman::actionClipName);
}

void CreditsStickman::OnEnable() {
    if (!_setUp) {
        _setUp = true;
        SetUp();
    }
    // _removed means that this object has already been handed to the world for destruction, so no
    // routine is started on it.
    if (!_removed) StartRoutine(ReplayStates());
}

void CreditsStickman::SetUp() {
    // The landmark goes first, so it is removed even when no body can be built.
    if (landmark) world().Destroy(landmark.get());
    // Past this line _stickmanDrawing is set, since the paths that fail to make one return false.
    if (!BuildDrawnFigure()) return;
    _movement = GetComponent<engine::Animator>();
    if (_movement) _movement->Play(movementClipName);
    if (_stickmanDrawing->distortion) _stickman = _stickmanDrawing->distortion->animator;
    if (_stickman) {
        // The controller goes on before Play, because a state belongs to the controller that holds
        // it.
        if (CreditsController::instance && CreditsController::instance->controller)
            _stickman->SetController(CreditsController::instance->controller);
        _stickman->Play(actionClipName);
    }
    if (overrideMaterial) ShowOverridePicture();
}

// The player's or the friend's selected drawing as the body; false when there is no figure to show.
bool CreditsStickman::BuildDrawnFigure() {
    const bool friendFigure = stickmanType == StickmanType::Friend;
    // Having no book counts as having no saved friend: the figure is removed in both cases.
    if (friendFigure && !(CreditsController::instance && CreditsController::instance->friendIsAlive)) {
        _removed = true;
        world().Destroy(&sceneObject());
        return false;
    }
    if (!friendFigure && stickmanType != StickmanType::Player) return BuildTownsperson();
    DrawingData data;
    // Unlike an unsaved friend, a figure with no selected drawing stays in the page, just without
    // a body.
    if (!SaveGameManager::instance().GetSelectedData(
            data, friendFigure ? DrawingType::Friend : DrawingType::Stickman))
        return false;
    engine::SceneObject& object = world().CreateObject("Credits Stickman", sceneObject().scene());
    object.layer = sceneObject().layer;
    object.transform().SetParent(&transform(), false);
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalScale({1, 1, 1});
    _stickmanDrawing = &object.Add<StickmanDrawing>();
    _stickmanDrawing->LoadDrawing(data, false);
    return true;
}

// A townsperson from the book's template for its type, set up now so its body exists.
bool CreditsStickman::BuildTownsperson() {
    CreditsController* book = CreditsController::instance.get();
    if (!book) return false;
    // The farmer is the fallback for types without a case below.
    const std::string* path = &book->farmerPrefab;
    switch (stickmanType) {
        case StickmanType::Miner:
            path = &book->minerPrefab;
            break;
        case StickmanType::Scientist:
            path = &book->scientistPrefab;
            break;
        case StickmanType::Chef:
            path = &book->chefPrefab;
            break;
        case StickmanType::Fisherman:
            path = &book->fishermanPrefab;
            break;
        default:
            break;
    }
    engine::SceneObject* copy = world().Instantiate(*path, &transform());
    NPC* npc = copy ? copy->GetInChildren<NPC>(true) : nullptr;
    // The one error covers both a template that gave no copy and a copy with no NPC in it.
    if (!npc) {
        engine::Log::Error("Credits figure: no townsperson at " + *path);
        return false;
    }
    _npc = npc;
    npc->SetUp();
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    _stickmanDrawing = npc->stickman();
    if (!_stickmanDrawing) return false;
    _stickmanDrawing->transform().SetLocalPosition({0, 0, 0});
    return true;
}

void CreditsStickman::ChangeMood(StickmanVariant mood) {
    // The player's and the friend's figures have no _npc, so a mood changes townspeople only. An
    // override picture also wins over a mood.
    if (_npc && !overrideMaterial) _npc->SetStickman(mood, true);
}

void CreditsStickman::ShowOverridePicture() {
    _stickmanDrawing->LoadImage(overrideMaterial, false);
    const engine::Texture* picture = overrideMaterial->mainTexturePtr();
    // A height of 0 would divide by zero below. The picture has been loaded by now and simply
    // keeps the present scale.
    if (!picture || picture->height() <= 0) return;
    const float aspect = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    // Sets the longer side to 1 and shortens the other to match the picture: 200 by 400 gives 0.5
    // by 1, which the final factor turns into 0.41 by 0.82.
    const engine::Vector3 scale =
        aspect < 1 ? engine::Vector3{aspect, 1, 1} : engine::Vector3{1, 1 / aspect, 1};
    _stickmanDrawing->transform().SetLocalScale(scale * 0.82f);
}

// A page switched on again restarts its figures' states, which the animators lost while it was off.
engine::Routine CreditsStickman::ReplayStates() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // The two states restart together or not at all; a figure missing either animator is left as
    // it is.
    if (_movement && _stickman) {
        _movement->Play(movementClipName);
        _stickman->Play(actionClipName);
    }
}

}  // namespace game
