#pragma once
// A fog plane whose alpha follows a fraction of its starting alpha, set by the content.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class FogLevel1 : public engine::Component {
public:
    void OnCreate() override;
    // The fog's alpha becomes its starting alpha times `percent`.
    void ChangeAlpha(float percent);

    static void RegisterEntryPoints(engine::EntryPoints<FogLevel1> e) {
        e.add("ChangeAlpha", &FogLevel1::ChangeAlpha);
    }

private:
    float _startingAlpha = 1.0f;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace game
