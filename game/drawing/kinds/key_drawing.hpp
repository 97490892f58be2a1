#pragma once
// KeyDrawing: a key: gripped at its bow; it has no swing of its own.
#include "game/drawing/kinds/tool_drawing.hpp"

namespace game {

class KeyDrawing : public ToolDrawing {
public:
    KeyDrawing();

    void OnStart() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    bool IsMasterName(const std::string& name) const override;
};

}  // namespace game
