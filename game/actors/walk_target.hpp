#pragma once
// WalkTarget: the marker shown where a tap sends the player. It only registers itself; the player
// shows, hides, moves and turns it.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class WalkTarget : public engine::Component {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<WalkTarget> f);

    static engine::Ref<WalkTarget> instance;

    std::shared_ptr<const engine::AudioClip> sound;  // played at a new tap

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

}  // namespace game
