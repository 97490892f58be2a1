#pragma once
// DrillDestroyZone: a trigger volume round a wall the drill cart bores through. The cart slows while
// it drills; the wall breaks after `destroyTime`, or at once when the cart leaves the zone first.
// Breaking swaps the wall's children on and off (whole pieces go, broken pieces come).
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class Cutscene;
class DrillCart;

class DrillDestroyZone : public engine::Component {
public:
    engine::Ref<engine::SceneObject> wall;  // content: its children are swapped on breaking
    float destroyTime = 5;
    engine::Ref<Cutscene> playOnEnter;  // content: the cutscene of the mine's way out
    bool destroyDrill = false;          // the cart does not come out of this one
    std::vector<engine::Ref<engine::SceneObject>> particleContainers;
    std::shared_ptr<const engine::AudioClip> wallDestroySound;
    engine::EventList callMethods;
    bool secret = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Breaks the wall now.
    void DestroyWall();

    bool destroyingWall() const { return _destroying; }
    bool destroyed() const { return _destroyed; }

    static void DescribeFields(engine::Fields<DrillDestroyZone> f);

private:
    void PlayCutscene();

    engine::Ref<engine::AudioSource> _audioSource;
    bool _destroying = false;
    bool _destroyed = false;
    engine::Ref<DrillCart> _drill;
};

}  // namespace game
