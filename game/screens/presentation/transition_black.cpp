/*
 * Drives the alpha of the covering image, with one fade running at a time. CrossFadeAlpha stops
 * the old fade and starts CrossFade, which clears the stored handle when done; the two public
 * routines add the waiting and switch the object on or off.
 */
#include "game/screens/presentation/transition_black.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_widget.hpp"

namespace game {

engine::Ref<TransitionBlack> TransitionBlack::instance;

void TransitionBlack::OnCreate() {
    instance = this;
    image = GetComponent<engine::UIWidget>();
}

void TransitionBlack::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void TransitionBlack::SetAlpha(float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    image->SetColor(c);
}

void TransitionBlack::CrossFadeAlpha(float alpha, float seconds) {
    if (_fade) StopRoutine(_fade);
    _fade = {};
    if (seconds <= 0 || !image) {
        SetAlpha(alpha);
        return;
    }
    // Starts from the present alpha, so a fade cut off at 0.6 goes on from 0.6 without a jump.
    _fade = StartRoutine(CrossFade(image->color().a, alpha, seconds));
}

engine::Routine TransitionBlack::CrossFade(float from, float to, float seconds) {
    for (float t = 0; t < seconds; t += time().unscaledDeltaTime()) {
        // Going from 0 to 1 over 0.25 seconds, t = 0.1 gives an alpha of 0.4.
        SetAlpha(from + (to - from) * (t / seconds));
        co_await engine::NextFrame();
    }
    SetAlpha(to);
    _fade = {};
}

engine::Routine TransitionBlack::FadeToBlack() {
    // Made transparent before the object is switched on, so an alpha left from an earlier fade
    // does not show.
    CrossFadeAlpha(0, 0);
    sceneObject().SetActive(true);
    CrossFadeAlpha(1, kFadeSeconds);
    co_await engine::Seconds(kFadeSeconds);
}

engine::Routine TransitionBlack::FadeFromBlack() {
    TransitionBlack* self = instance.get();
    if (!self) co_return;
    self->CrossFadeAlpha(0, kFadeSeconds);
    co_await engine::Seconds(kFadeSeconds);
    // Looked up again after the wait, as the instance may have been destroyed meanwhile.
    if (instance) instance->sceneObject().SetActive(false);
}

void TransitionBlack::DescribeFields(engine::Fields<TransitionBlack> f) {
    f.add("image", &TransitionBlack::image);
}

}  // namespace game
