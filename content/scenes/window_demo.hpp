#pragma once
// "WindowDemo": a page with the two things a desktop window adds to the game: the back key (Escape)
// asks the quit question in a real dialog, and a button switches the game's full-screen flag, whose
// state the page shows as the window reports it.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kWindowDemoScene = "WindowDemo";

void RegisterWindowDemo(engine::SceneManager& scenes);

}  // namespace content
