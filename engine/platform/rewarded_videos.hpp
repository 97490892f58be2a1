#pragma once
// Rewarded videos of the advertising package. The desktop has no advertising network: a video is
// never ready, and showing one fails at once.
#include <functional>
#include <string>

namespace engine {

enum class VideoResult { Finished, Skipped, Failed };

struct VideoCallbacks {
    std::function<void()> onShown;
    std::function<void(VideoResult)> onClosed;  // exactly once per Show
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    // `appKey` is the advertising package's key for this application (a setting).
    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsReady() = 0;
    virtual void Show(VideoCallbacks callbacks) = 0;
    // The application went to the background (true) or came back; a package that cares is told.
    virtual void OnApplicationPause(bool /*paused*/) {}
};

class DesktopRewardedVideos : public RewardedVideoService {
public:
    void Initialize(const std::string& appKey) override;
    bool IsReady() override { return false; }
    void Show(VideoCallbacks callbacks) override;
};

}  // namespace engine
