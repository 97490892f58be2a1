#pragma once
// ThicknessButtonPanel: the row of thickness buttons; marks the chosen one and tints them all.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class ThicknessButton;

class ThicknessButtonPanel : public engine::Component {
public:
    std::vector<engine::Ref<ThicknessButton>> thicknessButton;

    void OnEnable() override;
    void RefreshSelected();
    void SetColor(const engine::Color& color);

private:
    bool _enabledOnce = false;
};

}  // namespace game
