#pragma once
// "EffectsDemo": the effects over a page of paper. A script publishes "showfx" texts on the bus, as
// level content does, so the five ink effects pop up across the page; a pen draws a loop with an ink
// trail, and a presimulated, turning cloud of dust shows the start-ahead particle components.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kEffectsDemoScene = "EffectsDemo";

void RegisterEffectsDemo(engine::SceneManager& scenes);

}  // namespace content
