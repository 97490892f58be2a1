/*
 * Builds the sketchbook in the interface: slots, tabs, tool buttons, tutorial page, delete
 * question, share choices and error notice. Each drawing stands on a stage far below the
 * interface, where one camera paints all of them into a shared texture, and the slots show cells
 * of that texture as sprites. AddSketchbook creates the parts first, then the UISketchbook
 * component that points to them, and last the buttons and clicks that need the component as their
 * target. ConnectSketchbook later ties the result to the game screen.
 */
#include "content/scenes/sketchbook_screen.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/text_localize.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/sketchbook/ui_sketchbook_tab.hpp"
#include "game/screens/ui_sketchbook.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A second name for the shared menu ink, not a copy of it.
const Color& kInk = kMenuInk;
const Color kTabBack{0.86f, 0.8f, 0.68f, 1.0f};  // a tab behind the open page, in the book's shade
const Color kFaint{0.45f, 0.43f, 0.42f, 1.0f};

// The texture is registered under this path and the atlas refers to it by the same path, so both
// have to use this constant.
constexpr const char* kPreviewTexturePath = "RenderTextures/SketchbookPreviews";
// The preview picture: a grid of cells of the canvas's shape, one per slot and one for the delete
// question. A cell spans kCellUnits drawing units across.
constexpr int kCellColumns = 3;
// Three by three makes cells 0 to 8. The delete question takes cell 8, which leaves 0 to 7 for the
// slots of a page.
constexpr int kCellRows = 3;
// Pixels and units must keep one ratio on both axes or drawings come out stretched: 288 / 14.4 and
// 160 / 8 both give 20 pixels per unit.
constexpr int kCellPixelsX = 288;
constexpr int kCellPixelsY = 160;
constexpr float kCellUnitsX = 14.4f;
constexpr float kCellUnitsY = 8.0f;
// Where the previews stand: far below the interface, at a size in world units, with their camera.
const Vector3 kStage{0, -400000, 0};
// Used for the stage, for each figure and for the offsets between cells. All three must share it,
// or the figures would no longer fit their cells.
constexpr float kStageScale = 360.0f;

// Dark text on the book's paper; `key` is a localisation key unless `localize` is false.
engine::UILabel& InkText(engine::SceneObject& parent, const char* name, const char* key, Vector2 at, int size,
                         int depth, bool localize = true) {
    auto& label = AddLabel(parent, name, key, at, size);
    label.depth = depth;
    label.SetColor(kInk);
    if (localize) label.sceneObject().Add<game::TextLocalize>();
    return label;
}

// The cast gives null both when nothing is loaded and when the path holds another kind of texture;
// only then is a new one made and registered. Later calls find that one, so the camera and the
// atlas work on the same picture of 864 by 480 pixels.
std::shared_ptr<engine::RenderTexture> PreviewTexture(engine::World& world) {
    auto& resources = world.resources();
    if (auto known = std::dynamic_pointer_cast<engine::RenderTexture>(
            resources.Load<engine::Texture>(kPreviewTexturePath)))
        return known;
    auto texture =
        std::make_shared<engine::RenderTexture>(kCellPixelsX * kCellColumns, kCellPixelsY * kCellRows);
    resources.Register<engine::Texture>(kPreviewTexturePath, texture);
    return texture;
}

// The cell's centre in the stage, in drawing units.
Vector3 CellCentre(int cell) {
    // The middle cell, 4, lies at the origin. Cell 0 gives column 0 and row 0, so (-14.4, 8), the
    // upper left; cell 8 gives (14.4, -8), the lower right.
    const int column = cell % kCellColumns, row = cell / kCellColumns;
    return {(static_cast<float>(column) - (kCellColumns - 1) / 2.0f) * kCellUnitsX,
            ((kCellRows - 1) / 2.0f - static_cast<float>(row)) * kCellUnitsY, 0};
}

