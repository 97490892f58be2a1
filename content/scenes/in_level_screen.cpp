#include "content/scenes/in_level_screen.hpp"

#include <string>

#include "content/pictures/interface_atlas.hpp"
#include "content/pictures/puzzle_picture.hpp"
#include "content/scenes/receive_drawing_screen.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/share_panel.hpp"
#include "content/sounds/music_tracks.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/text_localize.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/presentation/transition_black.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"
#include "game/screens/ui_inventory_bar.hpp"
#include "game/screens/ui_puzzle.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color& kInk = kMenuInk;
const Color& kPaperPanel = kMenuPaper;
const Color kBookCover{0.55f, 0.35f, 0.25f, 1.0f};

// Two ink bars.
engine::SceneObject& PauseButton(engine::SceneObject& corner) {
    auto& button = AddPaperPanel(corner, "PauseButton", {0, 0}, 72, 72, 50).sceneObject();
    AddPanel(button, "BarLeft", {-11, 0}, 12, 38, kInk, 52);
    AddPanel(button, "BarRight", {11, 0}, 12, 38, kInk, 52);
    MakePressable(button);
    return button;
}

// A closed book with its spine, and a pencil across it.
engine::SceneObject& SketchbookButton(engine::SceneObject& corner) {
    auto& button = AddPaperPanel(corner, "SketchbookButton", {-96, 0}, 72, 72, 50).sceneObject();
    AddPanel(button, "CoverEdge", {2, 0}, 44, 52, kInk, 52);
    AddPanel(button, "Cover", {3, 0}, 38, 46, kBookCover, 53);
    AddPanel(button, "Spine", {-17, 0}, 6, 52, kInk, 54);
    auto& pencil = AddLabel(button, "Pencil", "\u270E", {6, -2}, 34);
    pencil.depth = 55;
    pencil.width = 60;
    pencil.SetColor(kPaperPanel);
    MakePressable(button);
    return button;
}

void SlideFrom(engine::SceneObject& object, Vector3 hidden) {
    const Vector3 shown = object.transform().localPosition();
    auto& tween = object.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = hidden;
        t.to = shown;
        t.duration = 0.25f;
    });
    tween.SetFactor(1);
    tween.SetEnabled(false);
}

// Dark text on the paper; `localize` takes the text for a localisation key.
engine::UILabel& InkLabel(engine::SceneObject& parent, const char* name, const char* text, Vector2 at,
                          int size, int depth, bool localize = true) {
    auto& label = AddLabel(parent, name, text, at, size);
    label.depth = depth;
    label.SetColor(kInk);
    if (localize) label.sceneObject().Add<game::TextLocalize>();
    return label;
}

// A menu waits above the screen and slides down to where it was built.
void MenuSlide(engine::SceneObject& menu) { AddSlideFromAbove(menu, 800, 0.3f); }

void BindSlider(engine::UISlider& slider, engine::Component& target, const char* method) {
    slider.onChange.calls.push_back({&target, method, {}});
}

// The pause menu: the chapter's title over play again, restart, the book, the title and the settings.
// It is built switched on, so that it is set up with the level, and switches itself off.
engine::SceneObject& PauseMenu(engine::SceneObject& uiRoot) {
    auto& menu = AddPaperPanel(uiRoot, "PauseMenu", {0, 0}, 640, 400, 80).sceneObject();
    menu.SetActive(false);
    auto& pause = menu.Add<game::UIPauseMenu>();
    pause.chapterName = &InkLabel(menu, "ChapterName", "", {0, 145}, 36, 82, false);
    pause.chapterName->width = 600;
    auto& controls = menu.scene()->Create("NormalUI");
    controls.transform().SetParent(&menu.transform(), false);
    AddPaperButton(controls, "Resume", "Resume", {0, 60}, 380, 82, pause, "Resume");
    AddPaperButton(controls, "Restart", "Restart", {-150, -30}, 270, 82, pause, "RestartLevel");
    AddPaperButton(controls, "LevelSelect", "LevelSelect", {150, -30}, 270, 82, pause, "LevelSelect");
    AddPaperButton(controls, "TitleScreen", "TitleScreen", {-150, -120}, 270, 82, pause, "TitleScreen");
    AddPaperButton(controls, "Settings", "Settings", {150, -120}, 270, 82, pause, "ShowSettings");
    pause.normalUI = &controls;
    MenuSlide(menu);
    menu.SetActive(true);
    return menu;
}

