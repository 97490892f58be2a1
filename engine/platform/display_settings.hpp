#pragma once
// What the game may ask of the screen and of the application's life: full screen (a desktop window
// follows it; elsewhere it only reads back), how soon the screen sleeps, and whether play goes on in
// the background. The last two have nothing to act on here and read back what was set.
#include <functional>

namespace engine {

class DisplaySettings {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // Seconds of no input before the screen sleeps, or one of the two constants.
    int sleepTimeout = kSystemSetting;
    bool runInBackground = false;

    bool fullScreen() const { return _fullScreen; }
    // Asks the window to go full screen or back; the flag then reads what the window did.
    void SetFullScreen(bool on);
    // The window reports its state (after the player's own toggle, say).
    void NoteFullScreen(bool on) { _fullScreen = on; }
    // Installed by a window: applies the request and says whether it is now full screen.
    std::function<bool(bool)> applyFullScreen;

private:
    bool _fullScreen = false;
};

}  // namespace engine
