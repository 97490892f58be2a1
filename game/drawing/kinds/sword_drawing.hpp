#pragma once
// SwordDrawing: a sword: gripped at its hilt, lighter and faster than the other tools.
#include "game/drawing/kinds/tool_drawing.hpp"

namespace game {

class SwordDrawing : public ToolDrawing {
public:
    SwordDrawing();

    void OnStart() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    float SetPower() override;
    float toolSpeed() override;
    bool IsMasterName(const std::string& name) const override;

protected:
    const char* SwingState() const override { return "attackright"; }
};

}  // namespace game
