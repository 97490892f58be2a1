#pragma once
// The pop-up that offers a drawing from outside the player's sketchbook, on the in-level screen and
// the title screen alike: a paper panel sliding down with who sent it, the drawing in a picture of its
// own, its name and kind, and the buttons to keep it or let it go. Built hidden.
namespace engine {
class SceneObject;
}

namespace game {
class UIReceiveDrawingScreen;
}

namespace content {

inline constexpr const char* kReceivedDrawingTexturePath = "RenderTextures/ReceivedDrawing";

game::UIReceiveDrawingScreen& AddReceiveDrawingScreen(engine::SceneObject& uiRoot);

}  // namespace content
