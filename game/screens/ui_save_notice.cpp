/*
 * Drains the save manager's notices into a queue each frame and plays them one at a time through
 * two timers: _left runs while a notice is up, _sliding while the panel slides out. The next
 * notice waits for both to run out, so a text is not swapped while its panel is still moving. Both
 * timers count unscaled time.
 */
#include "game/screens/ui_save_notice.hpp"

#include <algorithm>

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"

namespace game {

void UISaveNotice::OnCreate() {
    // A second start-up scene brings a second copy; the first one already tells everything.
    if (world().FindObjectsOfType<UISaveNotice>(true).size() > 1) {
        // Stops OnFrame in this copy, so it takes no notices away from the first copy even if a
        // frame comes before the object is gone.
        _duplicate = true;
        world().Destroy(&sceneObject());
        return;
    }
    world().scenes().KeepAcrossLoads(sceneObject());
    if (panel) {
        _tween = panel->Get<engine::TweenPosition>();
        panel->SetActive(false);
    }
}

void UISaveNotice::OnFrame() {
    if (_duplicate) return;
    for (SaveNotice notice : SaveGameManager::instance().TakeNotices()) _waiting.push_back(notice);
    const float dt = world().time().unscaledDeltaTime();
    if (_sliding > 0 && (_sliding -= dt) <= 0 && panel) panel->SetActive(false);
    if (_left > 0) {
        if ((_left -= dt) <= 0) SlideOut();
        return;
    }
    if (_sliding > 0 || _waiting.empty()) return;
    Show(_waiting.front());
    _waiting.erase(_waiting.begin());
}

void UISaveNotice::Show(SaveNotice notice) {
    // A setting of 0 is accepted, but _left at 0 means that no notice is up: OnFrame would not
    // call SlideOut for this one.
    _left = std::max(showSeconds, 0.01f);
    if (label) label->text = engine::Localization::Of(world()).Get(TextOf(notice));
    if (!panel) return;
    panel->SetActive(true);
    if (_tween) {
        _tween->ResetToBeginning();
        _tween->PlayForward();
    }
}

void UISaveNotice::SlideOut() {
    _left = 0;
    if (!panel) return;
    if (!_tween) {
        panel->SetActive(false);
        return;
    }
    _tween->PlayReverse();
    // Floored for the same reason: OnFrame switches the panel off as this timer runs down past
    // zero, so it has to start above it.
    _sliding = std::max(slideSeconds, 0.01f);
}

const std::string& UISaveNotice::TextOf(SaveNotice notice) const {
    switch (notice) {
        case SaveNotice::SaveFailed:
            return saveFailedText;
        case SaveNotice::DamagedKeptAside:
            return damagedKeptText;
        case SaveNotice::DrawingTooLarge:
            break;
    }
    return drawingTooLargeText;
}

void UISaveNotice::DescribeFields(engine::Fields<UISaveNotice> f) {
    f.add("panel", &UISaveNotice::panel)
        .add("label", &UISaveNotice::label)
        .add("showSeconds", &UISaveNotice::showSeconds, 0.0f, 3600.0f)
        .add("slideSeconds", &UISaveNotice::slideSeconds, 0.0f, 3600.0f)
        .add("saveFailedText", &UISaveNotice::saveFailedText)
        .add("damagedKeptText", &UISaveNotice::damagedKeptText)
        .add("drawingTooLargeText", &UISaveNotice::drawingTooLargeText);
}

}  // namespace game
