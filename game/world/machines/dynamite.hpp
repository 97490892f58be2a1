#pragma once
// Dynamite: a stick that is its own power box. Set off while powered, it cuts its own power (its
// wires cross), its fuse burns for 0.3 s, and then it blows: its rocks go, its collider goes off and
// its blast shows.
#include <vector>

#include "engine/object/event_list.hpp"
#include "game/drawn_items/power/wireable.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class Dynamite : public Wireable {
public:
    bool exploded = false;                                // the fuse is burning or burnt
    std::vector<engine::Ref<engine::SceneObject>> rocks;  // content: destroyed by the blast
    engine::Ref<engine::SceneObject> particles;           // content: shown at the blast
    bool explodeTrigger = false;                          // content flag
    engine::EventList callMethods;                        // run at the blast

    void OnFrame() override;
    // Lights the fuse when the stick is powered; true when it did.
    bool Explode();

    float fuse() const { return _explodeTimer; }

    static void DescribeFields(engine::Fields<Dynamite> f);

private:
    void Blast();

    float _explodeTimer = 0.3f;
};

}  // namespace game