// A volume: an ink track with a watercolour fill and a paper knob the player drags.
engine::UISlider& VolumeSlider(engine::SceneObject& parent, const char* name, Vector2 at) {
    auto& track = AddPanel(parent, name, at, 320, 26, kInk, 82);
    auto& fill = AddPanel(track.sceneObject(), "Fill", {0, 0}, 314, 20, Color(0.45f, 0.62f, 0.85f, 1), 83);
    fill.type = engine::UISpriteType::Filled;
    fill.fillDirection = engine::UIFillDirection::Horizontal;
    auto& knob = AddPaperPanel(track.sceneObject(), "Knob", {0, 0}, 30, 44, 84);
    track.sceneObject().Add<engine::UIHitBox>();
    return track.sceneObject().AddWith<engine::UISlider>([&](engine::UISlider& slider) {
        slider.foregroundWidget = &fill;
        slider.thumb = &knob.transform();
    });
}

// An arrow drawn as an ink triangle on a small paper button.
engine::SceneObject& Arrow(engine::SceneObject& parent, const char* name, Vector2 at, bool right,
                           game::UISettingsMenu& menu, const char* method) {
    auto& button = AddPaperPanel(parent, name, at, 56, 56, 82).sceneObject();
    InkLabel(button, "Arrow", right ? "\u25B6" : "\u25C0", {0, 0}, 30, 84, false);
    MakePressable(button);
    BindClick(button, menu, method);
    return button;
}

// The skip button of a cutscene seen before: a paper tab on the bottom bar of the letterbox. The
// screen writes its label and shows it.
engine::SceneObject& SkipButton(engine::SceneObject& uiRoot) {
    auto& corner = AddAnchoredGroup(uiRoot, "SkipCorner", engine::UIAnchorSide::BottomRight, {-130, 42});
    auto& button = AddPaperPanel(corner, "SkipCutsceneButton", {0, 0}, 180, 56, 97).sceneObject();
    auto& label = AddLabel(button, "Label", "Skip", {0, 0}, 28);
    label.depth = 99;
    label.SetColor(kInk);
    MakePressable(button);
    button.SetActive(false);
    return button;
}

// --- the puzzle board and the tool buttons ---------------------------------------------------------

// A picture from an atlas at `at`, `size` pixels square.
engine::UISprite& AtlasPicture(engine::SceneObject& parent, const char* name, engine::UIAtlas& atlas,
                               const std::string& sprite, Vector2 at, int size, int depth) {
    auto& picture = AddPanel(parent, name, at, size, size, Color::white(), depth);
    picture.atlas = &atlas;
    picture.spriteName = sprite;
    return picture;
}

// The puzzle button beside the sketchbook's: a jigsaw piece on paper.
engine::SceneObject& PuzzleButton(engine::SceneObject& corner, engine::UIAtlas& atlas) {
    auto& button = AddPaperPanel(corner, "PuzzleButton", {-192, 0}, 72, 72, 50).sceneObject();
    AtlasPicture(button, "Piece", atlas, "puzzle_piece", {0, 0}, 64, 52);
    MakePressable(button);
    return button;
}

// The board: the count found over the picture's fourteen places, each a faint slot under its piece,
// and a way back to play. Built switched on so that the board is known from the start; it switches
// itself off and slides down from above when shown.
engine::SceneObject& PuzzleBoard(engine::SceneObject& uiRoot, engine::SceneObject*& closeButton) {
    constexpr int kPiece = 92;
    auto& board = AddPaperPanel(uiRoot, "PuzzleBoard", {0, 0}, 760, 430, 80).sceneObject();
    auto& found = InkLabel(board, "Found", "", {0, 160}, 32, 82, false);
    found.width = 700;
    engine::UIAtlas& picture = AddPuzzleAtlas(*uiRoot.scene());
    auto& pieces = AddChildAt(board, "PuzzlePieces", {0, 10, 0});
    for (int row = 0; row < kPuzzleRows; ++row) {
        for (int column = 0; column < kPuzzleColumns; ++column) {
            const Vector2 at{(static_cast<float>(column) - 3.0f) * kPiece,
                             (0.5f - static_cast<float>(row)) * kPiece};
            AddPanel(board, "Slot", at + Vector2{0, 10}, kPiece - 4, kPiece - 4, Color(0.9f, 0.87f, 0.78f, 1),
                     81);
        }
    }
    for (int piece = 0; piece < kPuzzleRows * kPuzzleColumns; ++piece) {
        const int row = piece / kPuzzleColumns, column = piece % kPuzzleColumns;
        const Vector2 at{(static_cast<float>(column) - 3.0f) * kPiece,
                         (0.5f - static_cast<float>(row)) * kPiece};
        AtlasPicture(pieces, "Piece", picture, "piece_" + std::to_string(piece), at, kPiece, 83);
    }
    auto& close = AddPaperPanel(board, "PuzzleClose", {0, -165}, 240, 64, 82).sceneObject();
    InkLabel(close, "Label", "Back", {0, 0}, 28, 84);
    MakePressable(close);
    closeButton = &close;
    auto& component = board.AddWith<game::UIPuzzle>([&](game::UIPuzzle& p) {
        p.puzzlePieces = &pieces.transform();
        p.foundLabel = &found;
    });
    MenuSlide(board);
    board.Get<engine::TweenPosition>()->onFinished.calls.push_back({&component, "TweenFinished", {}});
    return board;
}

