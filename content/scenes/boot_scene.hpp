#pragma once
namespace engine {
class SceneManager;
}

namespace content {

// The scene at build index 0 until the real start-up road exists: a camera root and a ticker.
void RegisterBootScene(engine::SceneManager& scenes);

}  // namespace content
