#pragma once
// UIHeartBar: the hearts of the in-level screen and their refill cooldown. The cooldown is a routine
// that whoever starts it may run on another object (start-up runs it on its own, kept object, so the
// count goes on across scene loads); its handle sits in `heartFillCooldown` while it runs.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class SceneObject;
class UISprite;
}  // namespace engine

namespace game {

class UIHeartBar : public engine::Component {
public:
    static constexpr float kCooldownSeconds = 180.0f;

    // The refill button and its cooldown fill, switched with the game interface; the hearts.
    engine::Ref<engine::SceneObject> fillHeartsButton, fillHeartsFG, hearts;

    void ShowHearts();
    void HideHearts();

    // The refill button's foreground, filled by the share of the cooldown that has passed.
    engine::Ref<engine::UISprite> refillFill;

    engine::RoutineHandle heartFillCooldown;  // empty while no cooldown runs
    float timer = 0.0f;                       // seconds of the cooldown already passed

    // Counts the cooldown on from `startTime` seconds while the game interface is shown; a start at or
    // beyond the cooldown's length ends it at once, so a refill is possible again.
    engine::Routine HeartFillCooldown(float startTime);
};

}  // namespace game
