#include "game/screens/ui_heart_bar.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIHeartBar::ShowHearts() {
    if (hearts) hearts->SetActive(true);
}

void UIHeartBar::HideHearts() {
    if (hearts) hearts->SetActive(false);
}

engine::Routine UIHeartBar::HeartFillCooldown(float startTime) {
    // The routine may run on another object, so this bar is reached through a reference that reads
    // empty once the bar is gone.
    engine::Ref<UIHeartBar> self(this);
    self->timer = startTime;
    while (startTime < kCooldownSeconds && self->timer < kCooldownSeconds) {
        co_await engine::NextFrame();
        if (!self) co_return;
        engine::Ref<GameScreen> screen = GameScreen::instance;
        if (!screen || !screen->gameUIVisible) continue;
        self->timer += self->time().deltaTime();
        if (auto* fill = self->refillFill.get())
            fill->fillAmount = std::min(1.0f, self->timer / kCooldownSeconds);
    }
    if (!self) co_return;
    if (auto* fill = self->refillFill.get()) fill->SetEnabled(false);
    self->heartFillCooldown = {};
}

}  // namespace game
