#pragma once
// UIReceiveDrawingScreen: the pop-up that offers a drawing from outside the player's own sketchbook (one
// received by link, a developer's stickman, a secret drawing found in a level): a preview of it with its
// name and kind, over accept and decline. It stops time while it is up. Accepting stores the drawing in
// the first free slot of its kind and, over a level, opens the sketchbook at the page that holds it; on
// the title screen it only closes. Declining returns to play. The back key declines.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class UILabel;
}

namespace game {

class UIDrawing;

class UIReceiveDrawingScreen : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIReceiveDrawingScreen> f);
    static engine::Ref<UIReceiveDrawingScreen> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> headerLabel;   // who the drawing is from
    engine::Ref<engine::UILabel> nameLabel;     // the drawing's name
    engine::Ref<engine::UILabel> kindLabel;     // what kind of drawing it is
    engine::Ref<engine::UILabel> confirmLabel;  // the accept button's text
    engine::Ref<UIDrawing> preview;             // the first among the children when unset

    bool visible = false;  // from Show until the hide has slid out

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    // Offers `drawing`; `devDrawing` marks a developer's or a secret drawing, `shareReward` the reward of
    // the first share. A drawing past the drawing caps, or with no stroke to show, is refused with a log
    // line: false, and the screen stays as it was.
    bool Show(const DrawingData& drawing, bool devDrawing, bool shareReward);
    void Confirm();
    void Decline();
    // Slides out; ignored while a hide is under way.
    void Hide();
    void TweenFinished();

    const DrawingData& drawing() const { return _drawing; }

    static void RegisterEntryPoints(engine::EntryPoints<UIReceiveDrawingScreen> e) {
        e.add("Confirm", &UIReceiveDrawingScreen::Confirm);
        e.add("Decline", &UIReceiveDrawingScreen::Decline);
        e.add("Hide", &UIReceiveDrawingScreen::Hide);
    }

private:
    void SetTexts(bool shareReward);
    // Loads the drawing into the preview; false when it would pass the caps a drawing made in the game
    // keeps to, or shows nothing.
    bool LoadPreview(const DrawingData& drawing);

    SlidingPanel _panel;
    DrawingData _drawing;
    bool _secretDrawing = false;
};

}  // namespace game
