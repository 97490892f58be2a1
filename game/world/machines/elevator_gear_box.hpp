#pragma once
// ElevatorGearBox: powers its elevator while every wired power box carries power (no boxes: always),
// turning its gears and humming once power comes. `fakePowered` only makes it look powered, until
// the mine's control panel is crushed.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Elevator;
class Message;
class Wireable;

class ElevatorGearBox : public engine::Component {
public:
    static constexpr float kHumDelay = 1;  // seconds from the power-on clip to the hum

    std::vector<engine::Ref<Wireable>> powerBoxes;
    engine::Ref<Elevator> elevator;
    std::shared_ptr<const engine::AudioClip> powerOnClip;
    bool fakePowered = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnControlPanelMessage(const Message& message);

    static void DescribeFields(engine::Fields<ElevatorGearBox> f);

private:
    bool AllBoxesPowered() const;

    bool _lastPowered = false;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _subscribed = false;
};

}  // namespace game
