#pragma once
// The picture books' animator controllers, materials, sounds and filmed pages, made in code and
// registered under the paths the level-select and credits scene files name them by.
namespace engine {
class World;
}

namespace content {

// Pages a camera films for the credits' open book: the left sheet shows the first, the right the second.
inline constexpr const char* kCreditsLeftPagePath = "Textures/CreditsLeftPage";
inline constexpr const char* kCreditsRightPagePath = "Textures/CreditsRightPage";
inline constexpr int kCreditsPageWidth = 480, kCreditsPageHeight = 480 * 14 / 11;

void RegisterBookAssets(engine::World& world);

}  // namespace content
