#include "engine/ui/ui_world_canvas.hpp"

#include "engine/render/camera.hpp"

namespace engine {

Camera* UIWorldCanvas::viewCamera() const { return camera ? camera.get() : Camera::main(); }

}  // namespace engine
