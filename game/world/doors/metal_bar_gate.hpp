#pragma once
// MetalBarGate: bars that the content raises into the ceiling and lowers to the floor, with a looping
// sound while they move. Raising while lowering (or the other way) turns them where they are.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MetalBarGate : public engine::Component {
public:
    static constexpr float kSpeed = 5.0f;         // units per second
    static constexpr float kRaisedHeight = 0.0f;  // world height
    static constexpr float kLoweredHeight = -11.75f;

    std::shared_ptr<const engine::AudioClip> lower, raise;
    engine::Ref<engine::AudioSource> audioSource;  // made at creation when empty

    void OnCreate() override;
    void Raise();
    void Lower();

    static void RegisterEntryPoints(engine::EntryPoints<MetalBarGate> e) {
        e.add("Raise", &MetalBarGate::Raise);
        e.add("Lower", &MetalBarGate::Lower);
    }
    static void DescribeFields(engine::Fields<MetalBarGate> f);

private:
    void Start(std::shared_ptr<const engine::AudioClip> clip, float direction);
    engine::Routine Move(std::shared_ptr<const engine::AudioClip> clip, float direction);
};

}  // namespace game
