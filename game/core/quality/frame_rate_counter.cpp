#include "game/core/quality/frame_rate_counter.hpp"

#include "engine/time/time.hpp"

namespace game {

void FrameRateCounter::OnFrame() {
    const engine::Time& t = time();
    _windowTime += t.unscaledDeltaTime();
    // A frame of no scaled time (time stopped by a menu) says nothing of the frame rate, and its
    // quotient would be NaN or infinite: it is left out of the window.
    if (t.deltaTime() > 0) {
        _sum += t.timeScale / t.deltaTime();
        ++_frames;
    }
    if (_windowTime < kWindow) return;
    if (_frames > 0) _fps = _sum / static_cast<float>(_frames);
    _sum = 0;
    _frames = 0;
    _windowTime = 0;
}

}  // namespace game
