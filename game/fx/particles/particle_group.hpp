#pragma once
// Starts every particle system among its object and children together.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleGroup : public engine::Component {
public:
    bool playTrigger = false;  // polled and cleared every frame: plays the group

    void OnStart() override;
    void OnFrame() override;
    void Play();

    static void RegisterEntryPoints(engine::EntryPoints<ParticleGroup> e) {
        e.add("Play", &ParticleGroup::Play);
    }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _parts;
};

}  // namespace game
