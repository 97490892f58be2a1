#pragma once
// One pooled effect: the root of an effect template. Its first child is the sprite object whose
// animation plays when it is switched on, so showing the effect again restarts it at the new place.
// An effect is parked (top level, at the world origin) when it is not shown.
#include <optional>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/fx/fx_type.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class FXObject : public engine::Component {
public:
    FXType fxType = FXType::Alert;
    // A show request on this effect alone, polled and cleared every frame; such a showing lasts
    // showTime seconds of game time before the effect is parked.
    bool showTrigger = false;
    engine::Vector3 showPosition{0.0f};
    float showScale = 1.0f;
    bool showFlipped = false;
    float showTime = 0.5f;

    void OnStart() override;
    void OnFrame() override;

    // Places the effect (at the origin without a position), sized and mirrored, and restarts its
    // sprite; under `newParent` (keeping the world position) when one is given.
    void Show(std::optional<engine::Vector3> position, float scale, bool flipped,
              engine::Transform* newParent);

    engine::SceneObject* sprite() const { return _sprite.get(); }
    float showTimer() const { return _showTimer; }

private:
    void TakeSprite();
    void Park();

    engine::Ref<engine::SceneObject> _sprite;
    bool _spriteTaken = false;
    float _showTimer = 0.5f;
};

}  // namespace game
