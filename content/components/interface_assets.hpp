#pragma once
// The interface's sounds and animator controllers made in code, registered under the paths the
// interface's scene and template files name them by.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kFlashChimePath = "Sounds/FlashChime";
inline constexpr const char* kHeyChimePath = "Sounds/HeyChime";
inline constexpr const char* kLetterboxControllerPath = "Animators/Letterbox";

void RegisterInterfaceAssets(engine::World& world);

}  // namespace content
