#pragma once
// UIReceiveDrawingScreen: the pop-up that offers a drawing from outside the player's own sketchbook (one
// received by link, a developer's stickman, a secret drawing found in a level): a preview of it with its
// name and kind, over accept and decline. It stops time while it is up. Accepting stores the drawing in
// the first free slot of its kind and, over a level, opens the sketchbook at the page that holds it (in
// its tutorial the first time a stickman arrives); on the title screen it only closes. Before the
// sketchbook is found, only a received stickman opens it: anything else is stored and the hint says the
// sketchbook is still to be found. Declining returns to play. The back key declines, in the hint too.
// A name comes from outside: it is always shown as plain text, never as markup.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class AudioClip;
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class UIDrawing;

class UIReceiveDrawingScreen : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIReceiveDrawingScreen> f);
    static engine::Ref<UIReceiveDrawingScreen> instance;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UILabel> headerLabel;              // who the drawing is from
    engine::Ref<engine::UILabel> nameLabel;                // the drawing's name
    engine::Ref<engine::UILabel> kindLabel;                // what kind of drawing it is
    engine::Ref<engine::UILabel> confirmLabel;             // the accept button's text
    engine::Ref<UIDrawing> preview;                        // the first among the children when unset
    engine::Ref<engine::UISprite> background;              // its sprite says where the drawing came from
    std::shared_ptr<const engine::AudioClip> heySound;     // greets a developer's or a secret drawing
    std::vector<engine::Ref<engine::SceneObject>> mainUI;  // the offer
    std::vector<engine::Ref<engine::SceneObject>> preSketchbookUI;  // the hint before the sketchbook

    static constexpr const char* kDevSprite = "ui_button_rectangle_blue";
    static constexpr const char* kReceivedSprite = "ui_button_rectangle_tan";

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
    // The hint's close button: as Decline.
    void ClosePresketchbookUI();
    // Switches from the offer to the hint that the drawing waits in a sketchbook not yet found.
    void PreSketchbookUIOn();
    // Slides out; ignored while a hide is under way.
    void Hide();
    void TweenFinished();

    const DrawingData& drawing() const { return _drawing; }

    static void RegisterEntryPoints(engine::EntryPoints<UIReceiveDrawingScreen> e) {
        e.add("Confirm", &UIReceiveDrawingScreen::Confirm);
        e.add("Decline", &UIReceiveDrawingScreen::Decline);
        e.add("ClosePresketchbookUI", &UIReceiveDrawingScreen::ClosePresketchbookUI);
        e.add("Hide", &UIReceiveDrawingScreen::Hide);
    }

private:
    void SetTexts(bool shareReward);
    static void SetShown(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown);
    // The localised text of `key` with the drawing's name in it, as plain text for `label`.
    std::string WithName(const char* key, const engine::UILabel& label) const;
    // After the drawing was stored in `slot`: the sketchbook at its page, or its tutorial.
    void OpenSketchbookAt(int16_t slot);
    // Loads the drawing into the preview; false when it would pass the caps a drawing made in the game
    // keeps to, or shows nothing.
    bool LoadPreview(const DrawingData& drawing);

    SlidingPanel _panel;
    DrawingData _drawing;
    bool _secretDrawing = false;
};

}  // namespace game
