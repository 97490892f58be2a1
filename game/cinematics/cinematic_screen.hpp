#pragma once
// What the camera and the cutscene controller ask of the screens above them. The in-level screen
// implements CinematicScreen and the letterbox bars CinematicBars; each offers itself to the world
// while it lives. Without them a cinematic plays with no screen to change.
namespace game {

class CinematicScreen {
public:
    virtual void ShowSkipButton(float delay) = 0;
    virtual void HideSkipButton() = 0;
    virtual void SetPlaySpeed(float scale) = 0;
    virtual bool deathMenuShown() const = 0;

protected:
    ~CinematicScreen() = default;
};

class CinematicBars {
public:
    virtual void ShowBars(bool handleUI) = 0;
    virtual void HideBars(bool handleUI) = 0;
    virtual void FadeToBlack() = 0;
    virtual void FadeFromBlack() = 0;

protected:
    ~CinematicBars() = default;
};

}  // namespace game
