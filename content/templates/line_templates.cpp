/*
 * Registers a builder under the landmark path that names the object it is given and puts a
 * game::Landmark component on it.
 */
#include "content/templates/line_templates.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_renderer.hpp"

namespace content {

void RegisterLineTemplates(engine::World& world) {
    world.resources().RegisterTemplate(game::LocalLineRenderer::kLandmarkPath, [](engine::SceneObject& root) {
        root.name = "Landmark";
        root.Add<game::Landmark>();
    });
}

}  // namespace content
