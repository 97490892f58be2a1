#pragma once
// PickaxeDrawing: a pickaxe: gripped low on its handle, swung as a chop.
#include "game/drawing/kinds/tool_drawing.hpp"

namespace game {

class PickaxeDrawing : public ToolDrawing {
public:
    PickaxeDrawing();

    void OnStart() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    bool IsMasterName(const std::string& name) const override;

protected:
    const char* SwingState() const override { return "chopright"; }
};

}  // namespace game
