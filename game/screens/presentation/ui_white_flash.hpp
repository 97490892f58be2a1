#pragma once
// UIWhiteFlash: a screen-wide white sprite that fades in, holds and fades out, with a sound, on real
// time so it runs the same under a stopped level. It is off until used; the in-level screen starts it
// with its own times, and a "Flash" message on the bus starts it with the content's. A flash asked for
// during a flash stops the running one and starts afresh; a time of none or less passes at once.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/ui_sound.hpp"

namespace engine {
class UIWidget;
}

namespace game {

class Message;

class UIWhiteFlash : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIWhiteFlash> f);
    float fadeInTime = 1, whiteTime = 1, fadeOutTime = 1;  // seconds
    engine::Ref<engine::UIWidget> widget;  // the white cover; the one on this object when unset
    engine::UISoundHook flashSound;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Flash();
    void OnFlashMessage(const Message& message);

    bool flashing() const { return static_cast<bool>(_running); }

    static void RegisterEntryPoints(engine::EntryPoints<UIWhiteFlash> e) {
        e.add("Flash", &UIWhiteFlash::Flash);
    }

private:
    void Subscribe();
    engine::Routine Run();
    void SetAlpha(float alpha);

    engine::RoutineHandle _running;
    bool _subscribed = false;
};

}  // namespace game
