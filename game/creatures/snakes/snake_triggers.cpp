/*
 * Turns trigger contacts into state on an EnemySnake: the mouth volume sets and clears
 * isBiteDamage as the player enters and leaves, and a turning volume calls OnFlipper on the snake
 * that came in.
 */
#include "game/creatures/snakes/snake_triggers.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/snakes/enemy_snake.hpp"

namespace game {

void SnakeBiteTrigger::DescribeFields(engine::Fields<SnakeBiteTrigger> f) {
    f.add("snake", &SnakeBiteTrigger::snake);
}

void SnakeBiteTrigger::OnTriggerEnter(engine::Collider& other) {
    if (snake && other.sceneObject().tag == TagConstants::Player) snake->isBiteDamage = true;
}

void SnakeBiteTrigger::OnTriggerExit(engine::Collider& other) {
    if (snake && other.sceneObject().tag == TagConstants::Player) snake->isBiteDamage = false;
}

void SnakeFlipperTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().tag != EnemySnake::kTag) return;
    // The tag is only a first filter; an object tagged so but without the component is ignored.
    auto* snake = other.sceneObject().Get<EnemySnake>();
    if (!snake) return;
    _snake = *snake;
    snake->OnFlipper();
}

}  // namespace game
