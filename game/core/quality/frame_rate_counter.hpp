#pragma once
// FrameRateCounter: the scene's measured frame rate, the mean over windows of half a second. Each
// frame adds the time scale divided by the frame's scaled time; at the end of a window the reading
// becomes that sum over the window's frame count. It reads 0 until the first window has ended.
#include "engine/object/component.hpp"

namespace game {

class FrameRateCounter : public engine::Component {
public:
    static constexpr float kWindow = 0.5f;  // seconds of real time per reading

    float fps() const { return _fps; }

    void OnFrame() override;

private:
    float _sum = 0;
    int _frames = 0;
    float _windowTime = 0;
    float _fps = 0;
};

}  // namespace game
