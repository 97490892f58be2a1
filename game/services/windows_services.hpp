#pragma once
// The Windows Store and Windows Phone players' small services. Neither talks to the platform: the
// game always runs full screen there, and no build is a phone build, so the rate prompt always uses
// the store's review link.
namespace game {

class WindowsSnapService {
public:
    static WindowsSnapService& instance() {
        static WindowsSnapService service;  // no state: one for the whole process
        return service;
    }
    void Initialize() {}
    bool IsFullScreen() const { return true; }
};

struct WindowsUtils {
    static bool IsWindowsPhone() { return false; }
};

}  // namespace game
