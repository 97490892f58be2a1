#include "game/drawing/drawing_manager.hpp"

namespace game {

engine::Ref<DrawingManager> DrawingManager::instance;

void DrawingManager::OnCreate() { instance = engine::Ref<DrawingManager>(this); }

void DrawingManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void DrawingManager::PlayLineEndSound() { ++lineEndSounds; }

void DrawingManager::ShowDrawControls() { ++drawControlsShown; }

void DrawingManager::HideDrawControls() { ++drawControlsHidden; }

}  // namespace game
