#pragma once
// PipePunctureAnimation: a pipe part that, after each stop of the lift, waits a second, shoots out
// quickly to three units taller, holds a second and sinks back slowly.
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class PipePunctureAnimation : public engine::Component {
public:
    static constexpr float kExtension = 3;        // added to the resting height scale
    static constexpr float kExtendRate = 25;      // blend factor per second out
    static constexpr float kRetractRate = 5;      // blend factor per second back
    static constexpr float kArrivalTolerance = 0.05f;  // a blend never quite arrives

    bool isIdle = false;  // set by the lift zone at each stop
    float timeDuringExtend = 1;
    float timeDuringRetract = 1;
    std::vector<std::shared_ptr<const engine::AudioClip>> soundExtend;
    std::vector<std::shared_ptr<const engine::AudioClip>> soundRetract;

    void OnStart() override;
    void OnFrame() override;
    void UpdateTimerWaitToExtend();
    void UpdateTimerWaitToRetract();

    bool extending() const { return _isExtending; }
    bool retracting() const { return _isRetracting; }
    bool scaledMax() const { return _isScaledMax; }
    engine::Vector3 scaleMax() const { return _scaleMax; }
    engine::Vector3 scaleMin() const { return _scaleMin; }

    static void DescribeFields(engine::Fields<PipePunctureAnimation> f);

private:
    void PlayOneOf(const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);

    float _timerExtend = 0;
    float _timerRetract = 0;
    bool _isRetracting = false;
    bool _isExtending = false;
    bool _isScaledMax = false;
    engine::Vector3 _scaleMax{1.0f};
    engine::Vector3 _scaleMin{1.0f};
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
