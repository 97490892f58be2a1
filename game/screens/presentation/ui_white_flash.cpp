#include "game/screens/presentation/ui_white_flash.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_widget.hpp"

namespace game {

void UIWhiteFlash::OnCreate() {
    if (!widget) widget = GetComponent<engine::UIWidget>();
    SetAlpha(0);
}

void UIWhiteFlash::SetAlpha(float alpha) {
    if (!widget) return;
    engine::Color c = widget->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    widget->SetColor(c);
}

void UIWhiteFlash::Flash() {
    if (_running) StopRoutine(_running);
    _running = StartRoutine(Run());
}

engine::Routine UIWhiteFlash::Run() {
    float t = 0;
    while (t < fadeInTime) {
        SetAlpha(t / fadeInTime);
        co_await engine::NextFrame();
        t += time().unscaledDeltaTime();
    }
    SetAlpha(1);
    co_await engine::RealSeconds(whiteTime);
    for (t = 0; t < fadeOutTime; t += time().unscaledDeltaTime()) {
        SetAlpha(1 - t / fadeOutTime);
        co_await engine::NextFrame();
    }
    SetAlpha(0);
    _running = {};
}

}  // namespace game
