/*
 * Holds a single surviving loader in the static instance and has it load the core scene when that
 * is not there yet.
 */
#include "game/expansion/core_loader.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/expansion/expansion_bundles.hpp"

namespace game {

engine::Ref<CoreLoader> CoreLoader::instance;

void CoreLoader::OnCreate() {
    if (instance && instance.get() != this) {
        // Marks this object before it goes, so that its OnDestroy leaves the surviving loader's
        // instance alone.
        _duplicate = true;
        world().Destroy(&sceneObject());
        return;
    }
    instance = this;
    world().scenes().KeepAcrossLoads(sceneObject());
    // A start from the core scene itself finds it present and loads nothing; otherwise the
    // additive load leaves the current room in place.
    if (!world().scenes().GetSceneByName(kCoreScene)) StartRoutine(LoadCore());
}

void CoreLoader::OnDestroy() {
    if (!_duplicate && instance.get() == this) instance.reset();
}

engine::Routine CoreLoader::LoadCore() {
    auto op = ExpansionBundles::Of(world()).LoadSceneAsync(DLCManager::SkarrowBundle, kCoreScene,
                                                           engine::LoadSceneMode::Additive);
    co_await engine::Wait(op);
}

}  // namespace game
