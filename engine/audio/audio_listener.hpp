#pragma once
// AudioListener: the ears, at its object's position and facing. The listener's volume and pause
// belong to the mixer (they outlive any one listener); the static helpers reach the running world's.
#include "engine/object/component.hpp"

namespace engine {

class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
