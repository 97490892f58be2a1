/*
 * Offers a drawing to the player while the game's time stands still and, when it is accepted,
 * stores it in the sketchbook. Show() tries the drawing in the preview, keeps it in `_drawing` and
 * slides the panel in; from there Confirm() saves it and leads on to the sketchbook or to a note,
 * while Decline() returns to play. `visible` stays true until the panel has finished hiding, and
 * Confirm() and Decline() do nothing once that hide has begun.
 */
#include "game/screens/ui_receive_drawing_screen.hpp"

#include <algorithm>

#include "engine/anim/tween_position.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_sketchbook.hpp"

namespace game {

engine::Ref<UIReceiveDrawingScreen> UIReceiveDrawingScreen::instance;

namespace {

// Strokes without points are left out, so that the count can be compared with the lines the
// preview made: three lines of which one is empty give 2.
size_t StrokesIn(const DrawingData& drawing) {
    if (!drawing.lines) return 0;
    return static_cast<size_t>(
        std::count_if(drawing.lines->begin(), drawing.lines->end(),
                      [](const LineData& l) { return l.points && !l.points->empty(); }));
}

// The cap the canvas keeps while drawing: a stroke may start only while the strokes before it are
// within Drawing::kMaxVerts, so the last one may reach past it.
bool WithinVertexCap(const std::vector<std::shared_ptr<Line>>& lines) {
    int before = 0;
    // The last stroke is not added: strokes of 40, 50 and 30 vertices give 90. Writing the bound
    // as `i + 1 < size` keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        before += lines[i]->mesh ? lines[i]->mesh->vertexCount() : 0;
    return before <= Drawing::kMaxVerts;
}

}  // namespace

void UIReceiveDrawingScreen::OnCreate() {
    instance = this;
    if (!preview) preview = GetComponentInChildren<UIDrawing>(true);
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    // The tween reports the end of a slide here; without one, Hide() has to finish by itself.
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(
            engine::Delegate<>(this, &UIReceiveDrawingScreen::TweenFinished));
    sceneObject().SetActive(false);
}

void UIReceiveDrawingScreen::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that has taken the place stays
    // reachable.
    if (instance.get() == this) instance.reset();
}

void UIReceiveDrawingScreen::OnFrame() {
    if (world().system<engine::Input>().backPressed()) Decline();
}

// Judges a drawing by loading it, which replaces what the preview held. A refusal therefore has to
// put the preview right again before it returns false.
bool UIReceiveDrawingScreen::LoadPreview(const DrawingData& drawing) {
    if (!preview) {
        engine::Log::Error("The receive screen has no preview; the drawing is not offered");
        return false;
    }
    const size_t strokes = StrokesIn(drawing);
    preview->LoadDrawing(drawing, false);
    // Strokes the preview refused (beyond the coordinate limit) would be lost from the drawing kept.
    if (strokes > 0 && preview->lines.size() == strokes && WithinVertexCap(preview->lines)) return true;
    engine::Log::Warning("Received drawing " + drawing.name.value_or("") +
                         (strokes == 0 ? " has no strokes to show" : " is past the drawing caps") +
                         "; it is not offered");
    // `_drawing` still holds the earlier offer at this point, because Show() replaces it only
    // after this check has passed.
    if (visible) {
        preview->LoadDrawing(_drawing, false);  // the offer already up stays as it was
    } else {
        preview->lines.clear();
    }
    return false;
}

bool UIReceiveDrawingScreen::Show(const DrawingData& drawing, bool devDrawing, bool shareReward) {
    // A refused drawing returns before the time scale, the panel or the texts are touched.
    if (!LoadPreview(drawing)) return false;
    engine::Log::Info("Drawing offered: " + drawing.name.value_or(""));
    visible = true;
    // An earlier offer may have ended on the note, which swaps these two groups, so each new offer
    // sets both.
    SetShown(mainUI, true);
    SetShown(preSketchbookUI, false);
    _secretDrawing = devDrawing;
    if (background) background->spriteName = devDrawing ? kDevSprite : kReceivedSprite;
    if (devDrawing && heySound) engine::AudioSource::PlayClipAtPoint(heySound, engine::Vector3(0.0f));
    // `_drawing` and `_secretDrawing` must be set before SetTexts(), which reads them.
    _drawing = drawing;
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    _panel.Show();
    SetTexts(shareReward);
    return true;
}

void UIReceiveDrawingScreen::SetShown(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                                      bool shown) {
    for (const auto& o : objects)
        if (o) o->SetActive(shown);
}

// The name is escaped when the label reads markup, so that its characters show as typed and don't
// act as formatting. A drawing without a name puts nothing in the placeholder's place.
std::string UIReceiveDrawingScreen::WithName(const char* key, const engine::UILabel& label) const {
    std::string text = engine::Localization::Of(world()).Get(key);
    const std::string name = _drawing.name.value_or("");
    Text::ReplaceAll(text, "<DRAWINGNAME>",
                     label.supportEncoding ? engine::UILabel::EscapeMarkup(name) : name);
    return text;
}

void UIReceiveDrawingScreen::SetTexts(bool shareReward) {
    const auto& texts = engine::Localization::Of(world());
    const std::string name = _drawing.name.value_or("");
    if (headerLabel) {
        // `shareReward` counts only for a secret drawing: an ordinary one reads "ReceivedDrawing"
        // whatever its value.
        const char* key = !_secretDrawing ? "ReceivedDrawing"
                          : shareReward   ? "ReceivedFirstDevDrawing"
                                          : "ReceivedDevDrawing";
        headerLabel->text = texts.Get(key);
    }
    if (nameLabel) nameLabel->text = nameLabel->supportEncoding ? engine::UILabel::EscapeMarkup(name) : name;
    if (kindLabel) kindLabel->text = texts.Get(ToString(_drawing.type));
    if (confirmLabel) confirmLabel->text = Text::ToUpper(WithName("AddToSketchbook", *confirmLabel));
}

