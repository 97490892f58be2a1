#pragma once
// SnakeHole: a hole with a snake in it. An egg dropped into its volume is swallowed under a short
// camera cinematic, and the hole's tint steps to its next colour. A crumbling rock over it switches
// the component off, and a switched-off hole takes no eggs.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class EggDrawing;

class SnakeHole : public engine::Component {
public:
    static constexpr float kEatDelay = 0.75f;
    static constexpr float kSwallowTime = 1.75f;
    static constexpr float kEatTime = 4;  // the cinematic's length, after which the tint steps

    static void DescribeFields(engine::Fields<SnakeHole> f);

    // --- content settings ----------------------------------------------------------------------
    std::vector<engine::Ref<engine::Renderer>> tintedRenderers;
    std::vector<engine::Color> colors;
    engine::Ref<engine::Transform> mouth;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    // Tints the renderers with the next colour, after the last one the first again.
    void ChangeColor();

    int colorIndex() const { return _colorIndex; }
    bool eatingEgg() const { return _eatingEgg; }
    float eatTimer() const { return _eatTimer; }
    EggDrawing* waitingEgg() const { return _egg.get(); }

private:
    engine::Routine StartCinematic();

    engine::Ref<EggDrawing> _egg;
    engine::Ref<engine::Animator> _animator;
    int _colorIndex = 0;
    bool _eatingEgg = false;
    float _eatTimer = 0;
};

}  // namespace game