// The stage's camera and the atlas that names its cells.
engine::UIAtlas& PreviewStage(engine::SceneObject& book) {
    engine::Scene& scene = *book.scene();
    auto& stage = AddChildAt(book, "PreviewStage", kStage);
    stage.transform().SetLocalScale(Vector3(kStageScale));
    auto& camera = AddChildAt(stage, "PreviewCamera", {0, 0, -10});
    camera.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        // Half the height of the grid: three rows of 8 units are 24, so 12.
        c.orthographicSize = kCellUnitsY * kCellRows / 2.0f;
        // Only the UI3D layer is drawn here, which is why Preview puts its figures on that layer.
        c.cullingMask = 1 << game::LayerConstants::UI3D;
        // The alpha of 0 lets the paper card show through around the drawing.
        c.backgroundColor = Color(1, 1, 1, 0);
        c.depth = -21;
        c.targetTexture = PreviewTexture(scene.world());
    });
    auto& holder = AddChildAt(book, "PreviewAtlas", {0, 0, 0});
    return holder.AddWith<engine::UIAtlas>([](engine::UIAtlas& a) {
        // The atlas knows the texture by path only. PreviewTexture has registered it a few lines
        // above, while the camera was set up.
        a.texture = kPreviewTexturePath;
        for (int cell = 0; cell < kCellColumns * kCellRows; ++cell) {
            const float x = static_cast<float>(cell % kCellColumns * kCellPixelsX);
            // The picture's rows count from its foot.
            const int row = kCellRows - 1 - cell / kCellColumns;
            // Cell 0 is in the top row, so its row from the foot is 2 and y is 320. Cell 8 gets x
            // = 2 * 288 = 576 and y = 0. This must mirror CellCentre, or a slot would show another
            // slot's drawing.
            const float y = static_cast<float>(row * kCellPixelsY);
            a.sprites.push_back({"Cell" + std::to_string(cell),
                                 {x, y, static_cast<float>(kCellPixelsX), static_cast<float>(kCellPixelsY)},
                                 engine::Vector4(0.0f)});
        }
    });
}

// A preview drawing in its cell of the stage, as a child of `owner` (which finds it there), and the
// picture of that cell on `owner` at `at`.
game::UIDrawing& Preview(engine::SceneObject& owner, engine::SceneObject& book, engine::UIAtlas& atlas,
                         int cell, Vector2 at, Vector2 size, int depth) {
    auto& picture = AddPanel(owner, "Picture", at, static_cast<int>(size.x), static_cast<int>(size.y),
                             Color::white(), depth);
    picture.atlas = &atlas;
    // The name must match the one PreviewStage gave the sprite of this cell.
    picture.spriteName = "Cell" + std::to_string(cell);
    auto& figure = owner.scene()->Create("Preview");
    figure.layer = game::LayerConstants::UI3D;
    figure.transform().SetParent(&owner.transform(), false);
    figure.transform().SetLocalScale(Vector3(kStageScale));
    // Placed in the book's space, wherever the owner sits in it.
    const Vector3 inBook = kStage + CellCentre(cell) * kStageScale;
    // Set in world space and after the parenting, so the offset of the owner drops out. For cell 5
    // the point in the book is (5184, -400000). Stage, camera and figure all hang under the book,
    // so they keep their places to each other while the book slides.
    figure.transform().SetPosition(book.transform().TransformPoint(inBook));
    return figure.Add<game::UIDrawing>();
}

constexpr Vector2 kSlotSize{250, 196};

// A button without a picture of its own, over the pictures of its children; a faded child (a locked
// tab) still takes the touch.
engine::SceneObject& TouchArea(engine::SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    auto& area = AddChildAt(parent, name, {at.x, at.y, 0});
    area.AddWith<engine::UIHitBox>([&](engine::UIHitBox& box) {
        // Keeps the box at the size given here instead of one fitted to the contents.
        box.autoResize = false;
        box.size = size;
    });
    area.Add<engine::UIButton>();
    return area;
}

