#pragma once
// The trail behind a moving point (such as the point that draws): its particle systems emit only while
// the object moves, can keep normal speed while the game runs slowed, and a scratching sound on the
// same object can follow the speed of the movement with its pitch. Does nothing while time is stopped.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class ParticleTrail : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // the object's and its children's, at start
    engine::Vector3 lastPosition{0.0f};                          // world position at the last movement
    bool RotateTowardPosition = false;                           // turn to look back at where it came from
    bool ignoreTimeScale = true;           // keep particles at normal speed while the game runs slowed
    bool timeScaleSlowDownEffect = false;  // with ignoreTimeScale: only while moving
    bool emitting = false;
    bool delayShutoff = false;  // keep emitting for delayUpdates frames after the movement stops
    engine::Ref<engine::AudioSource> drawingSound;  // the source on the same object, at start
    bool drawingSoundPitch = false;                 // the sound's pitch follows the speed
    int delayUpdates = 5;
    int delayCounter = 0;

    void OnStart() override;
    void OnFrame() override;

    // Sets each system's emission; switching on also plays it.
    void ToggleParticles(bool on);
    // While the game runs slowed (time scale between 0 and 1), advances each system by the frame's
    // real length on top of its own slowed step.
    void ForceUpdateParticles();

private:
    void Moved(engine::Vector3 position);
    void Resting();
    void FollowSpeedWithPitch(float distance);
};

}  // namespace game
