#include "game/drawing/drawing_manager.hpp"

#include "engine/audio/audio_source.hpp"

namespace game {

engine::Ref<DrawingManager> DrawingManager::instance;

void DrawingManager::OnCreate() { instance = engine::Ref<DrawingManager>(this); }

void DrawingManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void DrawingManager::PlayLineEndSound() {
    if (!drawingNoise) return;
    drawingNoise->Stop();
    if (lineEndSound) drawingNoise->PlayOneShot(lineEndSound);
}

// The drawing controls belong to the in-level screen; until a scene has them there is nothing to show.
void DrawingManager::ShowDrawControls() {}

void DrawingManager::HideDrawControls() {}

}  // namespace game
