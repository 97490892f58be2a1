#pragma once
// SpawnFromInk: an enemy that waits hidden in an ink puddle until a script raises it. The enemy
// performs its own spawn while the puddle shrinks away; the liquids then read their mask again, as
// the ink there is gone, and the enemy leaves the puddle to live at the scene's root.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Transform;
}

namespace game {

class Enemy;

class SpawnFromInk : public engine::Component {
public:
    static constexpr float kMaskReread = 0.1f;  // the liquids look at the mask this long after

    engine::Ref<Enemy> enemy;            // a child of the puddle or of the spawner until released
    engine::Ref<engine::Transform> ink;  // the puddle that shrinks to nothing
    float time = 2;                      // of the enemy's spawn and of the puddle's shrink
    bool disableEnemy = true;            // hidden until Spawn

    static void DescribeFields(engine::Fields<SpawnFromInk> f);
    static void RegisterEntryPoints(engine::EntryPoints<SpawnFromInk> e);

    void OnStart() override;
    // Wakes the enemy, lets it spawn and shrinks the puddle.
    void Spawn();

private:
    engine::Routine ShrinkInk();
};

}  // namespace game