// One round tool button: the tan or red face, the tool's icon and the equipped mark.
engine::UIButton& ToolButton(engine::SceneObject& bar, const char* name, engine::UIAtlas& atlas,
                             const char* icon, float x, engine::Ref<engine::UISprite>& mark) {
    auto& face = AtlasPicture(bar, name, atlas, "ui_button_circle_tan", {x, 0}, 84, 40);
    AtlasPicture(face.sceneObject(), "Icon", atlas, icon, {0, 0}, 64, 41);
    auto& selected = AtlasPicture(face.sceneObject(), "Selected", atlas, "tool_selected", {30, 30}, 34, 42);
    selected.sceneObject().SetActive(false);
    mark = &selected;
    face.sceneObject().Add<engine::UIHitBox>();
    auto& button = face.sceneObject().Add<engine::UIButton>();
    face.sceneObject().SetActive(false);
    return button;
}

// The tool buttons in the bottom right corner, the pickaxe's nearest the corner.
void InventoryBar(engine::SceneObject& uiRoot, engine::UIAtlas& atlas) {
    auto& corner = AddAnchoredGroup(uiRoot, "InventoryCorner", engine::UIAnchorSide::BottomRight, {-70, 70});
    auto& bar = AddChildAt(corner, "InventoryBar", {0, 0, 0});
    auto& inventory = bar.Add<game::UIInventoryBar>();
    inventory.pickAxeButton =
        &ToolButton(bar, "PickaxeButton", atlas, "tool_pickaxe", 0, inventory.pickAxeSelected);
    inventory.swordButton =
        &ToolButton(bar, "SwordButton", atlas, "tool_sword", -100, inventory.swordSelected);
    inventory.keyButton = &ToolButton(bar, "KeyButton", atlas, "tool_key", -200, inventory.keySelected);
}

}  // namespace

// The settings menu: the music and effects volumes, the graphics level between its arrows and the
// version in the corner. Built switched on; it switches itself off on its first frame.
engine::SceneObject& AddSettingsMenu(engine::SceneObject& uiRoot) {
    auto& menu = AddPaperPanel(uiRoot, "SettingsMenu", {0, 0}, 640, 420, 80).sceneObject();
    menu.SetActive(false);
    auto& settings = menu.Add<game::UISettingsMenu>();
    InkLabel(menu, "Title", "Settings", {0, 160}, 36, 82);
    auto& mobile = menu.scene()->Create("MobileSettings");
    mobile.transform().SetParent(&menu.transform(), false);
    InkLabel(mobile, "MusicLabel", "MusicVolume", {-200, 75}, 28, 82);
    settings.musicSlider = &VolumeSlider(mobile, "MusicSlider", {80, 75});
    BindSlider(*settings.musicSlider, settings, "UpdateMusicVolume");
    InkLabel(mobile, "EffectsLabel", "SoundVolume", {-200, 0}, 28, 82);
    settings.sfxSlider = &VolumeSlider(mobile, "EffectsSlider", {80, 0});
    BindSlider(*settings.sfxSlider, settings, "UpdateSoundVolume");
    InkLabel(mobile, "GraphicsTitle", "Graphics", {-200, -80}, 28, 82);
    settings.graphicsLeft =
        &Arrow(mobile, "GraphicsLeft", {-30, -80}, false, settings, "DecreaseGraphicsSetting");
    settings.graphicsLabel = &InkLabel(mobile, "GraphicsLabel", "", {80, -80}, 28, 82, false);
    settings.graphicsRight =
        &Arrow(mobile, "GraphicsRight", {190, -80}, true, settings, "IncreaseGraphicsSetting");
    settings.version = &InkLabel(menu, "Version", "", {250, -175}, 20, 82, false);
    settings.mobileSettings = &mobile;
    MenuSlide(menu);
    menu.SetActive(true);
    return menu;
}

