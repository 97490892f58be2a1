#include "content/content.hpp"

#include "content/scenes/boot_scene.hpp"
#include "content/scenes/drawing_demo.hpp"
#include "content/templates/distortion_rig.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterAll(engine::World& world) {
    RegisterBootScene(world.scenes());
    RegisterDistortionRig(world);
    RegisterDrawingDemo(world.scenes());
}

}  // namespace content
