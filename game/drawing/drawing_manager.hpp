#pragma once
// DrawingManager: the scene's owner of the drawing in progress. This is the part a drawing talks to
// while it is drawn: the stroke-end sound, the Done/Undo controls and the input particles.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DrawingManager : public engine::Component {
public:
    static engine::Ref<DrawingManager> instance;

    // The particles of the world drawing in progress; the drawing moves them to each new input point.
    engine::Ref<engine::SceneObject> drawParticles;

    void OnCreate() override;
    void OnDestroy() override;

    // Stroke end: the stroke-end sound.
    void PlayLineEndSound();
    // Stroke end and stroke start: the Done/Undo controls.
    void ShowDrawControls();
    void HideDrawControls();

    // How often the controls were asked for since the manager was created (read by the screens).
    int drawControlsShown = 0;
    int drawControlsHidden = 0;
    int lineEndSounds = 0;
};

}  // namespace game
