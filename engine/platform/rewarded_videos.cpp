/*
 * Refuses each video at once: Show logs a warning and reports Failed through onClosed, without
 * calling onShown.
 */
#include "engine/platform/rewarded_videos.hpp"

#include "engine/object/log.hpp"

namespace engine {

void DesktopRewardedVideos::Initialize(const std::string&) {}

void DesktopRewardedVideos::Show(VideoCallbacks callbacks) {
    Log::Warning("Rewarded video: none available on this platform");
    if (callbacks.onClosed) callbacks.onClosed(VideoResult::Failed);
}

}  // namespace engine
