#pragma once
// Makes scenery between the camera and the figure translucent as it nears the camera's near plane
// (or the player's depth), so it never hides the action and is never cut by the near plane:
// minAlpha at nearDistance or nearer in depth, maxAlpha at farDistance or farther, linear between.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class AlphaClipsafe : public engine::Component {
public:
    bool basedOnPlayer = false;  // measure depth from the player instead of the near plane
    float farDistance = 75.0f;
    float nearDistance = 70.0f;
    int maxAlpha = 255;  // 0..255
    int minAlpha = 64;   // 0..255
    std::vector<engine::Ref<engine::Renderer>> ignoreRenderers;
    std::vector<engine::Ref<engine::Renderer>> disabledRenderers;  // off at start, faded all the same

    void OnStart() override;
    void OnFrame() override;

    float alpha() const { return _alpha; }
    int rendererCount() const { return static_cast<int>(_renderers.size()); }

private:
    bool ReferenceDepth(float& depth) const;
    void ApplyAlpha();

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    float _alpha = 1.0f;
    float _nearClipDistance = 0.0f;
    float _nearClipValue = 0.0f;
};

}  // namespace game
