#pragma once
// DLCManager: runs the expansion. The first one created keeps itself for the whole run (a later copy
// removes itself) and recomputes `isDLC` from the active scene at creation and after every scene
// load. It enters the first room, moves the player from room to room through the door triggers with
// the drawings made in each room, brings the player back after a death and picks each room's music.
// Its routines run on this kept object, so they outlive the core scene's reload under them. The
// libraries below the expansion ask it through ExpansionRun.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/core/expansion_run.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class AsyncOperation;
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace game {

class DLCManager : public engine::Component, public ExpansionRun {
public:
    static void DescribeFields(engine::Fields<DLCManager> f);
    static engine::Ref<DLCManager> instance;
    static constexpr const char* SkarrowBundle = "skarrow-bundle";
    static constexpr const char* kCoreScene = "DungeonCore";
    static constexpr const char* kFinalRoom = "Room23";
    // Where the player waits, out of sight, while the next room loads under it.
    static constexpr engine::Vector3 kParking{0.0f, 120.0f, 0.0f};
    // A continue with no spawn point set, and a hardcore run's fresh start.
    static constexpr engine::Vector3 kDefaultRespawn{0.0f, 3.0f, 0.0f};
    static constexpr engine::Vector3 kHardcoreRespawn{0.0f, 30.0f, 0.0f};
    // Distinct rooms beyond which entering a new one earns the map achievement.
    static constexpr size_t kAllMapRooms = 21;

    bool isDLC = false;               // the expansion is being played
    bool preventDamage = false;       // a room change is under way: the player takes no damage
    engine::Vector3 lastSpawn{0.0f};  // where a continue after death puts the player

    void OnCreate() override;
    void OnDestroy() override;

    // Loads the core scene from the expansion's bundle as the single scene and then the first room
    // beside it; the operation is the core's load (null when the bundle refused it).
    std::shared_ptr<engine::AsyncOperation> EnterDungeon();
    // A door trigger was crossed: saves what waits to be saved and moves to `roomName`, arriving at
    // its door `doorId`.
    void LoadNextRoom(const engine::Vector3& firstTarget, const std::string& roomName, int doorId);
    // The continue point: the x and z given at the player's current height; saved with the next room
    // change or continue.
    void SetLastSpawn(const engine::Vector3& position);
    // Puts the drawings saved for `activeRoom` back into the world.
    void LoadRoomDrawings(const std::string& activeRoom);
    // Brings the game interface and the heart bar's cooldown back after a load.
    void ShowGameScreenAfterLoad();
    // Queues the current room's music layers and dequeues the others.
    void SetMusic();
    // The layers the room plays, in the order of kLayers.
    static std::vector<MusicQueue> RoomLayers(const std::string& room);
    static const std::vector<MusicQueue>& Layers();

    // Recomputes `isDLC` from the active scene's name; leaving the expansion removes the core
    // loader and the music controller.
    void SetDLC();
    void SetCurrentRoom(const std::string& room);

    // The pencils and heart crystals of the run being played.
    std::vector<DrawingType> collectedPencils() const;
    std::vector<LevelID> collectedHeartCrystals() const;
    bool isHardcore() const;

    // The death menu's continue (also reachable by name from content).
    engine::Routine OnContinueAfterDeath();
    engine::Routine TransitionToNextRoom(engine::Vector3 firstTarget, std::string roomName, int doorId);
    engine::Routine LoadFirstRoomSetPlayer(std::shared_ptr<engine::AsyncOperation> operation);

    // --- ExpansionRun -----------------------------------------------------------------------------
    bool expansionRunning() const override { return isDLC; }
    void SetExpansionSide(bool on) override { isDLC = on; }
    bool damagePrevented() const override { return preventDamage; }
    std::string currentRoom() const override { return _currentRoom; }
    bool ContinueAfterDeath() override;
    void SetRoomMusic() override { SetMusic(); }

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine WaitSetMusic();
    std::shared_ptr<engine::AsyncOperation> LoadFromBundle(const std::string& scene, bool additive);
    // Whether `scene` is loaded after its load operation ended; an error line when not.
    bool Loaded(const std::string& scene);
    void MakeActive(const std::string& scene);
    // The heart bar's cooldown time goes to the save manager and the cooldown stops.
    void EndHeartCooldown(bool onlyWhenRunning);

    bool _duplicate = false;
    std::string _currentRoom;
    engine::RoutineHandle _entering;
};

}  // namespace game
