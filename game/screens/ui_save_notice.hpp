#pragma once
// UISaveNotice: one short line on paper at the top of the screen that tells the player what the log
// alone would not: a save that did not reach the device, a damaged save kept aside, a new drawing too
// large to keep. It asks the save manager for new notices every frame and shows each for a few real
// seconds (menus stop play time), one after the other. It lives for the whole run, so a notice raised
// while a scene loads is shown in the next one.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
class UILabel;
}  // namespace engine

namespace game {

class UISaveNotice : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISaveNotice> f);
    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::SceneObject> panel;  // shown while a notice is up; slides with its tween
    engine::Ref<engine::UILabel> label;
    float showSeconds = 4.0f;   // real seconds each notice stays up
    float slideSeconds = 0.3f;  // real seconds the panel takes to slide out again
    // The localisation keys of the notices' texts.
    std::string saveFailedText = "SaveFailedNotice";
    std::string damagedKeptText = "DamagedSaveNotice";
    std::string drawingTooLargeText = "DrawingTooLargeNotice";

    void OnCreate() override;
    void OnFrame() override;

    bool showing() const { return _left > 0; }

private:
    void Show(SaveNotice notice);
    void SlideOut();
    const std::string& TextOf(SaveNotice notice) const;

    std::vector<SaveNotice> _waiting;
    engine::Ref<engine::TweenPosition> _tween;
    float _left = 0;     // real seconds the notice up stays
    float _sliding = 0;  // real seconds until the panel, sliding out, is switched off
    bool _duplicate = false;
};

}  // namespace game
