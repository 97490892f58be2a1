#pragma once
// DrawingManager: the scene's owner of the drawing in progress. It opens the canvas for the figure,
// the friend and the tools, starts the world drawings from the pencils, completes, cancels and undoes
// the drawing in progress when the controls ask, and keeps the selected colour and thickness, the
// containers of the world drawings and the templates the drawn kinds use. When the scene starts it
// places the player, or opens the canvas when there is no figure to play with yet. The figures and
// the camera it drives answer through the interfaces of drawing_figures.hpp.
#include <memory>
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/drawing/drawing_figures.hpp"
#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class DrawCanvas;
class ITool;
class Drawing;
class StickmanDrawing;

class DrawingManager : public engine::Component {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<DrawingManager> f);

    static engine::Ref<DrawingManager> instance;

    bool intro = false;  // content: the intro scene
    engine::Ref<Drawing> currentDrawing;
    engine::Color selectedColor;
    float selectedThickness = 0.2f;
    int drawingLayer = 0;  // content: the layer of every canvas drawing's object

    // Templates the drawn kinds create, loaded at start from their resource paths (empty when missing).
    std::string wireSparksObject, iceSteamObject, iceCubeObject, rainParticlesObject, rainEffectObject,
        eggEffectObject, birdPrefab, fatBirdPrefab, blueDragonPrefab, redDragonPrefab;

    // Containers of the world drawings, made when created.
    engine::Ref<engine::SceneObject> drawings, leaves, wires, ice;
    // Content: the particles shown at the pen while each world kind is drawn.
    engine::Ref<engine::SceneObject> leafParticles, wireParticles, rainParticles, eggParticles, iceParticles;
    // The particles of the world drawing in progress; the drawing moves them to each new input point.
    engine::Ref<engine::SceneObject> drawParticles;
    // Plays while a stroke is drawn; the stroke-end sound plays once on it.
    engine::Ref<engine::AudioSource> drawingNoise;
    std::shared_ptr<const engine::AudioClip> lineEndSound;
    // Content: what a drawn egg plays as it shakes, hatches and rots.
    std::shared_ptr<const engine::AudioClip> eggShakeSound, eggHatchSound, eggRotSound;
    // Content: what a completed ice drawing plays once when it froze water.
    std::shared_ptr<const engine::AudioClip> iceFreezeSound;

    DrawingManager();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The scene's player figure, friend figure and camera; null while there is none.
    DrawingPlayer* player() const;
    DrawingFriend* evilFriend() const;
    DrawingCamera* camera() const;

    // --- canvas drawings ------------------------------------------------------------------------------
    void NewSketchbookDrawing(DrawingType type, int16_t index, bool backAvailable);
    void EditSketchbookDrawing(DrawingType type, int16_t index);
    // The intro asks for the figures that are not saved yet (both when it is played again): the
    // stickman, named once it is drawn, then the friend. Both drawn, the intro is complete.
    void StartIntro();
    void NewIntroStickman();
    // The naming of the intro's stickman is done: the friend is asked for next, unless the intro
    // found one saved and is not played again.
    void IntroFigureNamed();
    void NewEvilFriend();
    bool DrawingForNewPencil(DrawingType type);
    void DisableCanvas();

    // --- the saved drawings put onto the figures ---------------------------------------------------
    // The selected stickman onto the player, the friend onto its figure, and the selected tool into
    // the player's hand; each is rebuilt only when its saved drawing changed.
    void EquipSelections();
    bool LoadStickman();
    bool LoadEvilFriend();
    // The friend figure, once it offers itself as the DrawingFriend, asks for its body.
    void TrySetEvilFriend();
    bool EquipPickaxe(bool force);
    bool EquipSword(bool force);
    bool EquipKey(bool force);
    // The inventory bar's tool buttons: the tool in hand is put away, another one is equipped, and
    // a kind with nothing saved opens the canvas to draw one.
    void TogglePickaxe(engine::SceneObject* sender);
    void ToggleSword(engine::SceneObject* sender);
    void ToggleKey(engine::SceneObject* sender);

    // --- world pencils --------------------------------------------------------------------------------
    void StartLeaf(engine::SceneObject* sender);
    void StartWire(engine::SceneObject* sender);
    void StartRain(engine::SceneObject* sender);
    void StartEgg(engine::SceneObject* sender);
    void StartIce(engine::SceneObject* sender);
    // The leaf, wire, egg, ice and rain kinds feed the trees, carry power, hatch into nests, freeze
    // water and rain on the world, and live above this library: each is made by its registered name,
    // "LeafDrawing", "WireDrawing", "EggDrawing", "IceDrawing" and "RainDrawing"; empty (and logged)
    // when no such kind is registered.
    engine::Ref<Drawing> NewLeaf();
    engine::Ref<Drawing> NewWire();
    engine::Ref<Drawing> NewEgg();
    engine::Ref<Drawing> NewIce();

    // --- the drawing in progress ----------------------------------------------------------------------
    void CompleteCurrentDrawing();
    void CancelCurrentDrawing(engine::SceneObject* sender);
    void UndoCurrentDrawing();
    void SetColor(const engine::Color& color);
    void SetThickness(float t);
    float thickness() const;

    // Stroke end: stops the drawing noise and plays the stroke-end sound once on it.
    void PlayLineEndSound();
    // Stroke end and stroke start: the Done/Undo controls of the screen.
    void ShowDrawControls();
    void HideDrawControls();

    engine::Vector3 playerStart() const { return _playerStart; }

    static void RegisterEntryPoints(engine::EntryPoints<DrawingManager> e) {
        e.add("CompleteCurrentDrawing", &DrawingManager::CompleteCurrentDrawing);
        e.add("UndoCurrentDrawing", &DrawingManager::UndoCurrentDrawing);
        e.add("ShowDrawControls", &DrawingManager::ShowDrawControls);
        e.add("HideDrawControls", &DrawingManager::HideDrawControls);
        e.add("TogglePickaxe", &DrawingManager::TogglePickaxe);
        e.add("ToggleSword", &DrawingManager::ToggleSword);
        e.add("ToggleKey", &DrawingManager::ToggleKey);
    }

