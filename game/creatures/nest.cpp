/*
 * Enters each nest in its world's registry on creation and takes it out on destruction, records a
 * claim together with the saved list of finished puzzles, and burns the nest up. Claiming a nest
 * and sitting in it are separate: the claim is a flag, while emptiness is read from the hatchable
 * reference.
 */
#include "game/creatures/nest.hpp"

#include <algorithm>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/creatures/hatchlings/feather.hpp"

namespace game {

void Nest::DescribeFields(engine::Fields<Nest> f) {
    f.add("feather", &Nest::feather)
        .add("extraFeathers", &Nest::extraFeathers)
        .add("dropOff", &Nest::dropOff)
        .add("midPoint", &Nest::midPoint)
        .add("limitBillboard", &Nest::limitBillboard)
        .add("hatchType", &Nest::hatchType)
        .add("occupied", &Nest::occupied)
        .add("puzzleKey", &Nest::puzzleKey);
}

void NestRegistry::Add(Nest& nest) { _nests.emplace_back(nest); }

void NestRegistry::Remove(const Nest& nest) {
    // Empty references are swept out in the same pass.
    std::erase_if(_nests, [&](const engine::Ref<Nest>& n) { return !n || n.get() == &nest; });
}

void Nest::OnCreate() {
    _animator = sceneObject().GetInChildren<engine::Animator>();
    world().system<NestRegistry>().Add(*this);
}

void Nest::OnDestroy() {
    if (auto* registry = world().findSystem<NestRegistry>()) registry->Remove(*this);
}

void Nest::SetOccupied() {
    occupied = true;
    // Without a key the claim is still made, but nothing is saved.
    if (puzzleKey.empty()) return;
    SaveGameManager& save = SaveGameManager::instance();
    auto& done = save.skarrowData.completedPuzzles;
    // The list is searched first, so claiming, freeing and claiming again adds the key and writes
    // the save once.
    if (std::find(done.begin(), done.end(), std::optional<std::string>(puzzleKey)) != done.end()) return;
    done.emplace_back(puzzleKey);
    save.SaveGameData();
}

void Nest::BurnUp() {
    if (!_animator) return;
    _animator->SetTrigger("Hatch");
    world().Destroy(&sceneObject(), kBurnTime);
}

engine::SceneObject* Nest::hatchedObject() const { return hatchable ? &hatchable->sceneObject() : nullptr; }

}  // namespace game
