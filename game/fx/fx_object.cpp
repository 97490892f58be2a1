#include "game/fx/fx_object.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FXObject::OnStart() { TakeSprite(); }

// Also taken by the first Show, so an effect made again from its template on a request already
// shows on that request instead of waiting for its start.
void FXObject::TakeSprite() {
    if (_spriteTaken) return;
    _spriteTaken = true;
    if (transform().childCount() == 0) return;
    _sprite = &transform().GetChild(0)->sceneObject();
    _sprite->SetActive(false);
}

void FXObject::OnFrame() {
    if (showTrigger) {
        showTrigger = false;
        Show(showPosition, showScale, showFlipped, nullptr);
        _showTimer = showTime;
    }
    if (_showTimer > 0) {
        _showTimer -= time().deltaTime();
        if (_showTimer <= 0) Park();
    }
}

void FXObject::Show(std::optional<engine::Vector3> position, float scale, bool flipped,
                    engine::Transform* newParent) {
    TakeSprite();
    if (!_sprite) return;
    Park();
    _sprite->SetActive(false);
    transform().SetPosition(position.value_or(engine::Vector3(0.0f)));
    transform().SetLocalScale({flipped ? -scale : scale, scale, scale});
    // Switching the sprite on restarts its animation.
    _sprite->SetActive(true);
    if (newParent) transform().SetParent(newParent, true);
}

void FXObject::Park() {
    transform().SetParent(nullptr);
    transform().SetPosition(engine::Vector3(0.0f));
}

}  // namespace game
