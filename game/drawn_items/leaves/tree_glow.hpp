#pragma once
// TreeGlow: the light of a tree whose leaves have grown. It eases up to the size its tree asks for,
// then asks the liquids to read their mask again, so the ink under its light no longer counts. A glow
// carried about leaves still copies of itself behind wherever it passes over ink.
#include <optional>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class TreeGlow : public engine::Component {
public:
    static constexpr float kSecondsPerUnit = 0.25f;  // growth time per unit of scale gained
    static constexpr float kInkTolerance = 0.7f;

    static void DescribeFields(engine::Fields<TreeGlow> f);

    std::optional<engine::Vector3> targetScale;  // a growth is pending
    float growCounter = 0;
    float growTime = 0;
    bool removeInkWhileMoving = false;
    bool forceCacheUpdate = false;
    float scaleMod = 1;
    engine::Vector3 _originalScale{1.0f};
    engine::Vector3 _lastPos{0.0f};
    float _moveDelta = 5.25f;

    float glow() const { return _glow; }

    void OnCreate() override;
    void OnFrame() override;
    // Grows to (scale, scale, 1) x scaleMod, a quarter second per unit gained, then asks for a re-read.
    void Grow(float scale);

private:
    float _glow = 0;
    engine::Ref<engine::Collider> _collider;

    void GrowStep();
    void LeaveCopyOverInk();
};

}  // namespace game
