/*
 * Paints the collected renderers from a routine, so a flash spans several frames while the game
 * runs on; setting the trigger and calling StartFlash both lead to Flash.
 */
#include "game/world/visibility/flash_color.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"

namespace game {

namespace {
constexpr float kFlashSeconds = 0.1f;
}

void FlashColor::OnCreate() {
    for (auto* r : GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(r);
}

void FlashColor::OnFrame() {
    if (!trigger) return;
    // Cleared first, so one setting starts one run: three flashes of 0.2 s, 0.6 s in all.
    trigger = false;
    StartFlash(engine::Color(1, 0, 0, 1), 3);
}

void FlashColor::StartFlash(engine::Color color, int times) { StartRoutine(Flash(color, times)); }

void FlashColor::Paint(const engine::Color& color) {
    for (auto& r : _renderers)
        if (r && r->sharedMaterial()) r->material()->SetColor(color);
}

engine::Routine FlashColor::Flash(engine::Color color, int times) {
    for (int i = 0; i < times; ++i) {
        Paint(color);
        co_await engine::Seconds(kFlashSeconds);
        Paint(defaultColor);
        co_await engine::Seconds(kFlashSeconds);
    }
}

}  // namespace game
