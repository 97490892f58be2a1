#pragma once
// The death menu of the in-level screen: a paper panel that slides down over the dimmed level with
// the cause of death, the player's own figure dying in a picture a camera of its own draws, and the
// three ways on.
namespace engine {
class SceneObject;
}

namespace game {
class UIDeathMenu;
}

namespace content {

inline constexpr const char* kDeathFigureTexturePath = "RenderTextures/DeathMenuFigure";

game::UIDeathMenu& AddDeathMenu(engine::SceneObject& uiRoot);

}  // namespace content
