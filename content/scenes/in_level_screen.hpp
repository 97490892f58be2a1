#pragma once
// The settings menu that the title screen builds (the in-level screen's own is in its scene file).
#include "engine/math/vector.hpp"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace content {

// The settings menu, hidden, sliding down from above.
engine::SceneObject& AddSettingsMenu(engine::SceneObject& uiRoot);
// The settings menu's way back, at `at` on it: `method` of `target` leaves the menu.
engine::SceneObject& AddSettingsBack(engine::SceneObject& menu, engine::Component& target, const char* method,
                                     engine::Vector2 at);

}  // namespace content
