#pragma once
// Cloud: a dark cloud over an evil land. The level's script fades it as the land recovers; it eases
// toward the asked fade, so the sky clears softly rather than in one step.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class Cloud : public engine::Component {
public:
    static void DescribeFields(engine::Fields<Cloud> f);

    float fadeSpeed = 0.5f;  // fade gained per second toward the target

    // 0 keeps the full cloud, 1 fades it away.
    void SetFadeProgress(float p);

    float fadeTarget() const { return _fadeTarget; }
    float fade() const { return _fade; }

    void OnStart() override;
    void OnFrame() override;

private:
    void ApplyFade();

    float _fadeTarget = 0;
    float _fade = 0;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<float> _alphas;  // each renderer's own opacity at full cloud
};

}  // namespace game
