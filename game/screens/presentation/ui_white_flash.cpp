/*
 * Plays a white flash when the messenger sends KeyFlash: the alpha rises, holds and falls, then
 * the object switches itself off. The subscription is kept until the flash is destroyed, so a
 * later message can switch the object on again through Flash. The steps count unscaled time, so
 * they also advance while the game's time is stopped.
 */
#include "game/screens/presentation/ui_white_flash.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"

namespace game {

void UIWhiteFlash::OnCreate() {
    if (!widget) widget = GetComponent<engine::UIWidget>();
    SetAlpha(0);
    Subscribe();
}

void UIWhiteFlash::OnStart() {
    Subscribe();  // the bus may come after this flash in its scene
    // A flash may have begun between creation and start, and must not be switched off in mid-run.
    if (!_running) sceneObject().SetActive(false);
}

void UIWhiteFlash::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(MessengerConstants::KeyFlash, {this, &UIWhiteFlash::OnFlashMessage});
}

void UIWhiteFlash::Subscribe() {
    // Called from both OnCreate and OnStart; the flag keeps it to one subscription.
    if (_subscribed || !Messenger::instance) return;
    Messenger::instance->Subscribe(MessengerConstants::KeyFlash, {this, &UIWhiteFlash::OnFlashMessage});
    _subscribed = true;
}

void UIWhiteFlash::OnFlashMessage(const Message& /*message*/) { Flash(); }

void UIWhiteFlash::SetAlpha(float alpha) {
    if (!widget) return;
    engine::Color c = widget->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    widget->SetColor(c);
}

void UIWhiteFlash::Flash() {
    // A flash asked for during another starts over from transparent instead of overlapping it.
    if (_running) StopRoutine(_running);
    sceneObject().SetActive(true);
    _running = StartRoutine(Run());
}

engine::Routine UIWhiteFlash::Run() {
    SetAlpha(0);
    flashSound.Play(world());
    for (float t = 0; t < fadeInTime; t += time().unscaledDeltaTime()) {
        // With a fadeInTime of 0.2, t = 0.05 gives an alpha of 0.25. A time of 0 skips the loop,
        // so nothing is divided by zero.
        SetAlpha(t / fadeInTime);
        co_await engine::NextFrame();
    }
    SetAlpha(1);
    for (float t = 0; t < whiteTime; t += time().unscaledDeltaTime()) co_await engine::NextFrame();
    for (float t = fadeOutTime; t > 0; t -= time().unscaledDeltaTime()) {
        SetAlpha(t / fadeOutTime);
        co_await engine::NextFrame();
    }
    SetAlpha(0);
    _running = {};
    sceneObject().SetActive(false);
}

void UIWhiteFlash::DescribeFields(engine::Fields<UIWhiteFlash> f) {
    f.add("fadeInTime", &UIWhiteFlash::fadeInTime, 0.0f, 3600.0f)
        .add("whiteTime", &UIWhiteFlash::whiteTime, 0.0f, 3600.0f)
        .add("fadeOutTime", &UIWhiteFlash::fadeOutTime, 0.0f, 3600.0f)
        .add("widget", &UIWhiteFlash::widget)
        .add("flashSound", &UIWhiteFlash::flashSound);
}

}  // namespace game
