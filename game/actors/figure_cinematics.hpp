#pragma once
// What the figures ask of the camera and the cutscene controller above them. The game camera and the
// cutscene controller implement these and offer themselves to the world while they live; with
// nobody there no cinematic runs.
namespace game {

class FigureCamera {
public:
    // A cinematic keeps the player from harm.
    virtual bool damagePrevented() const = 0;
    virtual bool cinematicRunning() const = 0;
    // The running cutscene is being skipped.
    virtual bool skippingCutscene() const = 0;
    // Ends the cinematic and gives the camera back to the player.
    virtual void GiveBackToPlayer() = 0;

protected:
    ~FigureCamera() = default;
};

class FigureCutscenes {
public:
    virtual bool cutsceneActive() const = 0;
    // Drops the running cutscene.
    virtual void ResetCutscene() = 0;

protected:
    ~FigureCutscenes() = default;
};

// The running world's camera and cutscene controller, or null.
FigureCamera* CinematicCamera();
FigureCutscenes* Cutscenes();

}  // namespace game