engine::SceneObject& AddSettingsBack(engine::SceneObject& menu, engine::Component& target, const char* method,
                                     Vector2 at) {
    return AddPaperButton(menu, "SettingsBack", "Back", at, 220, 82, target, method);
}

InLevelScreenParts AddInLevelScreen(engine::SceneObject& uiRoot) {
    InLevelScreenParts parts;
    auto& dimmer =
        AddPanel(uiRoot, "MenuBackground", {0, 0}, 4000, 4000, Color(0.1f, 0.08f, 0.06f, 0.45f), 70);
    dimmer.sceneObject().SetActive(false);
    parts.dimmer = &dimmer.sceneObject();

    auto& corner = AddAnchoredGroup(uiRoot, "TopRightSide", engine::UIAnchorSide::TopRight, {-60, -60});
    parts.pauseButton = &PauseButton(corner);
    SlideFrom(*parts.pauseButton, {0, 200, 0});
    parts.sketchbookButton = &SketchbookButton(corner);
    engine::UIAtlas& atlas = AddInterfaceAtlas(*uiRoot.scene());
    parts.puzzleButton = &PuzzleButton(corner, atlas);
    InventoryBar(uiRoot, atlas);

    auto& spinner = AddLabel(uiRoot, "Spinner", "\u231B", {0, 0}, 48);
    spinner.depth = 90;
    spinner.SetColor(kInk);
    spinner.sceneObject().SetActive(false);
    parts.spinner = &spinner.sceneObject();

    auto& flash = AddPanel(uiRoot, "WhiteFlash", {0, 0}, 4000, 4000, Color(1, 1, 1, 0), 100);
    flash.sceneObject().AddWith<game::UIWhiteFlash>([](game::UIWhiteFlash& f) {
        f.fadeInTime = 0.25f;
        f.whiteTime = 0.5f;
        f.fadeOutTime = 0.25f;
        f.flashSound.clip = FlashChime();
    });
    auto& black = AddPanel(uiRoot, "TransitionBlack", {0, 0}, 4000, 4000, Color(0, 0, 0, 0), 99);
    black.sceneObject().Add<game::TransitionBlack>();
    black.sceneObject().SetActive(false);

    auto& settings = AddSettingsMenu(uiRoot);
    AddSettingsBack(settings, *settings.Get<game::UISettingsMenu>(), "Hide", {0, -160});
    PauseMenu(uiRoot);
    AddReceiveDrawingScreen(uiRoot);
    AddSharePanel(uiRoot);
    PuzzleBoard(uiRoot, parts.puzzleClose);
    auto& quality = uiRoot.scene()->Create("QualityManager");
    quality.Add<game::FrameRateCounter>();
    quality.Add<game::QualityManager>();
    parts.skipButton = &SkipButton(uiRoot);
    uiRoot.scene()->Create("UISoundController").Add<game::UISoundController>();
    return parts;
}

void ConnectInLevelScreen(const InLevelScreenParts& parts, game::GameScreen& screen) {
    screen.menuBackground = parts.dimmer;
    screen.spinner = parts.spinner;
    screen.sketchbookButton = parts.sketchbookButton;
    if (parts.skipButton) {
        screen.skipCutsceneButton = parts.skipButton;
        BindClick(*parts.skipButton, screen, "SkipCutscene");
    }
    if (parts.pauseButton) {
        screen.pauseButton = parts.pauseButton->Get<engine::TweenPosition>();
        BindClick(*parts.pauseButton, screen, "ShowPauseMenu");
    }
    if (parts.puzzleButton) {
        screen.otherGameUI.emplace_back(parts.puzzleButton);
        BindClick(*parts.puzzleButton, screen, "ShowPuzzle");
    }
    if (parts.puzzleClose) BindClick(*parts.puzzleClose, screen, "HidePuzzle");
}

}  // namespace content
