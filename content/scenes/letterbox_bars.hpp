#pragma once
// The letterbox of the in-level screen: ink bars that slide in over the top and bottom of the
// screen while a cinematic runs, and the black overlay that a cutscene fades through.
namespace engine {
class SceneObject;
}

namespace content {

void AddLetterbox(engine::SceneObject& uiRoot);

}  // namespace content
