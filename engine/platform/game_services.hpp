#pragma once
// The game-services client: sign in and out, achievement progress by the service's id, and the
// service's own achievements screen. The desktop body is a local stand-in that signs in at once
// and keeps the sign-in and the reported progress in a file of the data folder, so they outlast
// the run as the phone's service would (in memory only when it is given no file).
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual void Initialize() = 0;
    virtual bool isAuthenticated() = 0;
    // `onResult(true)` once signed in, `onResult(false)` when the player declined or it failed.
    virtual void Authenticate(std::function<void(bool)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> onResult) = 0;
    virtual void ShowAchievements() = 0;
};

class DesktopGameServices : public GameServicesClient {
public:
    DesktopGameServices() = default;
    // Reads what an earlier run left in `file`; an unreadable or damaged file is logged and the
    // stand-in starts signed out with nothing reported.
    explicit DesktopGameServices(std::filesystem::path file);

    void Initialize() override {}
    bool isAuthenticated() override { return _signedIn; }
    void Authenticate(std::function<void(bool)> onResult) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> onResult) override;
    void ShowAchievements() override;
    const std::map<std::string, double>& progress() const { return _progress; }

private:
    void Load();
    void Store() const;

    std::filesystem::path _file;
    bool _signedIn = false;
    std::map<std::string, double> _progress;
};

}  // namespace engine
