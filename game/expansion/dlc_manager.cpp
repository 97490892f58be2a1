/*
 * Runs the expansion from one kept object, with each change of room written as a routine that goes
 * on across scene loads. Every way into a room loads the core scene as the single scene, adds the
 * room beside it, and then restores the room's drawings and places the player. The save record
 * carries what the reload would lose, such as the drawings and the spawn point. The active scene's
 * name matters throughout: it decides `isDLC`, names the room whose drawings are recorded and
 * tells a continue what to reload.
 */
#include "game/expansion/dlc_manager.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/expansion/core_loader.hpp"
#include "game/expansion/door_trigger.hpp"
#include "game/expansion/expansion_bundles.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/presentation/transition_black.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/world/doors/door.hpp"
#include "game/world/trees/tree_behavior.hpp"

namespace game {

engine::Ref<DLCManager> DLCManager::instance;

namespace {

// The value is wrapped as an optional for the comparison, so a list entry that holds nothing never
// matches.
bool Contains(const StringList& list, const std::string& value) {
    return std::find(list.begin(), list.end(), std::optional<std::string>(value)) != list.end();
}

// The drawings of one container, in child order.
void DrawingsUnder(const engine::SceneObject* container, std::vector<Drawing*>& out) {
    if (!container) return;
    // Looks at direct children only; a drawing deeper in the hierarchy is not collected.
    for (engine::Transform* child : container->transform().children()) {
        if (auto* drawing = child->sceneObject().Get<Drawing>()) out.push_back(drawing);
    }
}

engine::Vector3 ToVector3(const Vector3Data& v) { return {v.x, v.y, v.z}; }
Vector3Data ToData(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

// The fade runs on the black screen itself: the screen goes with the core's reload, and its routine
// with it, where one run here would outlive it.
engine::RoutineHandle Fade(bool toBlack) {
    // With no black screen there is nothing to run the fade on, and the caller gets an empty
    // handle.
    TransitionBlack* black = TransitionBlack::instance.get();
    if (!black) return {};
    return black->StartRoutine(toBlack ? black->FadeToBlack() : black->FadeFromBlack());
}

}  // namespace

// A second copy marks itself and leaves before it registers anything. The mark is needed because
// its own OnDestroy follows, and that must not undo registrations which belong to the first copy.
void DLCManager::OnCreate() {
    if (instance && instance.get() != this) {
        _duplicate = true;
        world().Destroy(&sceneObject());
        return;
    }
    instance = this;
    world().scenes().KeepAcrossLoads(sceneObject());
    world().providers().Offer<ExpansionRun>(*this);
    world().scenes().AddSceneLoaded({this, &DLCManager::OnSceneLoaded});
    // Called directly so that the flag is right from creation on, without waiting for the next
    // scene load.
    SetDLC();
}

void DLCManager::OnDestroy() {
    if (_duplicate) return;
    world().scenes().RemoveSceneLoaded({this, &DLCManager::OnSceneLoaded});
    world().providers().Withdraw<ExpansionRun>(*this);
    // Cleared only while it still points here, so the reference of another manager is left alone.
    if (instance.get() == this) instance.reset();
}

void DLCManager::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) { SetDLC(); }

// --- state ------------------------------------------------------------------------------------------

void DLCManager::SetDLC() {
    // Entering and leaving are told by comparing the flag before and after. SetExpansionSide
    // writes the same flag, so a value set there counts as the "before" of the next scene load.
    const bool wasDLC = isDLC;
    const engine::Scene* scene = world().scenes().GetActiveScene();
    const std::string name = scene ? scene->name() : std::string();
    if (name.find("Room") != std::string::npos) SetCurrentRoom(name);
    // The core scene counts as inside, so its reload between two rooms is not taken for leaving:
    // the music controller and core loader stay and the play time mark does not move.
    // "DungeonCore" has no "Room" in it either, so the current room keeps its name meanwhile.
    isDLC = name == "DLCLoadingScreen" || name == kCoreScene || name.starts_with("Room");
    // Play time counts only inside the expansion, so the mark moves to now on every way in.
    if (isDLC && !wasDLC)
        SaveGameManager::instance().skarrowData.runStartedOrTimeLastCalculated = DateTime::UtcNow();
    // A trace for whoever follows the expansion's state, not a line the player must act on.
    engine::Log::Debug(std::string("isDLC = ") + (isDLC ? "True" : "False"));
    if (wasDLC && !isDLC) {
        if (CoreLoader::instance) world().Destroy(&CoreLoader::instance->sceneObject());
        if (MusicController::instance) world().Destroy(&MusicController::instance->sceneObject());
    }
}

void DLCManager::SetCurrentRoom(const std::string& room) {
    _currentRoom = room;
    // The routine reads `_currentRoom` when it sets the music, not when it starts. Two quick calls
    // therefore both end on the later room.
    if (isActiveAndEnabled()) StartRoutine(WaitSetMusic());
}

// `isDLC` chooses between the two records at the moment of the call. The list is returned by
// value, so a caller's copy does not follow later pickups.
std::vector<DrawingType> DLCManager::collectedPencils() const {
    const SaveGameManager& save = SaveGameManager::instance();
    return isDLC ? save.skarrowData.collectedPencils : save.saveData.collectedPencils;
}

std::vector<LevelID> DLCManager::collectedHeartCrystals() const {
    const SaveGameManager& save = SaveGameManager::instance();
    return isDLC ? save.skarrowData.collectedHeartCrystals : save.saveData.collectedHeartCrystals;
}

bool DLCManager::isHardcore() const { return SaveGameManager::instance().skarrowData.isHardCore; }

// --- loading ----------------------------------------------------------------------------------------

std::shared_ptr<engine::AsyncOperation> DLCManager::LoadFromBundle(const std::string& scene, bool additive) {
    // A Single load replaces everything that is loaded, which is how the old room goes away; an
    // Additive one puts the room beside the core.
    return ExpansionBundles::Of(world()).LoadSceneAsync(
        SkarrowBundle, scene, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

// Success is judged by the scene being present, not by the operation having ended. The bundle may
// have no error text, and then the line ends with the scene's name.
bool DLCManager::Loaded(const std::string& scene) {
    if (world().scenes().GetSceneByName(scene)) return true;
    std::string error = ExpansionBundles::Of(world()).BundleError(SkarrowBundle);
    engine::Log::Error("Could not load " + scene + (error.empty() ? std::string() : ": " + error));
    return false;
}

void DLCManager::MakeActive(const std::string& scene) {
    world().scenes().SetActiveScene(world().scenes().GetSceneByName(scene));
}

std::shared_ptr<engine::AsyncOperation> DLCManager::EnterDungeon() {
    SaveGameManager& save = SaveGameManager::instance();
    // The first room is listed here because only TransitionToNextRoom adds rooms otherwise, and
    // nobody arrives in the first one through it. The flag leaves the writing to the next room
    // change or continue.
    if (!Contains(save.skarrowData.roomsVisited, "Room0")) {
        save.skarrowData.roomsVisited.emplace_back(std::string("Room0"));
        save.DLCneedsToSave = true;
    }
    // A retry after a failed load replaces the entry that is waiting, so the room loads once.
    StopRoutine(_entering);
    _entering = {};
    auto operation = LoadFromBundle(kCoreScene, false);
    // Without an operation no routine starts, and the null goes back to the caller as the sign of
    // failure.
    if (operation) _entering = StartRoutine(LoadFirstRoomSetPlayer(operation));
    return operation;
}

engine::Routine DLCManager::LoadFirstRoomSetPlayer(std::shared_ptr<engine::AsyncOperation> operation) {
    SaveGameManager& save = SaveGameManager::instance();
    save.skarrowData.runStartedOrTimeLastCalculated = DateTime::UtcNow();
    // A record with no last room begins in Room0; one that says "Room5" resumes there.
    const std::string room =
        save.skarrowData.lastRoom.value_or("").empty() ? "Room0" : *save.skarrowData.lastRoom;
    SetCurrentRoom(room);
    co_await engine::Wait(operation);
    // The loading screen offers a retry when the core did not come; nothing more to do here.
    if (!Loaded(kCoreScene)) co_return;
    // Full alpha in zero time: the new core starts out black, and the room loads behind it until
    // the fade below.
    if (TransitionBlack::instance)
        TransitionBlack::instance->CrossFadeAlpha(1.0f, 0.0f);
    else
        engine::Log::Warning("TransitionBlack.instance is null");
    co_await engine::Wait(LoadFromBundle(room, true));
    if (!Loaded(room)) co_return;
    // The room has to be the active scene, not the core. TransitionToNextRoom files the drawings
    // under the active scene's name, and a continue reloads the scene of that name.
    MakeActive(room);
    while (!Player::instance) co_await engine::NextFrame();
    // The reference is used only up to the next wait, so it cannot outlive the player it was taken
    // from.
    Player& player = *Player::instance;
    // The record's spawn is where the player stood last; it is also where a continue comes back.
    lastSpawn = ToVector3(save.skarrowData.lastSpawn);
    player.transform().SetPosition(lastSpawn);
    // A recorded health of zero or less is ignored, and the player keeps the health it was created
    // with.
    if (save.skarrowData.lastHealth > 0) player.health = save.skarrowData.lastHealth;
    // Done before the fade, so the drawings are already in place when the picture clears.
    LoadRoomDrawings(room);
    co_await engine::Wait(Fade(false));
    ShowGameScreenAfterLoad();
    _entering = {};
}

// --- room changes -----------------------------------------------------------------------------------

void DLCManager::LoadNextRoom(const engine::Vector3& firstTarget, const std::string& roomName, int doorId) {
    SaveGameManager& save = SaveGameManager::instance();
    if (save.DLCneedsToSave) {
        save.DLCneedsToSave = false;
        save.SaveGameData();
    }
    StartRoutine(TransitionToNextRoom(firstTarget, roomName, doorId));
}

// A room change passes false and always carries the time over; a continue passes true and leaves a
// bar that is not cooling down alone. ShowGameScreenAfterLoad later starts the new bar from the
// time kept in the save manager.
void DLCManager::EndHeartCooldown(bool onlyWhenRunning) {
    UIHeartBar* bar = GameScreen::instance ? GameScreen::instance->heartBar.get() : nullptr;
    if (!bar) return;
    if (onlyWhenRunning && !bar->heartFillCooldown) return;
    bar->CarryCooldownOver();
}

// The target and the name are taken by value on purpose. LoadNextRoom is handed a reference to the
// door trigger's own `room`, and that trigger is gone after the core reload, while this routine
// still needs the name.
engine::Routine DLCManager::TransitionToNextRoom(engine::Vector3 firstTarget, std::string roomName,
                                                 int doorId) {
    SaveGameManager& save = SaveGameManager::instance();
    // 1-4: the player walks into the door, out of harm's way.
    preventDamage = true;
    if (Player* player = Player::instance.get()) {
        player->DisableMovement();
        player->WalkToPoint(firstTarget);
    }
    EndHeartCooldown(false);
    if (GameScreen::instance) GameScreen::instance->HideGameUI();
    while (Player::instance && Player::instance->movingTowardTarget) co_await engine::NextFrame();
    float oldHealth = 0;
    if (Player* player = Player::instance.get()) {
        player->StopMovement();
        // Health is held in the routine because the reload below brings a new player object.
        oldHealth = player->health;
    }
    // Waiting for full black hides the work below, from gathering the drawings to building the
    // next room.
    co_await engine::Wait(Fade(true));

    // 6: the room's drawings go into the record; a death later loses only what follows.
    const engine::Scene* leaving = world().scenes().GetActiveScene();
    // Copied as a string, since the scene itself does not survive the reload.
    const std::string leavingName = leaving ? leaving->name() : std::string();
    engine::Log::Info("Leaving " + leavingName);
    std::vector<Drawing*> drawings;
    // Everything must be gathered and recorded before the core is loaded again: that load is a
    // Single one and takes the old room and its drawings with it.
    for (LeafDrawing* leaf : world().FindObjectsOfType<LeafDrawing>()) drawings.push_back(leaf);
    if (DrawingManager* manager = DrawingManager::instance.get()) {
        DrawingsUnder(manager->wires.get(), drawings);
        DrawingsUnder(manager->ice.get(), drawings);
    }
    save.skarrowData.SaveRoomDrawings(leavingName, drawings);
    save.SaveGameData();

    // 7-9: a fresh core, the player parked above it while the next room loads.
    co_await engine::Wait(LoadFromBundle(kCoreScene, false));
    co_await engine::NextFrame();
    bool wasKinematic = false;
    // The player is looked up again after each wait, because the one seen before the reload no
    // longer exists.
    if (Player* player = Player::instance.get()) {
        player->DisableMovement();
        player->transform().SetPosition(kParking);
        if (player->rigidbody) {
            // At a height of 120 there is no floor yet, so the body is made kinematic to keep
            // gravity from pulling it down. Its former setting is remembered and put back on
            // arrival.
            wasKinematic = player->rigidbody->isKinematic();
            player->rigidbody->SetKinematic(true);
        }
        player->health = oldHealth;
    }
    SetCurrentRoom(roomName);
    co_await engine::Wait(LoadFromBundle(roomName, true));
    co_await engine::NextFrame();

    // 10-13: the arrival door.
    MakeActive(roomName);
    engine::Ref<DoorTrigger> door;
    // The old room is already unloaded, so its doors cannot match by number. If two doors share
    // the number, the first one found is kept.
    for (DoorTrigger* candidate : world().FindObjectsOfType<DoorTrigger>())
        if (candidate->ID == doorId && !door) door = candidate;
    if (!door)
        engine::Log::Error(roomName + " has no door " + std::to_string(doorId) +
                           "; the player starts at its spawn");
    // The player is about to be placed on this door. With its volume on, the arrival would count
    // as a crossing and start another room change, so it stays off until the walk inside is over.
    if (door && door->trigger)
        door->trigger->SetEnabled(false);
    else if (door)
        engine::Log::Warning(
            "Target door trigger is missing its trigger. This should only happen in the final room.");
    co_await engine::NextFrame();
    LoadRoomDrawings(roomName);
    co_await engine::NextFrame();
    if (door && door->connectedDoor) door->connectedDoor->Open();
    co_await engine::NextFrame();
    const bool finalRoom = roomName == kFinalRoom;
    if (Player* player = Player::instance.get()) {
        if (player->rigidbody) player->rigidbody->SetKinematic(wasKinematic);
        // Without its door the room's own spawn is where the player begins.
        player->transform().SetPosition(door ? door->transform().position()
                                             : ToVector3(save.skarrowData.lastSpawn));
        // The final room writes no spawn, health or last room, so the record still points to the
        // room before it. OnContinueAfterDeath matches this by reloading Room22 in place of
        // Room23.
        if (!finalRoom && door && door->walkTo) {
            const engine::Vector3 inside = door->walkTo->position();
            player->WalkToPoint(inside);
            // SetLastSpawn takes its height from the player, so this must come after the player
            // was moved to the door. Earlier, the parking height of 120 would be saved.
            SetLastSpawn(inside);
        }
        if (!finalRoom) {
            save.skarrowData.lastHealth = player->health;
            save.skarrowData.lastRoom = roomName;
        }
    }

    // 16-17: the map, the record, the light.
    if (!Contains(save.skarrowData.roomsVisited, roomName)) {
        save.skarrowData.roomsVisited.emplace_back(roomName);
        // The new room is already counted here. With 21 rooms listed, the next new one makes 22,
        // which is above 21 and earns the achievement; going back to a known room never reaches
        // this test.
        if (save.skarrowData.roomsVisited.size() > kAllMapRooms)
            save.EarnAchievement(GameAchievement::SkarrowAllMap, true);
    }
    save.SaveGameData();
    // Not waited for: the picture clears while the player is still walking in.
    Fade(false);
    if (MainCamera::instance) MainCamera::instance->transitionMode = CameraTransitionType::Instant;
    while (Player::instance && Player::instance->movingTowardTarget) co_await engine::NextFrame();

    // 19: the player is free again.
    if (MainCamera::instance) MainCamera::instance->transitionMode = CameraTransitionType::Decelerating;
    if (door && door->trigger) door->trigger->SetEnabled(true);
    if (door && door->connectedDoor) door->connectedDoor->Close();
    ShowGameScreenAfterLoad();
    if (Player* player = Player::instance.get()) player->EnableMovement();
    preventDamage = false;
}

void DLCManager::SetLastSpawn(const engine::Vector3& position) {
    // For example, a point at (4, 1, 9) with the player at height 2 is stored as (4, 2, 9). The
    // point's own height counts only when there is no player.
    const float height = Player::instance ? Player::instance->transform().position().y : position.y;
    lastSpawn = engine::Vector3(position.x, height, position.z);
    SaveGameManager& save = SaveGameManager::instance();
    save.skarrowData.lastSpawn = ToData(lastSpawn);
    save.DLCneedsToSave = true;
}

void DLCManager::LoadRoomDrawings(const std::string& activeRoom) {
    const std::vector<TreeBehavior*> trees = world().FindObjectsOfType<TreeBehavior>();
    const RoomDrawings& rooms = SaveGameManager::instance().skarrowData.roomDrawings;
    const auto* entry = rooms.TryGet(activeRoom);
    // Two cases end here: the room has no entry, or its entry holds no list. A room entered for
    // the first time is normal, so nothing is logged.
    if (!entry || !*entry) return;
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager) {
        engine::Log::Error("No drawing manager to restore the drawings of " + activeRoom);
        return;
    }
    // A copy: restoring a drawing may write the record.
    const std::vector<DrawingData> saved = **entry;
    for (const DrawingData& data : saved) {
        switch (data.type) {
            case DrawingType::Leaf: {
                engine::Ref<Drawing> drawing = manager->NewLeaf();
                if (!drawing) break;
                drawing->LoadDrawing(data, true);
                // The extents come before the search for a tree, which measures from the drawing's
                // `center`.
                drawing->FindExtents();
                TreeBehavior* nearest = nullptr;
                float best = std::numeric_limits<float>::max();
                for (TreeBehavior* tree : trees) {
                    const engine::Vector3 d = tree->transform().position() - drawing->center;
                    // Squared distance gives the same order without a root: an offset of (3, 0, 4)
                    // gives 25 and beats (0, 0, 6) with 36. On a tie the earlier tree stays.
                    const float distance = glm::dot(d, d);
                    if (distance < best) best = distance, nearest = tree;
                }
                auto* leaf = dynamic_cast<LeafDrawing*>(drawing.get());
                // In a room without trees the leaf is still completed, only with no tree assigned.
                if (nearest && leaf)
                    leaf->CompleteAndAssignTree(*nearest);
                else
                    drawing->Complete();
                break;
            }
            case DrawingType::Wire:
                if (engine::Ref<Drawing> drawing = manager->NewWire()) drawing->LoadDrawing(data, false);
                break;
            case DrawingType::Ice:
                if (engine::Ref<Drawing> drawing = manager->NewIce()) drawing->LoadDrawing(data, false);
                break;
            default:
                break;  // eggs and the rest stay with the room's own content
        }
    }
    // No restored drawing may remain as the one in progress.
    manager->currentDrawing.reset();
}

// --- continue ---------------------------------------------------------------------------------------

bool DLCManager::ContinueAfterDeath() {
    StartRoutine(OnContinueAfterDeath());
    // True means that the continue has started; the player returns only some frames later, at the
    // end of the routine.
    return true;
}

engine::Routine DLCManager::OnContinueAfterDeath() {
    SaveGameManager& save = SaveGameManager::instance();
    std::string roomName = "Room0";
    // A hardcore run keeps Room0 as its target and skips both the save and the heart cooldown.
    if (isHardcore()) {
        // The death already replaced the record by a fresh hardcore one: the run starts over.
        lastSpawn = kHardcoreRespawn;
    } else {
        if (save.DLCneedsToSave) {
            save.DLCneedsToSave = false;
            save.SaveGameData();
        }
        EndHeartCooldown(true);
        // The name is read before the reload, which makes the old room go away. If the core is
        // active there is no room to go back to, so the routine stops before it loads anything.
        const engine::Scene* active = world().scenes().GetActiveScene();
        roomName = active ? active->name() : std::string();
        if (roomName == kCoreScene) {
            engine::Log::Error("DungeonCore is the Active Scene and never should be");
            co_return;
        }
        if (roomName == kFinalRoom) roomName = "Room22";
    }
    engine::Log::Info("Reloading " + roomName);
    co_await engine::Wait(LoadFromBundle(kCoreScene, false));
    co_await engine::NextFrame();
    SetCurrentRoom(roomName);
    co_await engine::Wait(LoadFromBundle(roomName, true));
    co_await engine::NextFrame();
    // Brings back what the record holds. This routine does not record the room first, so drawings
    // made since the last time it was left are not restored.
    LoadRoomDrawings(roomName);
    co_await engine::NextFrame();
    ShowGameScreenAfterLoad();
    Fade(false);
    // A spawn of exactly (0, 0, 0) is read as "none set" and becomes (0, 3, 0); any other value is
    // used as it is.
    if (Player* player = Player::instance.get())
        player->Respawn(lastSpawn == engine::Vector3(0.0f) ? kDefaultRespawn : lastSpawn);
    // Without this the core would stay active, and the next continue would end at the check above.
    MakeActive(roomName);
}

// --- interface and music ----------------------------------------------------------------------------

void DLCManager::ShowGameScreenAfterLoad() {
    // During a cutscene the interface stays as it is, and the cooldown is not started either.
    if (MainCamera::instance && MainCamera::instance->inCutscene) return;
    GameScreen* screen = GameScreen::instance.get();
    if (!screen) return;
    // A cooldown that is already running is left alone, so a second call does not start it over.
    if (UIHeartBar* bar = screen->heartBar.get(); bar && !bar->heartFillCooldown) {
        if (bar->fillHeartsFG) bar->fillHeartsFG->sceneObject().SetActive(true);
        // Run here, so a room change does not cut it short, but ended with the bar it shows on.
        bar->StartCooldown(*this, SaveGameManager::instance().heartFillTimeProgress);
    }
    screen->EnableUI();
    screen->ShowGameUI();
}

engine::Routine DLCManager::WaitSetMusic() {
    while (!MusicController::instance) co_await engine::Seconds(1.0f);
    SetMusic();
}

const std::vector<MusicQueue>& DLCManager::Layers() {
    // SetMusic touches only the layers listed here, so a layer used in RoomLayers must also stand
    // in this list or it would never be queued or dequeued. No room asks for Boss, so setting a
    // room's music always dequeues it.
    static const std::vector<MusicQueue> layers{
        MusicQueue::Special1, MusicQueue::Boss,     MusicQueue::DLCHorrorPad, MusicQueue::DLCTechnoBass,
        MusicQueue::DLCXylo,  MusicQueue::DLCOrgan, MusicQueue::DLCLowStrings};
    return layers;
}

std::vector<MusicQueue> DLCManager::RoomLayers(const std::string& room) {
    using M = MusicQueue;
    if (room == "Room0") return {M::DLCHorrorPad, M::DLCXylo};
    if (room == "Room2") return {M::DLCHorrorPad, M::DLCXylo, M::DLCLowStrings};
    if (room == "Room3") return {M::DLCHorrorPad, M::DLCOrgan, M::DLCLowStrings};
    if (room == "Room4") return {M::DLCXylo, M::DLCLowStrings};
    if (room == "Room5" || room == "Room12") return {M::DLCXylo};
    if (room == "Room7") return {M::DLCHorrorPad};
    if (room == "Room8" || room == "Room17") return {M::DLCTechnoBass, M::DLCXylo};
    if (room == kFinalRoom) return {M::Special1};
    // Every room not named above gets this mix, Room1 for example.
    return {M::DLCXylo, M::DLCOrgan, M::DLCLowStrings};
}

void DLCManager::SetMusic() {
    MusicController* music = MusicController::instance.get();
    if (!music) return;
    const std::vector<MusicQueue> queued = RoomLayers(_currentRoom);
    // Dequeues first, then queues. Going from Room0 to Room7, DLCXylo is dequeued and
    // DLCHorrorPad, which both rooms use, is queued again without having been dequeued.
    for (MusicQueue layer : Layers())
        if (std::find(queued.begin(), queued.end(), layer) == queued.end()) music->DequeueMusic(layer);
    for (MusicQueue layer : Layers())
        if (std::find(queued.begin(), queued.end(), layer) != queued.end()) music->QueueMusic(layer);
}

void DLCManager::DescribeFields(engine::Fields<DLCManager> f) { f.add("isDLC", &DLCManager::isDLC); }

}  // namespace game