// Builds one place on the page. The entry component gets no pointer to its drawing, so Preview has
// to make the figure a child of the slot, where the entry looks for it.
game::UISketchBookEntry& Slot(engine::SceneObject& page, engine::SceneObject& book, engine::UIAtlas& atlas,
                              int k) {
    // Four columns and two rows: k = 5 gives column 1, so x = -135, and y = -72. The steps of 270
    // and 214 are just wider than the touch areas of 266 by 212, so neighbours do not overlap. A k
    // of 8 or more would land on the second row again.
    const Vector2 at{-405.0f + 270.0f * static_cast<float>(k % 4), k < 4 ? 142.0f : -72.0f};
    const int w = static_cast<int>(kSlotSize.x), h = static_cast<int>(kSlotSize.y);
    auto& slot =
        TouchArea(page, ("Slot" + std::to_string(k)).c_str(), at, {kSlotSize.x + 16, kSlotSize.y + 16});
    // Lies one depth behind the card and is 14 larger each way, so a red rim of 7 shows around the
    // selected slot.
    auto& selection = AddPanel(slot, "Frame", {0, 0}, w + 14, h + 14, Color(0.85f, 0.2f, 0.2f, 1), 74);
    AddPaperPanel(slot, "Card", {0, 0}, w, h, 75);
    // 234 by 130 has the shape of a cell, 288 by 160, both 1.8 to 1, so the picture is not
    // distorted.
    Preview(slot, book, atlas, k, {0, 20}, {234, 130}, 77);
    auto& name = InkText(slot, "Name", "", {0, -72}, 22, 78, false);
    name.width = 230;
    auto& prompt = InkText(slot, "New", "SketchbookNewDrawing", {0, 10}, 24, 78);
    prompt.SetColor(kFaint);
    auto& entry = slot.AddWith<game::UISketchBookEntry>([&](game::UISketchBookEntry& e) {
        e.selected = &selection;
        e.drawingName = &name;
        e.newLabel = &prompt;
    });
    BindClick(slot, entry, "Clicked");
    return entry;
}

// A paper button whose click list the caller fills.
engine::SceneObject& UnboundButton(engine::SceneObject& parent, const char* name, const char* key, Vector2 at,
                                   int width, int depth) {
    // With a null key no label is made; the two arrow buttons use this and add their own sign,
    // which needs no translation.
    auto& button = AddPaperPanel(parent, name, at, width, 64, depth).sceneObject();
    if (key) InkText(button, "Label", key, {0, 0}, 28, depth + 2).width = width - 12;
    MakePressable(button);
    return button;
}

// A tab: the raised paper of the open page, or the shaded one behind; both fade while locked.
game::UISketchbookTab& Tab(engine::SceneObject& book, const char* name, const char* key, float x,
                           std::vector<engine::SceneObject*>& tabButtons) {
    // The holder takes the touch and stays in place while its two looks are switched, so one click
    // binding serves both states.
    auto& holder = TouchArea(book, name, {x, 322}, {176, 62});
    auto& selected = AddPaperPanel(holder, "Selected", {0, 4}, 170, 60, 73);
    InkText(selected.sceneObject(), "Label", key, {0, 0}, 24, 75);
    // Depths 68 to 70 are behind the book's paper at 72. The sheet spans 293 to 347 in height and
    // the page ends at 300, so its lowest 7 units are tucked behind the page. The raised tab at 73
    // lies in front instead.
    auto& deselected = AddPanel(holder, "Deselected", {0, -2}, 176, 54, kInk, 68);
    AddPanel(deselected.sceneObject(), "Shade", {0, 0}, 170, 48, kTabBack, 69);
    InkText(deselected.sceneObject(), "Label", key, {0, 0}, 22, 70).SetColor(kFaint);
    // The order of the Tab calls becomes the order of this list, and AddSketchbook matches it by
    // index with the names of the select methods.
    tabButtons.push_back(&holder);
    return holder.AddWith<game::UISketchbookTab>([&](game::UISketchbookTab& t) {
        t.selectedTab = &selected;
        t.deselectedTab = &deselected;
    });
}

// A panel that slides down from above the screen to where it is built.
void SlideDown(engine::SceneObject& panel, float duration) {
    // The present position is taken as the final one, so the panel must already be in place. A
    // second call would read the raised position and end 900 too high.
    const Vector3 shown = panel.transform().localPosition();
    panel.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown + Vector3(0, 900, 0);
        t.to = shown;
        t.duration = duration;
    });
    panel.transform().SetLocalPosition(shown + Vector3(0, 900, 0));
}

// The confirm-delete question: the drawing, its name in the question, delete or keep.
game::UIConfirmDeleteDropDown& ConfirmDelete(engine::SceneObject& book, engine::UIAtlas& atlas) {
    // Has no buttons yet: they call the sketchbook component, which does not exist at this point,
    // so AddSketchbook adds them at the end.
    auto& panel = AddPaperPanel(book, "ConfirmDelete", {0, 20}, 620, 400, 86).sceneObject();
    auto& question = InkText(panel, "Question", "", {0, 140}, 28, 88, false);
    question.width = 580;
    auto& preview = Preview(panel, book, atlas, 8, {0, 10}, {306, 170}, 88);
    // Must come after Preview. The figure is a child of this panel and was placed while the panel
    // stood in its final position; placed after the shift, it would end 900 / 360 = 2.5 drawing
    // units too low in its cell.
    SlideDown(panel, 0.3f);
    return panel.AddWith<game::UIConfirmDeleteDropDown>(
        [&](game::UIConfirmDeleteDropDown& d) { d.drawing = &preview; });
}

