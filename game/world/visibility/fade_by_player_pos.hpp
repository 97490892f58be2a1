#pragma once
// Fades scenery by how far the player is in front of or behind it in depth: fully opaque at
// minOpaqueDistance, down to minAlpha as the player comes level with it. Materials move toward
// the aimed alpha at one unit per second of game time, and are left alone once they are there.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class FadeByPlayerPos : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> disabledRenderers;  // off at start, faded all the same
    float minAlpha = 0.33f;
    float maxAlpha = 1.0f;
    float minOpaqueDistance = 40.0f;
    float centerOffset = 0.0f;             // added to the object's depth to give the fade's centre
    bool ignoreNegativeDelta = false;      // a player behind the centre counts as at minOpaqueDistance
    std::string requiredPuzzleCompletion;  // in the expansion, works only once this puzzle is done

    void OnStart() override;
    void OnLateFrame() override;
    void Enable() { SetEnabled(true); }

    float targetAlpha() const { return _targetAlpha; }

    static void RegisterEntryPoints(engine::EntryPoints<FadeByPlayerPos> e) {
        e.add("Enable", &FadeByPlayerPos::Enable);
    }

private:
    bool Settled() const;
    void StepMaterials(float step);

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    float _lastAlpha = -1.0f;
    float _targetAlpha = 1.0f;
};

}  // namespace game