private:
    bool PlayerExists() const { return player() != nullptr; }
    bool PlayerHasStickman() const { return PlayerExists() && player()->wornBody() != nullptr; }
    void SetPlayerMovement(bool enabled);
    void EnableCanvas(bool disableMainCameraObject);
    // A new canvas drawing of `type` under the manager at the canvas, named after its kind.
    Drawing& CreateCanvasDrawing(DrawingType type);
    void StopDrawingEffects();
    bool CanStartWorldDrawing() const;
    void BeginWorldDrawing(DrawingType type, const engine::Ref<engine::SceneObject>& particles);
    // A world drawing of the kind registered as `kind`, named `name` under `parent` (the manager
    // when null); `pencil` names the pencil in the log line of a missing kind.
    engine::Ref<Drawing> NewWorldDrawingByName(const char* kind, const char* name,
                                               engine::SceneObject* parent, const char* pencil);
    void TakeReceivedDrawing(DrawingType type);
    void CompleteStickman();
    void CompleteIntroStickman(StickmanDrawing& drawing);
    void FinishIntro();
    void CompleteFriend();
    void LoadTemplates();
    engine::Routine WaitForScreen();
    engine::Routine StartNoise();
    void ShowCanvasUI(DrawingType type, bool backAvailable);
    engine::Routine ShowCanvasWhenScreenReady(DrawingType type, bool backAvailable);

    bool EquipTool(DrawingType kind, DateTime& last, bool force);
    void ToggleTool(DrawingType kind);
    // A new stickman drawing loaded from `data` without completing it.
    StickmanDrawing& NewStickmanFrom(const DrawingData& data);

    DateTime _lastStickman, _lastFriend, _lastPickaxe, _lastSword, _lastKey;
    engine::Ref<DrawCanvas> _canvas;
    engine::Ref<engine::Camera> _canvasCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _playerStart{0, 7, 0};
    bool _nameFigureNext = false;  // the intro's stickman is done and is named next
    bool _friendWanted = false;    // the intro asks for a friend after its stickman
};

}  // namespace game
