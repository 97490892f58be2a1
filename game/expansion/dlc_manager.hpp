#pragma once
// DLCManager: the expansion's running state. The first one created keeps itself for the whole run
// (a later copy removes itself) and recomputes `isDLC` from the active scene at creation and after
// every scene load. The libraries below the expansion ask it through ExpansionRun.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/core/expansion_run.hpp"
#include "game/records/drawing_data.hpp"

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

    bool isDLC = false;          // the expansion is being played
    bool preventDamage = false;  // a room change is under way: the player takes no damage

    void OnCreate() override;
    void OnDestroy() override;

    // Loads the core scene "DungeonCore" from the expansion's bundle as the single scene.
    std::shared_ptr<engine::AsyncOperation> EnterDungeon();

    // Recomputes `isDLC` from the active scene's name.
    void SetDLC();

    // The pencils of the current run, as the save manager answers them.
    std::vector<DrawingType> collectedPencils() const;
    bool isHardcore() const;

    // --- ExpansionRun -----------------------------------------------------------------------------
    bool expansionRunning() const override { return isDLC; }
    void SetExpansionSide(bool on) override { isDLC = on; }
    bool damagePrevented() const override { return preventDamage; }
    std::string currentRoom() const override { return _currentRoom; }
    // The expansion's rooms are not playable yet, so its continue is never taken over.
    bool ContinueAfterDeath() override { return false; }

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    bool _duplicate = false;
    std::string _currentRoom;
};

}  // namespace game
