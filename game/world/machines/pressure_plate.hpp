#pragma once
// PressurePlate: sinks a quarter unit while something heavy stands on it and calls a named entry
// point on a target, and rises again when it is left. What stood on it when it was made (its own
// surroundings) never counts; rain-soaked objects never press it.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "game/core/layer_constants.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class PressurePlate : public engine::Component {
public:
    static constexpr float kSinkDepth = 0.25f;
    static constexpr float kSenseHeight = 0.5f;  // the sensing box sits this far above the plate

    // Content: only the first call of each list is used.
    engine::EventList activateMethod;
    engine::EventList deactivateMethod;
    bool activated = false;
    int layerMask = ~LayerMaskConstants::Rainable;
    std::shared_ptr<const engine::AudioClip> downSound;
    std::shared_ptr<const engine::AudioClip> upSound;

    engine::Vector3 extents{0.0f};
    int initialResults = 0;

    void OnCreate() override;
    void OnFrame() override;

    engine::Routine Lower();
    engine::Routine Raise();
    // Calls the list's first entry point by name on its target's object; an unknown name is logged
    // and skipped.
    void FireMethod(const engine::EventList& event);
    // How many colliders of `layerMask` stand in the sensing box now.
    int CountPressing() const;

    static void DescribeFields(engine::Fields<PressurePlate> f);

private:
    float _startY = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