// The panel stays up and `visible` stays true; only its contents change from the offer to the
// note.
void UIReceiveDrawingScreen::PreSketchbookUIOn() {
    SetShown(mainUI, false);
    SetShown(preSketchbookUI, true);
    if (headerLabel) headerLabel->text = Text::ToUpper(WithName("DrawingAdded", *headerLabel));
    if (confirmLabel)
        confirmLabel->text = Text::ToUpper(engine::Localization::Of(world()).Get("WaitSketchbook"));
}

void UIReceiveDrawingScreen::Confirm() {
    if (!visible || _panel.hiding()) return;
    SaveGameManager& saves = SaveGameManager::instance();
    // Storing comes first, as everything after it depends on the slot: a negative one ends the
    // offer with the save data below untouched.
    const int16_t slot = saves.SaveDrawingToFirstAvailable(_drawing, false);
    if (slot < 0) {
        // Nothing was stored, so nothing is claimed or selected, and no page would show it.
        engine::Log::Warning("Could not add " + ToString(_drawing.type) + " drawing " +
                             _drawing.name.value_or("") + " to the sketchbook: no free slot");
        Decline();
        return;
    }
    StringList& collected = saves.saveData.collectedSecretStickmen;
    // A secret drawing is listed by name once, however often it is received; one without a name is
    // not listed.
    if (_secretDrawing && _drawing.name &&
        std::find(collected.begin(), collected.end(), _drawing.name) == collected.end())
        collected.push_back(_drawing.name);
    if (!saves.saveData.sketchbookCollected) {
        // Without a sketchbook, a received sword, for example, is stored and the note is shown,
        // but the sketchbook stays uncollected. The same goes for a secret figure.
        if (_drawing.type != DrawingType::Stickman || _secretDrawing) {
            // This branch returns before the save further down, so it writes the new drawing
            // itself.
            saves.SaveGameData();
            PreSketchbookUIOn();
            return;
        }
        saves.saveData.sketchbookCollected = true;  // a received figure brings the sketchbook along
    }
    // Saved after the collected list and the sketchbook flag are updated, so that one write holds
    // them all.
    saves.SaveGameData();
    Hide();
    if (GameScreen::instance) OpenSketchbookAt(slot);
}

// Expects GameScreen::instance to be set, which Confirm() checks before calling.
void UIReceiveDrawingScreen::OpenSketchbookAt(int16_t slot) {
    SaveGameManager& saves = SaveGameManager::instance();
    if (!UISketchbook::instance) {
        // Show() stopped time and Hide() does not start it again, so with no sketchbook to open,
        // play has to resume here.
        GameScreen::instance->SetTimeScale(1);
        return;
    }
    if (saves.saveData.sketchbookTutorialShown || _drawing.type != DrawingType::Stickman) {
        // Whole-number division turns the slot into a page counted from 0: if a page held 4
        // entries, slot 9 would be on page 2.
        GameScreen::instance->ShowSketchbookAtTab(_drawing.type,
                                                  slot / UIExplainShareDropDown::kEntriesPerPage);
        return;
    }
    // The tutorial call takes no tab or slot, so the new figure is chosen through the save data
    // before it.
    saves.saveData.selectedStickman = slot;
    saves.saveData.selectedSketchbookTab = DrawingType::Stickman;
    GameScreen::instance->ShowSketchbookTutorial();
}

// The drawing was stored before the note appeared, so closing by way of Decline() does not take it
// back.
void UIReceiveDrawingScreen::ClosePresketchbookUI() { Decline(); }

void UIReceiveDrawingScreen::Decline() {
    if (!visible || _panel.hiding()) return;
    if (GameScreen::instance) {
        GameScreen::instance->ShowGameUI();  // which hides this screen
    } else {
        Hide();
    }
}

// Leaves the time scale to the caller. Without a tween no finish event comes, so the end is
// handled at once; otherwise `visible` would stay true.
void UIReceiveDrawingScreen::Hide() {
    _panel.Hide();
    if (!_panel.tween) TweenFinished();
}

void UIReceiveDrawingScreen::TweenFinished() {
    // Reached from the tween's event or straight from Hide(); the panel's answer decides whether
    // the offer is over.
    if (_panel.Finished()) visible = false;
}

void UIReceiveDrawingScreen::DescribeFields(engine::Fields<UIReceiveDrawingScreen> f) {
    f.add("headerLabel", &UIReceiveDrawingScreen::headerLabel)
        .add("nameLabel", &UIReceiveDrawingScreen::nameLabel)
        .add("kindLabel", &UIReceiveDrawingScreen::kindLabel)
        .add("confirmLabel", &UIReceiveDrawingScreen::confirmLabel)
        .add("preview", &UIReceiveDrawingScreen::preview)
        .add("background", &UIReceiveDrawingScreen::background)
        .add("heySound", &UIReceiveDrawingScreen::heySound)
        .add("mainUI", &UIReceiveDrawingScreen::mainUI)
        .add("preSketchbookUI", &UIReceiveDrawingScreen::preSketchbookUI);
}

}  // namespace game
