#pragma once
// SceneLoader: every change of the main scene goes through Load, which shows the loading screen; the
// loading screen then loads `levelName` in the background while its bar follows the load.
#include <string>

namespace game {

class SceneLoader {
public:
    static constexpr const char* kLoadingScreen = "LoadingScreen";

    // The scene the loading screen loads next; cleared when that load starts.
    static inline std::string levelName;

    // Time scale back to 1, then the loading screen as the single scene. True when the loading screen
    // is the active scene now, or replaces it at the end of this frame (a load asked for during a
    // frame); false when it could not be loaded.
    static bool Load(const std::string& level);
    // Load of the active scene.
    static void Reload();
};

}  // namespace game
