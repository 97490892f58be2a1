#include "game/expansion/dlc_manager.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/expansion/expansion_bundles.hpp"

namespace game {

engine::Ref<DLCManager> DLCManager::instance;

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
    SetDLC();
}

void DLCManager::OnDestroy() {
    if (_duplicate) return;
    world().scenes().RemoveSceneLoaded({this, &DLCManager::OnSceneLoaded});
    world().providers().Withdraw<ExpansionRun>(*this);
    if (instance.get() == this) instance.reset();
}

void DLCManager::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) { SetDLC(); }

std::shared_ptr<engine::AsyncOperation> DLCManager::EnterDungeon() {
    return ExpansionBundles::Of(world()).LoadSceneAsync(SkarrowBundle, "DungeonCore",
                                                        engine::LoadSceneMode::Single);
}

void DLCManager::SetDLC() {
    const engine::Scene* scene = world().scenes().GetActiveScene();
    const std::string name = scene ? scene->name() : std::string();
    if (name.find("Room") != std::string::npos) _currentRoom = name;
    isDLC = name == "DLCLoadingScreen" || name == "DungeonCore" || name.starts_with("Room");
    // A trace for whoever follows the expansion's state, not a line the player must act on.
    engine::Log::Debug(std::string("isDLC = ") + (isDLC ? "True" : "False"));
}

std::vector<DrawingType> DLCManager::collectedPencils() const {
    return SaveGameManager::instance().collectedPencils();
}

bool DLCManager::isHardcore() const { return SaveGameManager::instance().skarrowData.isHardCore; }

void DLCManager::DescribeFields(engine::Fields<DLCManager> f) { f.add("isDLC", &DLCManager::isDLC); }

}  // namespace game
