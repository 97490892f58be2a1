#pragma once
// Cloth: the settings of a cloth hung on a skinned mesh. The cloth is not simulated; it hangs as
// modelled, drawn by the renderer beside it. What content and game set on it is kept: the capsules
// it would collide with, and the weight of its simulation, which can fade to nothing over time.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class CapsuleCollider;

class Cloth final : public Component {
public:
    std::vector<Ref<CapsuleCollider>> capsuleColliders;
    float damping = 0;
    bool useGravity = true;

    // 1 while simulated in full, 0 once faded out.
    float simulationWeight() const { return _weight; }
    void SetSimulationWeight(float weight);
    // Fades the weight to 0 over `seconds` of scaled time (at once for 0 or less).
    void FadeOut(float seconds);
    bool fading() const { return _fadeSeconds > 0; }

    void OnFrame() override;

private:
    float _weight = 1;
    float _fadeSeconds = 0;
    float _fadeFrom = 1;
    float _fadeElapsed = 0;
};

}  // namespace engine