// The share choices: to a friend through the device, to the online gallery, or a look at the gallery.
game::UIDropDown& ShareChoices(engine::SceneObject& uiRoot) {
    // Hangs on the interface root, not on the book, so it does not move when the book slides.
    auto& panel = AddPaperPanel(uiRoot, "ShareChoices", {0, 0}, 600, 420, 86).sceneObject();
    InkText(panel, "Title", "SketchbookShareTitle", {0, 160}, 32, 88);
    SlideDown(panel, 0.3f);
    return panel.AddWith<game::UIDropDown>([](game::UIDropDown& d) { d.showGameScreenOnHide = false; });
}

// Kept apart from ShareChoices because the two need each other: the sketchbook component takes the
// panel as its drop-down, and these buttons take the component as their target.
void BindShareChoices(game::UIDropDown& choices, game::UISketchbook& book) {
    auto& panel = choices.sceneObject();
    AddPaperButton(panel, "ShareWithFriends", "SketchbookShareFriends", {0, 75}, 440, 88, book,
                   "ShareSelection");
    AddPaperButton(panel, "ShareWithGallery", "SketchbookShareGallery", {0, -5}, 440, 88, book,
                   "ShareSelectionWithCommunity");
    AddPaperButton(panel, "VisitGallery", "SketchbookVisitGallery", {0, -85}, 440, 88, book,
                   "VisitCommunity");
    AddPaperButton(panel, "ShareCancel", "SketchbookCancel", {0, -165}, 260, 88, book, "HideShareDropDown");
}

// The first opening's page: how the book works, and the button that opens it for real.
void TutorialPage(engine::SceneObject& page, game::UISketchbook& sketchbook) {
    InkText(page, "Title", "SketchbookTutorialTitle", {0, 220}, 40, 76);
    const char* lines[] = {"SketchbookTutorial1", "SketchbookTutorial2", "SketchbookTutorial3"};
    for (int i = 0; i < 3; ++i) {
        // The three lines stand at heights 110, 20 and -70.
        auto& line = InkText(page, "Line", lines[i], {0, 110.0f - 90.0f * static_cast<float>(i)}, 28, 76);
        line.width = 1080;
    }
    AddPaperButton(page, "TutorialDone", "SketchbookTutorialDone", {0, -230}, 300, 76, sketchbook,
                   "EndTutorial");
}

std::shared_ptr<const engine::AudioClip> Chirp(const char* name, float hertz) {
    return engine::AudioClip::Tone(name, hertz, 0.08f);
}

// The notice of a failed share; its button takes it away and brings the book back.
engine::SceneObject& ErrorPopup(engine::SceneObject& uiRoot) {
    // The notice is built without its OK button, which calls the game screen and is added in
    // ConnectSketchbook. Depth 92 puts it above the share choices at 86.
    auto& panel = AddPaperPanel(uiRoot, "ErrorPopup", {0, 0}, 560, 260, 92).sceneObject();
    auto& message = InkText(panel, "Message", "SketchbookShareFailed", {0, 50}, 28, 94);
    message.width = 520;
    panel.SetActive(false);
    return panel;
}

}  // namespace

