#include "game/drawing/canvas/ui_pencil_bar.hpp"

#include <algorithm>

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/interface/ui_sound_controller.hpp"

namespace game {

namespace {
DrawingManager* Manager() { return DrawingManager::instance.get(); }
}  // namespace

void UIPencilBar::StartLeaf(engine::SceneObject* s) {
    if (auto* m = Manager()) m->StartLeaf(s);
}
void UIPencilBar::StartWire(engine::SceneObject* s) {
    if (auto* m = Manager()) m->StartWire(s);
}
void UIPencilBar::StartRain(engine::SceneObject* s) {
    if (auto* m = Manager()) m->StartRain(s);
}
void UIPencilBar::StartEgg(engine::SceneObject* s) {
    if (auto* m = Manager()) m->StartEgg(s);
}
void UIPencilBar::StartIce(engine::SceneObject* s) {
    if (auto* m = Manager()) m->StartIce(s);
}

void UIPencilBar::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    using Handler = void (UIPencilBar::*)(engine::SceneObject*);
    const std::pair<engine::Ref<engine::SceneObject>*, Handler> pencils[] = {
        {&leafPencil, &UIPencilBar::StartLeaf},
        {&wirePencil, &UIPencilBar::StartWire},
        {&rainPencil, &UIPencilBar::StartRain},
        {&eggPencil, &UIPencilBar::StartEgg},
        {&icePencil, &UIPencilBar::StartIce}};
    for (const auto& [pencil, handler] : pencils) {
        if (!*pencil) continue;
        engine::UIEventListener::Get(**pencil).onClick.Add(
            engine::Delegate<engine::SceneObject*>(this, handler));
    }
    for (const auto& [pencil, handler] : pencils) {
        if (!*pencil) continue;
        if (auto* tween = (*pencil)->Get<engine::TweenPosition>()) _tweens.emplace_back(tween);
    }
}

void UIPencilBar::RefreshButtons() {
    const std::vector<DrawingType> collected = SaveGameManager::instance().collectedPencils();
    auto has = [&](DrawingType t) {
        return std::find(collected.begin(), collected.end(), t) != collected.end();
    };
    const std::pair<engine::Ref<engine::SceneObject>*, DrawingType> pencils[] = {
        {&leafPencil, DrawingType::Leaf},
        {&wirePencil, DrawingType::Wire},
        {&rainPencil, DrawingType::Rain},
        {&eggPencil, DrawingType::Egg},
        {&icePencil, DrawingType::Ice}};
    for (const auto& [pencil, type] : pencils) {
        if (*pencil) (*pencil)->SetActive(has(type));
    }
}

void UIPencilBar::Show() {
    if (!_tweens.empty() && _tweens.front() && _tweens.front()->factor() < 0.5f &&
        UISoundController::instance) {
        UISoundController::instance->PlayBarShowSound(0);
    }
    for (const auto& t : _tweens) {
        if (t) t->PlayForward();
    }
}

void UIPencilBar::Hide() {
    if (!_tweens.empty() && _tweens.front() && _tweens.front()->factor() > 0.5f &&
        UISoundController::instance) {
        UISoundController::instance->PlayBarHideSound(0);
    }
    for (const auto& t : _tweens) {
        if (t) t->PlayReverse();
    }
}

void UIPencilBar::DescribeFields(engine::Fields<UIPencilBar> f) {
    f.add("leafPencil", &UIPencilBar::leafPencil)
        .add("wirePencil", &UIPencilBar::wirePencil)
        .add("rainPencil", &UIPencilBar::rainPencil)
        .add("eggPencil", &UIPencilBar::eggPencil)
        .add("icePencil", &UIPencilBar::icePencil);
}

}  // namespace game
