/*
 * Polls the trigger each frame and asks for the level once; `_left` is set before the load so that
 * later frames cannot ask again.
 */
#include "content/props/level_exit.hpp"

#include "engine/object/scene_object.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/scenes/scene_loader.hpp"

namespace content {

void LevelExit::OnFrame() {
    if (_left || !trigger || !trigger->playerIsPresent()) return;
    _left = true;
    game::SceneLoader::Load(level);
}

void LevelExit::DescribeFields(engine::Fields<LevelExit> f) {
    f.add("level", &LevelExit::level).add("trigger", &LevelExit::trigger);
}

}  // namespace content
