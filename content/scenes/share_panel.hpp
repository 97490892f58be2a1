#pragma once
// The desktop's share sheet on the in-level screen: a paper panel with the share text (already on the
// clipboard), a button that opens the link in the browser and one that closes it. Built hidden; the
// sharing service shows it when a share went through.
namespace engine {
class SceneObject;
}

namespace game {
class SteamShareCanvas;
}

namespace content {

game::SteamShareCanvas& AddSharePanel(engine::SceneObject& uiRoot);

}  // namespace content