// The order matters throughout: the atlas before the slots and the delete question, the parts
// before the component, and the component before the clicks bound to it.
SketchbookParts AddSketchbook(engine::SceneObject& uiRoot) {
    SketchbookParts parts;
    // Depth 84 lies above the book, whose parts go up to 78, and below the questions at 86, so it
    // darkens the page but not the panel in front. It is far larger than the 1280 by 720 reference
    // area to cover wide screens as well.
    auto& background =
        AddPanel(uiRoot, "SketchbookDimmer", {0, 0}, 4000, 4000, Color(0.1f, 0.08f, 0.06f, 0.45f), 84);
    background.sceneObject().SetActive(false);
    auto& shareChoices = ShareChoices(uiRoot);

    auto& book = AddPaperPanel(uiRoot, "Sketchbook", {0, -30}, 1160, 600, 72).sceneObject();
    book.Add<engine::UIHitBox>();  // taps on the page stay in the book
    engine::UIAtlas& atlas = PreviewStage(book);
    auto& page = AddChildAt(book, "Pages", {0, 0, 0});
    AddPanel(page, "Spine", {0, 0}, 4, 560, Color(0.8f, 0.76f, 0.66f, 1), 74);
    // The page size must not go above 8, because slot 8 would share its cell with the delete
    // question.
    for (int k = 0; k < game::UISketchbook::kPageSize; ++k) Slot(page, book, atlas, k);

    std::vector<engine::SceneObject*> tabButtons;
    auto& stickmanTab = Tab(book, "StickmanTab", "Stickman", -440, tabButtons);
    auto& friendTab = Tab(book, "FriendTab", "Friend", -250, tabButtons);
    auto& pickaxeTab = Tab(book, "PickaxeTab", "Pickaxe", -60, tabButtons);
    auto& swordTab = Tab(book, "SwordTab", "Sword", 130, tabButtons);
    auto& keyTab = Tab(book, "KeyTab", "Key", 320, tabButtons);
    auto& confirm = ConfirmDelete(book, atlas);

    // The controls along the foot of the pages.
    auto& controls = AddChildAt(book, "Controls", {0, 0, 0});
    auto& previous = UnboundButton(controls, "SketchbookPrevious", nullptr, {-520, -250}, 64, 76);
    InkText(previous, "Arrow", "\u25C0", {0, 0}, 28, 78, false);
    auto& next = UnboundButton(controls, "SketchbookNext", nullptr, {-440, -250}, 64, 76);
    InkText(next, "Arrow", "\u25B6", {0, 0}, 28, 78, false);
    // Each row holds the object's name, the text key and the method to call. Sharing must stay the
    // last row, since the bounce below is put on the last button.
    const char* tools[][3] = {{"SketchbookNew", "SketchbookNew", "StartNewDrawing"},
                              {"SketchbookEdit", "SketchbookEdit", "EditSelection"},
                              {"SketchbookCopy", "SketchbookCopy", "CopyMode"},
                              {"SketchbookDelete", "SketchbookDelete", "ShowDeleteConfirm"},
                              {"SketchbookShare", "SketchbookShare", "ShareClicked"}};
    std::vector<engine::SceneObject*> toolButtons;
    toolButtons.reserve(std::size(tools));
    // The buttons are 120 wide and 130 apart, from x = -250 to 270, which leaves a gap of 10
    // between them.
    for (int i = 0; i < 5; ++i)
        toolButtons.push_back(&UnboundButton(controls, tools[i][0], tools[i][1],
                                             {-250.0f + 130.0f * static_cast<float>(i), -250}, 120, 76));
    auto& bounce = toolButtons.back()->AddWith<engine::TweenScale>([](engine::TweenScale& t) {
        t.to = Vector3(1.12f);
        t.duration = 0.5f;
        t.style = engine::TweenStyle::PingPong;
    });
    // The pulse is endless once it runs, so it starts switched off and is handed to the sketchbook
    // component as shareBounce.
    bounce.SetEnabled(false);
    auto& done = UnboundButton(controls, "SketchbookDone", "Done", {470, -250}, 180, 76);
    // Created empty because the component needs a pointer to it; TutorialPage fills it once there
    // is a component for its button to call.
    auto& tutorial = AddChildAt(book, "TutorialPage", {0, 0, 0});

    // Slides up from below the screen; the book's creation puts it there and takes its parts.
    const Vector3 shown = book.transform().localPosition();
    // With the book at height -30 the slide starts at -930. Its upper edge is then at -630, well
    // below the foot of the reference area at -360.
    book.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown - Vector3(0, 900, 0);
        t.to = shown;
        t.duration = 0.35f;
    });
    auto& sketchbook = book.AddWith<game::UISketchbook>([&](game::UISketchbook& b) {
        b.stickmanTab = &stickmanTab;
        b.friendTab = &friendTab;
        b.pickaxeTab = &pickaxeTab;
        b.swordTab = &swordTab;
        b.keyTab = &keyTab;
        b.previousButton = &previous;
        b.nextButton = &next;
        b.doneButton = &done;
        for (auto* tool : toolButtons) b.toolButtons.emplace_back(tool);
        b.shareDropDown = &shareChoices;
        b.shareBounce = &bounce;
        b.background = &background.sceneObject();
        // The page, the controls and the tabs form one set and the tutorial the other, so the
        // component can swap between them. A new part of the normal book has to be added here to
        // be swapped too.
        b.realUI = {&page, &controls};
        for (auto* tab : tabButtons) b.realUI.emplace_back(tab);
        b.tutorialUI = {&tutorial};
        b.deleteSuccess = Chirp("SketchbookDeleted", 660);
        b.deleteFail = Chirp("SketchbookRefused", 180);
        b.copyOn = Chirp("SketchbookCopyOn", 880);
        b.copyOff = Chirp("SketchbookCopyOff", 440);
    });

    // Same order as the Tab calls above: index 0 is the stickman tab and index 4 the key tab. A
    // new tab needs an entry at the same index.
    const char* selects[] = {"SelectStickman", "SelectFriend", "SelectPickaxe", "SelectSword", "SelectKey"};
    for (size_t i = 0; i < tabButtons.size(); ++i) BindClick(*tabButtons[i], sketchbook, selects[i]);
    BindClick(previous, sketchbook, "PreviousPage");
    BindClick(next, sketchbook, "NextPage");
    for (int i = 0; i < 5; ++i) BindClick(*toolButtons[static_cast<size_t>(i)], sketchbook, tools[i][2]);
    auto& question = confirm.sceneObject();
    AddPaperButton(question, "DeleteYes", "SketchbookDeleteYes", {-140, -140}, 220, 88, sketchbook,
                   "DeleteConfirm");
    AddPaperButton(question, "DeleteNo", "SketchbookCancel", {140, -140}, 220, 88, sketchbook,
                   "DeleteCancel");
    BindShareChoices(shareChoices, sketchbook);
    TutorialPage(tutorial, sketchbook);
    // Hidden only after it has been filled; the component reaches it through tutorialUI.
    tutorial.SetActive(false);

    parts.book = &sketchbook;
    parts.errorPopup = &ErrorPopup(uiRoot);
    return parts;
}

