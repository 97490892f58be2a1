#pragma once
// Liquids: the scene's one liquids object, on the object whose children are the liquid patches. It
// answers the liquid questions of figures, creatures, drawings and the path finder by asking its
// patches in hierarchy order, skipping those off screen. For the first second after it becomes
// active it answers "no" to everything and touches nobody, so the patches can read their masks.
#include <map>
#include <memory>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/core/quality/quality_receivers.hpp"
#include "game/drawn_items/liquids/liquid_patch.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Shader;
}

namespace game {

class Liquids : public LiquidQueries, public QualityReceiver {
public:
    static engine::Ref<Liquids> instance;

    bool ready = false;

    void OnCreate() override;
    void OnDestroy() override;

    // When ready, every patch on screen acts on the creature; none stops the others.
    void CheckCollision(LiquidCreature& creature);
    // False before ready and while the figure's body is kinematic; otherwise every patch on screen
    // acts on the figure, and the answer is whether any of them touched it.
    bool CheckCollision(Stickman& stickums) override;
    bool IsWater(engine::Vector3 point, float tolerance) override;
    // The tolerance is not passed on: ice is ice.
    bool IsIce(engine::Vector3 point, float tolerance);
    bool IsInk(engine::Vector3 point, float tolerance);
    bool IsLava(engine::Vector3 point);
    // Ink within `radius` of the point. With `ignoreEnabled` patches off screen are skipped; without
    // it every patch is asked, on screen or not.
    bool IsInkRadius(engine::Vector3 point, float radius, float tolerance, bool ignoreEnabled);
    // Water at the point, or at one of the eight points `distance` away along x, z or both.
    bool IsAdjacentToWater(engine::Vector3 point, float distance) override;
    // Something changed what the mask shows: patches on screen (all of them when forced) read
    // their mask again after `delay` seconds.
    void RequestBoundsUpdate(float delay, bool forced) override;
    // Gives every patch the shader of its liquid at that quality.
    void SetGraphicsQuality(QualityLevel quality) override;

    const std::vector<engine::Ref<LiquidPatch>>& liquidPatches() const { return _liquidPatches; }

private:
    using ShaderTable = std::map<LiquidType, std::shared_ptr<engine::Shader>>;
    void CacheShaders();
    engine::Routine BecomeReady();
    // True at the first patch on screen that answers true.
    template <class Ask>
    bool AnyOnScreen(Ask ask) const;

    std::vector<engine::Ref<LiquidPatch>> _liquidPatches;
    ShaderTable _beautifulShaders, _normalShaders, _simpleShaders;
};

}  // namespace game
