/*
 * Raises an enemy out of a puddle: Spawn switches it on, starts its own spawning and shrinks the
 * ink, both given the same time. When the shrinking is over, ShrinkInk asks for a liquid bounds
 * update and detaches the enemy from its parent.
 */
#include "game/creatures/ink/spawn_from_ink.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/creatures/enemies/enemy.hpp"

namespace game {

void SpawnFromInk::DescribeFields(engine::Fields<SpawnFromInk> f) {
    f.add("enemy", &SpawnFromInk::enemy)
        .add("ink", &SpawnFromInk::ink)
        .add("time", &SpawnFromInk::time, 0.0f, 3600.0f)
        .add("disableEnemy", &SpawnFromInk::disableEnemy);
}

void SpawnFromInk::RegisterEntryPoints(engine::EntryPoints<SpawnFromInk> e) {
    e.add("Spawn", &SpawnFromInk::Spawn);
}

void SpawnFromInk::OnStart() {
    if (disableEnemy && enemy) enemy->sceneObject().SetActive(false);
}

void SpawnFromInk::Spawn() {
    if (!enemy) {
        engine::Log::Warning("SpawnFromInk on " + sceneObject().name + " has no enemy to raise");
        return;
    }
    enemy->sceneObject().SetActive(true);
    enemy->Spawn(time);
    StartRoutine(ShrinkInk());
}

// The field named time hides the time() call used by other creatures here, so the clock is reached
// through world().
engine::Routine SpawnFromInk::ShrinkInk() {
    const engine::Vector3 full = ink ? ink->localScale() : engine::Vector3(0.0f);
    // The blend comes before the step, so the puddle keeps its last, nearly-zero scale.
    for (float t = 0; t < time; t += this->world().time().deltaTime()) {
        // With time = 2, t = 0.5 gives 75% of the full scale. A time of 0 never enters the loop,
        // so nothing is divided by it.
        if (ink) ink->SetLocalScale(full * (1 - t / time));
        co_await engine::NextFrame();
    }
    if (auto* liquids = engine::Ask<LiquidQueries>()) liquids->RequestBoundsUpdate(kMaskReread, false);
    // Checked again because the enemy may have gone while the routine waited.
    if (enemy) enemy->transform().SetParent(nullptr);
}

}  // namespace game
