#pragma once
// The heart bar of the in-level screen: ten ink hearts in two rows in the top left corner, the refill
// button beside them with its cooldown fill, and the refill panel that offers a rewarded video.
namespace engine {
class SceneObject;
}

namespace game {
class UIHeartBar;
}

namespace content {

game::UIHeartBar& AddHeartBar(engine::SceneObject& uiRoot);

}  // namespace content
