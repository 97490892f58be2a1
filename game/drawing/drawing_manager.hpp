#pragma once
// DrawingManager: the scene's owner of the drawing in progress. This is the part a drawing talks to
// while it is drawn: the stroke-end sound, the Done/Undo controls and the input particles.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class DrawingManager : public engine::Component {
public:
    static engine::Ref<DrawingManager> instance;

    // The particles of the world drawing in progress; the drawing moves them to each new input point.
    engine::Ref<engine::SceneObject> drawParticles;
    // Plays while a stroke is drawn; the stroke-end sound plays once on it.
    engine::Ref<engine::AudioSource> drawingNoise;
    std::shared_ptr<const engine::AudioClip> lineEndSound;

    void OnCreate() override;
    void OnDestroy() override;

    // Stroke end: stops the drawing noise and plays the stroke-end sound once on it.
    void PlayLineEndSound();
    // Stroke end and stroke start: the Done/Undo controls of the screen, once it has them.
    void ShowDrawControls();
    void HideDrawControls();
};

}  // namespace game
