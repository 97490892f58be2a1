#include "engine/ui/ui_world_canvas.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// Known to the interface system, so placing a widget's corners need not search its parents by type.
void UIWorldCanvas::OnCreate() { UISystem::Of(world()).Add(*this); }
void UIWorldCanvas::OnDestroy() {
    if (auto* ui = world().findSystem<UISystem>()) ui->Remove(*this);
}

Camera* UIWorldCanvas::viewCamera() const { return camera ? camera.get() : Camera::main(); }

}  // namespace engine