// Either part may be missing: without a sketchbook button only that click is left out, and without
// a notice nothing more is done. Call it once per screen, because each call adds another OK button
// to the notice.
void ConnectSketchbook(const SketchbookParts& parts, game::GameScreen& screen) {
    if (screen.sketchbookButton) BindClick(*screen.sketchbookButton, screen, "ShowSketchbook");
    if (!parts.errorPopup) return;
    screen.errorPopup = parts.errorPopup;
    AddPaperButton(*parts.errorPopup, "ErrorOK", "OK", {0, -60}, 200, 94, screen, "HideErrorPopup");
}

// Sets the English texts for the keys used by the labels above. "SketchbookCancel" serves both the
// share choices and the delete question, so a new wording changes both, while "SketchbookDelete"
// and "SketchbookDeleteYes" read alike but can be changed separately.
void RegisterSketchbookTexts(engine::World& world) {
    auto& loc = engine::Localization::Of(world);
    const char* texts[][2] = {
        {"SketchbookNewDrawing", "+ Draw"},
        {"SketchbookNew", "New"},
        {"SketchbookEdit", "Edit"},
        {"SketchbookCopy", "Copy"},
        {"SketchbookDelete", "Delete"},
        {"SketchbookShare", "Share"},
        {"SketchbookCancel", "Cancel"},
        {"SketchbookDeleteYes", "Delete"},
        {"SketchbookShareTitle", "Share your drawing"},
        {"SketchbookShareFriends", "Send to a friend"},
        {"SketchbookShareGallery", "Post to the gallery"},
        {"SketchbookVisitGallery", "Visit the gallery"},
        {"SketchbookShareFailed", "The drawing could not be shared."},
        {"SketchbookTutorialTitle", "Your Sketchbook"},
        {"SketchbookTutorial1", "Every figure, friend and tool you draw is kept here."},
        {"SketchbookTutorial2", "Tap a drawing to use it, or an empty page to draw a new one."},
        {"SketchbookTutorial3", "The buttons below copy, edit, delete and share them."},
        {"SketchbookTutorialDone", "Open the book"},
    };
    for (const auto& [key, text] : texts) loc.Set("English", key, text);
}

}  // namespace content
