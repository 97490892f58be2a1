#pragma once
// UIWhiteFlash: a white screen-wide widget that fades in, stays and fades out, on real time so it
// runs under a stopped level.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class UIWidget;
}

namespace game {

class UIWhiteFlash : public engine::Component {
public:
    float fadeInTime = 0.25f, whiteTime = 0.5f, fadeOutTime = 0.25f;  // seconds
    engine::Ref<engine::UIWidget> widget;  // the white cover; the one on this object when unset

    void OnCreate() override;
    void Flash();

    static void RegisterEntryPoints(engine::EntryPoints<UIWhiteFlash> e) {
        e.add("Flash", &UIWhiteFlash::Flash);
    }

private:
    engine::Routine Run();
    void SetAlpha(float alpha);
    engine::RoutineHandle _running;
};

}  // namespace game
