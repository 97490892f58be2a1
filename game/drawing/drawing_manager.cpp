/*
 * Opens a drawing for a pencil or sketchbook slot, follows it while it is the current one, and on
 * completion or cancel saves it, puts it on a figure or leaves it in the world. `currentDrawing`
 * is the shared state: the creating methods set it, and completing or cancelling clears it.
 * Figures, camera and screen are looked up on each use and may be absent, so nearly every step
 * tests for null. Saved records travel the other way through the Load and Equip methods, which
 * compare modification times to avoid rebuilding what is already worn or held. The intro chains
 * two canvases, the stickman's and then the friend's.
 */
#include "game/drawing/drawing_manager.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_screen.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/key_drawing.hpp"
#include "game/drawing/kinds/pickaxe_drawing.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/drawing/kinds/sword_drawing.hpp"
#include "game/drawing/kinds/world_drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/services/sharing_service.hpp"

namespace game {

engine::Ref<DrawingManager> DrawingManager::instance;

namespace {

// Asked again on each call rather than cached, because the screen can arrive after the scene has
// started. Null until then, so callers either test it or wait for it.
DrawingScreen* Screen() { return engine::Ask<DrawingScreen>(); }

bool IsCanvasKind(DrawingType type) {
    return type == DrawingType::Stickman || type == DrawingType::Friend || type == DrawingType::Pickaxe ||
           type == DrawingType::Sword || type == DrawingType::Key;
}

bool PencilCollected(DrawingType type) {
    // The list is held in a local so that begin and end come from the same container.
    const auto pencils = SaveGameManager::instance().collectedPencils();
    return std::find(pencils.begin(), pencils.end(), type) != pencils.end();
}

// A set that is absent and a set that is present but empty both count as nothing saved. Kinds
// without a set here, such as the world drawings, give false.
bool AnySaved(DrawingType type) {
    const SaveGameManager& save = SaveGameManager::instance();
    const std::optional<DrawingSet>* set = nullptr;
    switch (type) {
        case DrawingType::Stickman:
            set = &save.stickmen();
            break;
        case DrawingType::Friend:
            set = &save.friends();
            break;
        case DrawingType::Pickaxe:
            set = &save.pickaxes();
            break;
        case DrawingType::Sword:
            set = &save.swords();
            break;
        case DrawingType::Key:
            set = &save.keys();
            break;
        default:
            return false;
    }
    return *set && !(*set)->empty();
}

// Figures and world drawings map to None, so the result identifies a tool only for the three tool
// kinds.
ToolType ToolOf(DrawingType type) {
    switch (type) {
        case DrawingType::Pickaxe:
            return ToolType::Pickaxe;
        case DrawingType::Sword:
            return ToolType::Sword;
        case DrawingType::Key:
            return ToolType::Key;
        default:
            return ToolType::None;
    }
}

// The drawn tool of `kind` (a pickaxe for any kind that is no tool) on `object`.
Drawing* AddToolDrawing(engine::SceneObject& object, DrawingType kind) {
    switch (kind) {
        case DrawingType::Sword:
            return &object.Add<SwordDrawing>();
        case DrawingType::Key:
            return &object.Add<KeyDrawing>();
        default:
            return &object.Add<PickaxeDrawing>();
    }
}

}  // namespace

DrawingManager::DrawingManager() : selectedColor(OlvexColors::Orange) {}

void DrawingManager::OnCreate() {
    instance = this;
    // A copied manager still refers to the original's containers; it makes its own.
    if (drawings) world().Destroy(*drawings);
    auto container = [&](const char* name, const char* tag, engine::SceneObject* parent) {
        engine::SceneObject& object = world().CreateObject(name);
        object.tag = tag;
        // A null parent means the manager itself, which is how the outer container is attached.
        object.transform().SetParent(parent ? &parent->transform() : &transform(), false);
        return engine::Ref<engine::SceneObject>(object);
    };
    // Has to be made first: the three containers below take it as their parent, and with it still
    // empty they would hang directly under the manager.
    drawings = container("WorldDrawings", "Untagged", nullptr);
    ice = container("Ices", "IceContainer", drawings.get());
    wires = container("Wires", "WireContainer", drawings.get());
    leaves = container("Leaves", "LeafContainer", drawings.get());
}

void DrawingManager::OnDestroy() {
    // Only the manager that is still registered clears the reference. If a newer one has taken
    // over in OnCreate, the death of the older one must leave it in place.
    if (instance.get() == this) instance.reset();
}

// Chooses one of three openings: the intro, a level with a player, or a scene without one. With a
// player there are again three cases: no body and nothing saved opens an empty canvas, no body but
// a saved one dresses the figure, and a figure that already has its body is left as it is.
void DrawingManager::OnStart() {
    _canvas = world().FindObjectOfType<DrawCanvas>(true);
    if (engine::SceneObject* cam = world().FindWithTag("CanvasCamera"))
        _canvasCamera = cam->Get<engine::Camera>();
    if (engine::SceneObject* cam = world().FindWithTag("MainCamera"))
        _mainCamera = cam->Get<engine::Camera>();

    // Seven units above the spawn point: a spawn at (10, 2, 0) gives (10, 9, 0), and a scene
    // without a spawn gives (0, 7, 0).
    _playerStart = {0, 7, 0};
    if (engine::SceneObject* spawn = world().FindWithTag("PlayerSpawn"))
        _playerStart += spawn->transform().position();

    SaveGameManager& save = SaveGameManager::instance();
    if (intro) {
        StartIntro();
        if (camera()) camera()->SetupIntro();
    } else if (PlayerExists()) {
        const bool saved = AnySaved(DrawingType::Stickman);
        if (!PlayerHasStickman() && !saved) {
            NewSketchbookDrawing(DrawingType::Stickman, 0, false);
        } else if (!PlayerHasStickman()) {
            DisableCanvas();
            StartRoutine(WaitForScreen());
            DrawingType toolKind;
            // The conversion has to succeed before `toolKind` is read, which the short-circuit
            // guarantees. A selected tool whose pencil has not been collected is deselected here,
            // before EquipSelections would put it in the player's hand.
            if (Constants::GetDrawingTypeFromTool(save.saveData.selectedTool, toolKind) &&
                !PencilCollected(toolKind)) {
                save.saveData.selectedTool = ToolType::None;
            }
            EquipSelections();
            if (auto* music = world().FindObjectOfType<engine::AudioSource>()) music->Play();
            player()->PlaceAt(_playerStart);
            if (camera()) camera()->SetPreset(1);
        }
    } else {
        DisableCanvas();
        if (Screen()) Screen()->ShowGameUI();
    }
    LoadTemplates();
    StartRoutine(StartNoise());
}

DrawingPlayer* DrawingManager::player() const { return world().providers().Find<DrawingPlayer>(); }
DrawingFriend* DrawingManager::evilFriend() const { return world().providers().Find<DrawingFriend>(); }
DrawingCamera* DrawingManager::camera() const { return world().providers().Find<DrawingCamera>(); }

// --- the saved drawings put onto the figures ------------------------------------------------------

void DrawingManager::EquipSelections() {
    if (!PlayerExists()) return;
    // True when a new body was just put on. It is passed on so that the tool is rebuilt for that
    // body instead of being kept by the shortcut in EquipTool.
    const bool force = LoadStickman();
    LoadEvilFriend();
    switch (SaveGameManager::instance().saveData.selectedTool) {
        case ToolType::Pickaxe:
            EquipPickaxe(force);
            break;
        case ToolType::Sword:
            EquipSword(force);
            break;
        case ToolType::Key:
            EquipKey(force);
            break;
        default:
            break;
    }
}

// Loads with `skipComplete` set, so the result is not yet complete. The caller puts it on a figure
// first and calls Complete afterwards.
StickmanDrawing& DrawingManager::NewStickmanFrom(const DrawingData& data) {
    engine::SceneObject& object = world().CreateObject(engine::Localization::Of(world()).Get("Stickman"));
    auto& drawing = object.Add<StickmanDrawing>();
    drawing.LoadDrawing(data, true);
    return drawing;
}

// Returns true only when a new body was put on; no player, no saved record or an unchanged record
// all give false.
bool DrawingManager::LoadStickman() {
    if (!PlayerExists()) return false;
    DrawingData data;
    if (!SaveGameManager::instance().GetSelectedData(data, DrawingType::Stickman)) return false;
    // The modification time stands for the record's identity: calling this twice without a new
    // save in between builds one body, and the second call stops here.
    if (data.lastModified == _lastStickman) return false;
    _lastStickman = data.lastModified;
    StickmanDrawing& drawing = NewStickmanFrom(data);
    player()->WearBody(drawing);
    drawing.Complete();
    // During the intro gravity is left alone, since the friend may still have to be drawn.
    if (!intro && player()) player()->EnableGravity();
    return true;
}

bool DrawingManager::LoadEvilFriend() {
    DrawingFriend* f = evilFriend();
    if (!f || f->bodyDropped()) return false;
    DrawingData data;
    if (!SaveGameManager::instance().GetSelectedData(data, DrawingType::Friend)) return false;
    // Unlike the stickman's check this one also asks for a body, so a friend figure that has none
    // is dressed again even when the record has not changed since the last load.
    if (data.lastModified == _lastFriend && f->hasBody()) return false;
    _lastFriend = data.lastModified;
    StickmanDrawing& drawing = NewStickmanFrom(data);
    f->WearBody(drawing);
    // Must follow WearBody, because the figure acts on the body it has just been given.
    f->MakeEvil();
    drawing.Complete();
    return true;
}

// Does nothing unless a friend figure is present, has no body yet and a friend has been saved, so
// it can be called repeatedly.
void DrawingManager::TrySetEvilFriend() {
    const DrawingFriend* figure = evilFriend();
    if (figure && !figure->hasBody() && AnySaved(DrawingType::Friend)) LoadEvilFriend();
}

bool DrawingManager::EquipPickaxe(bool force) { return EquipTool(DrawingType::Pickaxe, _lastPickaxe, force); }
bool DrawingManager::EquipSword(bool force) { return EquipTool(DrawingType::Sword, _lastSword, force); }
bool DrawingManager::EquipKey(bool force) { return EquipTool(DrawingType::Key, _lastKey, force); }

// Shared by the three tools, each with its own `last` time. True means the tool is in hand
// afterwards, whether kept or newly built; false means the player has no body or nothing is saved
// for the kind.
bool DrawingManager::EquipTool(DrawingType kind, DateTime& last, bool force) {
    if (!PlayerHasStickman()) {
        engine::Log::Warning("Equip called before stickman assigned");
        return false;
    }
    SaveGameManager& save = SaveGameManager::instance();
    DrawingData data;
    if (!save.GetSelectedData(data, kind)) return false;
    const ToolType tool = ToolOf(kind);
    // The tool in hand is kept only if nothing forces a rebuild, the kind is the selected one, the
    // record is unchanged and the stroke counts agree. With four saved strokes a held drawing of
    // four is kept, while one of three is built again from the record.
    if (!force && save.saveData.selectedTool == tool && data.lastModified == last) {
        ITool* held = player()->toolInHand();
        // An empty hand gives a null pointer here, and so does a held tool that is not a canvas
        // drawing; both fall through to building a new one.
        const auto* drawn = dynamic_cast<const CanvasDrawing*>(held);
        // A record without a stroke list counts as zero strokes rather than being dereferenced.
        const size_t savedLines = data.lines ? data.lines->size() : 0;
        if (drawn && drawn->lines.size() == savedLines) return true;
    }
    last = data.lastModified;
    engine::SceneObject& object = world().CreateObject(engine::Localization::Of(world()).Get(ToString(kind)));
    Drawing* drawing = AddToolDrawing(object, kind);
    // Here `skipComplete` is false, unlike for the bodies, which are completed by hand once worn.
    drawing->LoadDrawing(data, false);
    // A cross-cast from the drawing to its tool side; the true argument makes the previously drawn
    // tool go.
    player()->EquipTool(dynamic_cast<ITool*>(drawing), true);
    return true;
}

void DrawingManager::TogglePickaxe(engine::SceneObject*) { ToggleTool(DrawingType::Pickaxe); }
void DrawingManager::ToggleSword(engine::SceneObject*) { ToggleTool(DrawingType::Sword); }
void DrawingManager::ToggleKey(engine::SceneObject*) { ToggleTool(DrawingType::Key); }

void DrawingManager::ToggleTool(DrawingType kind) {
    SaveGameManager& save = SaveGameManager::instance();
    // Read before UnequipTool, so the comparison below uses the selection as it stood when the
    // toggle began.
    const ToolType was = save.saveData.selectedTool;
    if (player()) player()->UnequipTool(true);
    // Toggling the selected tool only puts it away: with the sword selected, ToggleSword unequips
    // and saves, while ToggleKey unequips the sword and goes on to equip the key.
    if (was == ToolOf(kind)) {
        save.SaveGameData();
        return;
    }
    const bool equipped = kind == DrawingType::Pickaxe ? EquipPickaxe(false)
                          : kind == DrawingType::Sword ? EquipSword(false)
                                                       : EquipKey(false);
    // When nothing could be equipped, for instance because no drawing of this kind exists yet, the
    // canvas opens so that the player can draw one.
    if (equipped) return;
    if (Screen()) Screen()->ChooseSketchbookTab(kind);
    NewSketchbookDrawing(kind, 0, false);
}

void DrawingManager::LoadTemplates() {
    // The world kinds create these by path; a path with no template stays empty.
    auto& resources = world().resources();
    auto load = [&](std::string& field, const char* path) {
        // Stores the path itself, not the template, so an empty field tells the world kinds that
        // there is nothing to create.
        field = resources.FindTemplate(path) ? path : "";
    };
    load(wireSparksObject, "Prefabs/WireSparks");
    load(iceSteamObject, "Prefabs/IceSteam");
    load(iceCubeObject, "Prefabs/IceCube");
    load(rainParticlesObject, "Prefabs/RainParticles");
    load(rainEffectObject, "Prefabs/RainEffect");
    load(eggEffectObject, "Prefabs/EggEffect");
    load(birdPrefab, "Prefabs/Bird");
    load(fatBirdPrefab, "Prefabs/FatBird");
    load(blueDragonPrefab, "Prefabs/BlueDragon");
    load(redDragonPrefab, "Prefabs/RedDragon");
}

// Polls once a frame until the screen exists. It runs as a routine so that the rest of OnStart
// does not wait for it.
engine::Routine DrawingManager::WaitForScreen() {
    while (!Screen()) co_await engine::NextFrame();
    if (!Screen()->gameUIVisible) {
        Screen()->StartHidden();
    } else {
        Screen()->ShowGameUI();
    }
}

// Needs `currentDrawing` to be set already: the waiting path remembers it to recognise whether the
// canvas is still open for the same drawing.
void DrawingManager::ShowCanvasUI(DrawingType type, bool backAvailable) {
    if (Screen()) {
        Screen()->ShowCanvasDrawUI(type, backAvailable);
    } else {
        StartRoutine(ShowCanvasWhenScreenReady(type, backAvailable));
    }
}

// The in-level screen loads beside the scene and may arrive a few frames after the canvas opened.
engine::Routine DrawingManager::ShowCanvasWhenScreenReady(DrawingType type, bool backAvailable) {
    const engine::Ref<Drawing> opened = currentDrawing;
    while (!Screen()) co_await engine::NextFrame();
    // If the drawing was finished, cancelled or replaced while waiting, its controls must not
    // appear. The first test is needed as well, because two empty references would compare equal.
    if (opened && currentDrawing == opened) Screen()->ShowCanvasDrawUI(type, backAvailable);
}

engine::Routine DrawingManager::StartNoise() {
    co_await engine::Seconds(1);
    // Tested after the wait, since the source may have gone during that second.
    if (drawingNoise) drawingNoise->sceneObject().SetActive(true);
}

// --- canvas ------------------------------------------------------------------------------------------

void DrawingManager::SetPlayerMovement(bool enabled) {
    if (player()) player()->SetMovementEnabled(enabled);
}

// Turns the main camera's object back on but does not enable its component. After
// EnableCanvas(false) the component is switched on again separately, in CompleteFriend during the
// intro.
void DrawingManager::DisableCanvas() {
    if (_canvas) _canvas->sceneObject().SetActive(false);
    if (_canvasCamera) _canvasCamera->sceneObject().SetActive(false);
    if (_mainCamera) _mainCamera->sceneObject().SetActive(true);
    SetPlayerMovement(true);
}

// Covers the game view in one of two ways: by turning off the camera's whole object, or by
// disabling only the camera component so that the object stays active. The friend's canvas uses
// the second way.
void DrawingManager::EnableCanvas(bool disableMainCameraObject) {
    if (_canvas) _canvas->sceneObject().SetActive(true);
    if (_canvasCamera) _canvasCamera->sceneObject().SetActive(true);
    if (_mainCamera) {
        if (disableMainCameraObject) {
            _mainCamera->sceneObject().SetActive(false);
        } else {
            _mainCamera->SetEnabled(false);
        }
    }
    SetPlayerMovement(false);
}

// Makes the drawing current before returning it, so callers can open the controls or load strokes
// into it straight away. A kind that is neither a tool nor the friend becomes a stickman.
Drawing& DrawingManager::CreateCanvasDrawing(DrawingType type) {
    engine::SceneObject& object = world().CreateObject("drawing");
    object.transform().SetParent(&transform(), false);
    if (_canvas) object.transform().SetPosition(_canvas->transform().position());
    Drawing* drawing = nullptr;
    switch (type) {
        case DrawingType::Pickaxe:
        case DrawingType::Sword:
        case DrawingType::Key:
            drawing = AddToolDrawing(object, type);
            break;
        case DrawingType::Friend:
            // The friend has no class of its own; `drawingType` is what distinguishes it from the
            // player's stickman, and CompleteCurrentDrawing branches on it.
            drawing = &object.AddWith<StickmanDrawing>(
                [](StickmanDrawing& d) { d.drawingType = DrawingType::Friend; });
            break;
        default:
            drawing = &object.Add<StickmanDrawing>();
            break;
    }
    // The localized kind name is the starting name of the object. For figures the object's name is
    // later saved as the player's or the friend's name.
    object.name = engine::Localization::Of(world()).Get(ToString(type));
    currentDrawing = drawing;
    // Takes over the kind's own width, so that thickness() still reports it after the drawing has
    // ended.
    selectedThickness = drawing->thickness;
    return *drawing;
}

void DrawingManager::NewSketchbookDrawing(DrawingType type, int16_t /*index*/, bool backAvailable) {
    EnableCanvas(true);
    // Comes before the controls are shown, because ShowCanvasUI works with the current drawing.
    CreateCanvasDrawing(type);
    ShowCanvasUI(type, backAvailable);
}

void DrawingManager::EditSketchbookDrawing(DrawingType type, int16_t index) {
    // The canvas is opened with an empty drawing first and the saved strokes are loaded into it
    // afterwards, so a failed load still leaves something to draw on.
    NewSketchbookDrawing(type, 0, true);
    const DrawingData data = SaveGameManager::instance().GetData(type, index);
    if (!currentDrawing) return;
    // `skipComplete` is true because a completed drawing only draws itself and would no longer
    // take strokes.
    if (currentDrawing->LoadDrawing(data, true)) {
        if (UIDrawControls::instance) UIDrawControls::instance->Show();
    } else {
        // Nothing usable was saved there: the canvas stays open and empty to draw on.
        currentDrawing->completed = false;
    }
}

void DrawingManager::TakeReceivedDrawing(DrawingType type) {
    SharingService& sharing = SharingService::instance();
    // The acquire load keeps the reading of the shared record from moving ahead of the flag check.
    if (!sharing.recievedDrawing.load(std::memory_order_acquire) || !currentDrawing) return;
    // Holding a shared pointer keeps the record alive throughout the load.
    const std::shared_ptr<const DrawingData> received = sharing.drawing();
    // A record of another kind stays unused and is not marked as taken, so a canvas of its own
    // kind can still pick it up.
    if (received->type != type) return;
    // A received drawing without usable strokes is not taken: the canvas stays empty to draw on.
    if (!currentDrawing->LoadDrawing(*received, true)) {
        engine::Log::Warning("The received drawing has no strokes to draw; it is left unused");
        currentDrawing->completed = false;
        return;
    }
    // Marked as used only once the strokes have loaded; the earlier returns leave it waiting.
    sharing.UseDrawing();
    SaveGameManager::instance().saveData.sketchbookCollected = true;
    if (UIDrawControls::instance) UIDrawControls::instance->Show();
}

void DrawingManager::StartIntro() {
    const bool stickmanSaved = AnySaved(DrawingType::Stickman);
    const bool friendSaved = AnySaved(DrawingType::Friend);
    // With both figures saved the intro is played again (from the title screen, or a new game) and
    // both are drawn anew.
    const bool replay = stickmanSaved && friendSaved;
    // With nothing saved the stickman is drawn and then the friend; with only a stickman saved the
    // friend alone is drawn; with only a friend saved the stickman alone is drawn and the intro
    // ends after it; with both saved both are drawn again.
    _friendWanted = replay || !friendSaved;
    if (replay || !stickmanSaved) {
        NewIntroStickman();
        return;
    }
    // A figure drawn on an earlier start is worn again, so a player who left after the stickman is
    // asked only for the friend rather than for a second stickman.
    EnableCanvas(true);
    EquipSelections();
    NewEvilFriend();
}

// Ends the intro when no friend has to be drawn. When one is, CompleteFriend sets the same flag
// itself.
void DrawingManager::FinishIntro() {
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.introComplete = true;
    save.SaveGameData();
    DisableCanvas();
    if (Screen()) Screen()->ShowGameUI();
}

void DrawingManager::IntroFigureNamed() {
    // Opens the friend's canvas only while no other drawing is open and a friend is still wanted,
    // so a figure named at another time has no effect here.
    if (intro && !currentDrawing && _friendWanted) NewEvilFriend();
}

void DrawingManager::NewIntroStickman() {
    EnableCanvas(true);
    SaveGameManager& save = SaveGameManager::instance();
    // The free slot is chosen before drawing starts and kept as the selection, since
    // CompleteIntroStickman saves into whatever slot is selected.
    save.saveData.selectedStickman = save.GetFirstEmptySlot(DrawingType::Stickman, 0);
    // The static cast holds because CreateCanvasDrawing makes a StickmanDrawing for both figure
    // kinds.
    auto& drawing = static_cast<StickmanDrawing&>(CreateCanvasDrawing(DrawingType::Stickman));
    drawing.intro = true;
    ShowCanvasUI(DrawingType::Stickman, false);
    // Runs last, as it fills the current drawing and then shows the controls over the opened
    // canvas.
    TakeReceivedDrawing(DrawingType::Stickman);
}

void DrawingManager::NewEvilFriend() {
    // Only the camera component is disabled here; CompleteFriend enables it again when the intro's
    // friend is done.
    EnableCanvas(false);
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.selectedFriend = save.GetFirstEmptySlot(DrawingType::Friend, 0);
    auto& drawing = static_cast<StickmanDrawing&>(CreateCanvasDrawing(DrawingType::Friend));
    drawing.intro = true;
    ShowCanvasUI(DrawingType::Friend, false);
    TakeReceivedDrawing(DrawingType::Friend);
}

// Tells the caller whether a canvas was opened. The friend's pencil opens one each time, a tool's
// pencil only while no drawing of that tool is saved, and other kinds never do.
bool DrawingManager::DrawingForNewPencil(DrawingType type) {
    switch (type) {
        case DrawingType::Friend:
            NewEvilFriend();
            return true;
        case DrawingType::Pickaxe:
        case DrawingType::Sword:
        case DrawingType::Key: {
            if (AnySaved(type)) return false;
            if (Screen()) Screen()->ChooseSketchbookTab(type);
            NewSketchbookDrawing(type, 0, false);
            return true;
        }
        default:
            return false;
    }
}

// --- world pencils ----------------------------------------------------------------------------------

bool DrawingManager::CanStartWorldDrawing() const {
    if (currentDrawing) return false;
    // A missing camera or player does not forbid drawing; only one that is present can refuse.
    if (camera() && camera()->drawingPrevented()) return false;
    if (player() && player()->figureDead()) return false;
    return true;
}

void DrawingManager::BeginWorldDrawing(DrawingType type, const engine::Ref<engine::SceneObject>& particles) {
    // Remembered so that StopDrawingEffects can later switch off exactly the effect that was
    // switched on here.
    drawParticles = particles;
    if (drawParticles) drawParticles->SetActive(true);
    if (Screen()) Screen()->ShowDrawUI(type);
}

engine::Ref<Drawing> DrawingManager::NewWorldDrawingByName(const char* kind, const char* name,
                                                           engine::SceneObject* parent, const char* pencil) {
    // World kinds are found by their registered name, so this code does not depend on their
    // classes. An unknown name gives a warning and an empty reference, and `currentDrawing` is
    // left untouched.
    const engine::detail::ComponentType* type = world().components().Find(kind);
    if (!type) {
        engine::Log::Warning(std::string("No ") + pencil + " drawing kind is registered; the " + pencil +
                             " pencil draws nothing");
        return {};
    }
    engine::SceneObject& object = world().CreateObject(name);
    object.transform().SetParent(parent ? &parent->transform() : &transform(), false);
    auto* drawing = dynamic_cast<Drawing*>(object.AddOfType(*type));
    if (!drawing) {
        engine::Log::Warning(std::string("The registered ") + pencil + " drawing kind is no drawing; the " +
                             pencil + " pencil draws nothing");
        // The object was created only to carry the drawing, so it goes again when the registered
        // type turns out not to be one.
        world().Destroy(&object);
        return {};
    }
    currentDrawing = drawing;
    return engine::Ref<Drawing>(*drawing);
}

engine::Ref<Drawing> DrawingManager::NewLeaf() {
    return NewWorldDrawingByName("LeafDrawing", "leaf", nullptr, "leaf");
}
engine::Ref<Drawing> DrawingManager::NewWire() {
    // Wires and ice go into their own tagged containers, while leaves, rain and eggs hang under
    // the manager.
    return NewWorldDrawingByName("WireDrawing", "wire", wires.get(), "wire");
}
engine::Ref<Drawing> DrawingManager::NewIce() {
    return NewWorldDrawingByName("IceDrawing", "ice", ice.get(), "ice");
}

engine::Ref<Drawing> DrawingManager::NewEgg() {
    return NewWorldDrawingByName("EggDrawing", "egg", nullptr, "egg");
}

void DrawingManager::StartLeaf(engine::SceneObject*) {
    // Checked before anything is switched on, so a refused start shows neither particles nor
    // drawing controls.
    if (!CanStartWorldDrawing()) return;
    BeginWorldDrawing(DrawingType::Leaf, leafParticles);
    NewLeaf();
}

void DrawingManager::StartWire(engine::SceneObject*) {
    if (!CanStartWorldDrawing()) return;
    BeginWorldDrawing(DrawingType::Wire, wireParticles);
    NewWire();
}

void DrawingManager::StartRain(engine::SceneObject*) {
    if (!CanStartWorldDrawing()) return;
    BeginWorldDrawing(DrawingType::Rain, rainParticles);
    NewWorldDrawingByName("RainDrawing", "rain", nullptr, "rain");
}

void DrawingManager::StartEgg(engine::SceneObject*) {
    if (!CanStartWorldDrawing()) return;
    BeginWorldDrawing(DrawingType::Egg, eggParticles);
    NewEgg();
}

void DrawingManager::StartIce(engine::SceneObject*) {
    if (!CanStartWorldDrawing()) return;
    BeginWorldDrawing(DrawingType::Ice, iceParticles);
    NewIce();
}

// --- the drawing in progress --------------------------------------------------------------------------

void DrawingManager::StopDrawingEffects() {
    if (drawParticles) {
        drawParticles->SetActive(false);
        drawParticles.reset();
    }
    if (drawingNoise) drawingNoise->Stop();
}

void DrawingManager::CompleteIntroStickman(StickmanDrawing& drawing) {
    SaveGameManager& save = SaveGameManager::instance();
    if (!PlayerHasStickman()) {
        // Saved before the body is worn and completed, so that the record holds the strokes as
        // they were drawn.
        save.SaveDrawing(drawing.GetDrawingData(), save.saveData.selectedStickman);
        if (player()) player()->WearBody(drawing);
        drawing.Complete();
    }
    if (!_friendWanted) {
        FinishIntro();
        return;
    }
    // The intro is over only with a friend drawn too. The figure is named over the canvas first, and
    // the game camera stays off, so that its opening plays once the friend is done.
    _nameFigureNext = true;
}

void DrawingManager::CompleteStickman() {
    auto* drawing = dynamic_cast<StickmanDrawing*>(currentDrawing.get());
    // The intro returns before DisableCanvas, so the canvas stays up for naming the figure and
    // drawing the friend.
    if (drawing && intro) {
        CompleteIntroStickman(*drawing);
        return;
    }
    DisableCanvas();
    if (!drawing) return;
    SaveGameManager& save = SaveGameManager::instance();
    // Without a player, or with one that already has a body, the drawing is only stored in the
    // selected slot and the sketchbook shown. Otherwise this is the player's first body and is
    // worn at once.
    if (!PlayerExists() || PlayerHasStickman()) {
        drawing->SaveAndRemove(save.saveData.selectedStickman);
        if (Screen()) Screen()->ShowSketchbookAtTab(DrawingType::Stickman, -1);
        save.SetPlayerName(drawing->sceneObject().name);
    } else {
        // The record keeps the strokes as drawn: it is taken before fitting bends them into the rig,
        // and goes into a free slot so that no saved figure is overwritten.
        save.SetPlayerName(drawing->sceneObject().name);
        const DrawingData data = drawing->GetDrawingData();
        const int16_t slot = save.GetFirstEmptySlot(DrawingType::Stickman, 0);
        player()->WearBody(*drawing);
        drawing->Complete();
        save.saveData.selectedStickman = slot;
        save.SaveDrawing(data, slot);
        // The choice of figure is progress too: written now, so a restart right after Done keeps it.
        save.SaveGameData();
        if (Screen()) Screen()->ShowGameUI();
        player()->PlaceAt(_playerStart);
        player()->EnableGravity();
        if (camera()) camera()->SetPreset(1);
    }
}

void DrawingManager::CompleteFriend() {
    DisableCanvas();
    auto* drawing = dynamic_cast<StickmanDrawing*>(currentDrawing.get());
    if (!drawing) return;
    SaveGameManager& save = SaveGameManager::instance();
    // Copied at the start because it is used at the very end, after the drawing may have been
    // saved and removed.
    const std::string name = drawing->sceneObject().name;
    if (intro) {
        if (_mainCamera) _mainCamera->SetEnabled(true);
        // Cleared so that naming a figure later does not open another friend canvas.
        _friendWanted = false;
        DrawingFriend* figure = evilFriend();
        // A friend that already has a body keeps it, and the new drawing is neither saved nor
        // worn. With no friend figure in the scene the drawing is still saved and the intro still
        // counts as complete.
        if (!figure || !figure->hasBody()) {
            save.SaveDrawing(drawing->GetDrawingData(), save.saveData.selectedFriend);
            save.saveData.introComplete = true;
            save.SaveGameData();
            if (figure) figure->WearBody(*drawing);
            drawing->Complete();
        }
        if (Screen()) Screen()->ShowGameUI();
    } else {
        drawing->SaveAndRemove(save.saveData.selectedFriend);
        if (Screen()) Screen()->ShowSketchbookAtTab(DrawingType::Friend, -1);
    }
    save.SetFriendName(name);
}

// Sorts finished drawings into figures, canvas tools and world drawings. Figures have their own
// handling, tools are saved and removed, and world drawings are completed in place and stay in the
// scene.
void DrawingManager::CompleteCurrentDrawing() {
    StopDrawingEffects();
    if (!currentDrawing) return;
    const DrawingType type = currentDrawing->drawingType;
    SaveGameManager& save = SaveGameManager::instance();
    if (type == DrawingType::Stickman) {
        CompleteStickman();
    } else if (type == DrawingType::Friend) {
        CompleteFriend();
    } else if (auto* canvas = dynamic_cast<CanvasDrawing*>(currentDrawing.get())) {
        canvas->SaveAndRemove(save.GetIndexOfSelected(type));
        DisableCanvas();
        // The tool just drawn becomes the selected one only if its pencil has been collected.
        if (PencilCollected(type)) {
            const ToolType tool = ToolOf(type);
            if (save.saveData.selectedTool != tool) save.saveData.selectedTool = tool;
            save.SaveGameData();
        }
        if (Screen()) Screen()->ShowSketchbookAtTab(type, -1);
    } else {
        if (Screen()) Screen()->ShowGameUI();
        currentDrawing->Complete();
    }
    // Cleared before the naming step below, which may create the next drawing and make it current.
    currentDrawing.reset();
    if (_nameFigureNext) {
        _nameFigureNext = false;
        HideDrawControls();
        if (UINameDropDown::instance) {
            UINameDropDown::instance->Show();
        } else {
            // With no naming control there is nothing to wait for, so the intro goes straight on
            // to the friend.
            IntroFigureNamed();
        }
    }
}

void DrawingManager::CancelCurrentDrawing(engine::SceneObject* /*sender*/) {
    StopDrawingEffects();
    if (!currentDrawing) return;
    const DrawingType type = currentDrawing->drawingType;
    // Both the type and the class have to match before the canvas is closed; any other drawing
    // returns to the game view.
    if (IsCanvasKind(type) && dynamic_cast<CanvasDrawing*>(currentDrawing.get())) {
        SaveGameManager::instance().CorrectSelected(type);
        DisableCanvas();
        if (Screen()) Screen()->ShowSketchbookAtTab(type, -1);
    } else if (Screen()) {
        Screen()->ShowGameUI();
    }
    // The drawing removes itself through its own virtual method; the reference is dropped only
    // after that.
    currentDrawing->Remove();
    currentDrawing.reset();
}

void DrawingManager::UndoCurrentDrawing() {
    if (!currentDrawing) return;
    // With two strokes the first undo gives LineRemoved and the controls stay; the second gives
    // FinalLineRemoved and they are hidden. A failed undo hides them too.
    if (currentDrawing->Undo() != UndoResult::LineRemoved) HideDrawControls();
}

// The choice is remembered even with no drawing open, and an open one takes it at once.
void DrawingManager::SetColor(const engine::Color& color) {
    selectedColor = color;
    if (currentDrawing) currentDrawing->SetColor(color);
}

void DrawingManager::SetThickness(float t) {
    selectedThickness = t;
    if (currentDrawing) currentDrawing->thickness = t;
}

float DrawingManager::thickness() const {
    // The open drawing's own width comes first, as it can differ from the last one selected.
    return currentDrawing ? currentDrawing->thickness : selectedThickness;
}

void DrawingManager::PlayLineEndSound() {
    if (!drawingNoise) return;
    // The running noise stops even when no end sound is set.
    drawingNoise->Stop();
    if (lineEndSound) drawingNoise->PlayOneShot(lineEndSound);
}

void DrawingManager::ShowDrawControls() {
    // The screen's own controls take precedence; the global instance is used only when the screen
    // or its controls are absent. HideDrawControls chooses in the same order, so both act on the
    // same controls as long as the screen does not change in between.
    if (Screen() && Screen()->drawControls) {
        Screen()->drawControls->Show();
    } else if (UIDrawControls::instance) {
        UIDrawControls::instance->Show();
    }
}

void DrawingManager::HideDrawControls() {
    if (Screen() && Screen()->drawControls) {
        Screen()->drawControls->Hide();
    } else if (UIDrawControls::instance) {
        UIDrawControls::instance->Hide();
    }
}

void DrawingManager::DescribeFields(engine::Fields<DrawingManager> f) {
    f.add("intro", &DrawingManager::intro).add("selectedThickness", &DrawingManager::selectedThickness);
    // The layer is described with the bounds 0 and 31.
    f.add("drawingLayer", &DrawingManager::drawingLayer, 0, 31);
    // The strings are the described names and differ from the members in their first letter, so
    // renaming a member does not change them.
    f.add("EggShakeSound", &DrawingManager::eggShakeSound)
        .add("EggHatchSound", &DrawingManager::eggHatchSound)
        .add("EggRotSound", &DrawingManager::eggRotSound);
    f.add("IceFreezeSound", &DrawingManager::iceFreezeSound);
}

}  // namespace game
