/*
 * Registers the level-select book and the credits by calling their own registration functions,
 * then adds a second scene name for the credits. Both credits names are meant to show the same
 * book, so a change in BuildCredits reaches the title screen's version too.
 */
#include "content/scenes/road_scenes.hpp"

#include <string>

#include "content/scenes/canvas_screen.hpp"
#include "content/scenes/credits.hpp"
#include "content/scenes/level_one.hpp"
#include "content/scenes/level_select.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/loading/scene_load_manager.hpp"

namespace content {

// Names a scene can be opened by must be registered first, so this belongs in the set-up of the
// scene manager.
void RegisterRoadScenes(engine::SceneManager& scenes) {
    RegisterLevelSelect(scenes);
    RegisterCredits(scenes);
    // The title screen's credits: the same book, reached from the title rather than the story's end.
    scenes.Register(kCreditsNoEndingScene, -1, BuildCredits);
}

}  // namespace content
