/*
 * Sets up the pickaxe tool: its type and grip, its brown line colour, the factory for another one
 * and the names that make it a master tool.
 */
#include "game/drawing/kinds/pickaxe_drawing.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

PickaxeDrawing::PickaxeDrawing() {
    drawingType = DrawingType::Pickaxe;
    _toolType = ToolType::Pickaxe;
    _handleOrigin = {0.5f, 0.2f, 0};
}

void PickaxeDrawing::OnStart() {
    ToolDrawing::OnStart();
    _lineColor = OlvexColors::Brown;
}

engine::Ref<Drawing> PickaxeDrawing::NewDrawingOfThisType() {
    engine::SceneObject& piece = world().CreateObject(engine::Localization::Of(world()).Get("Pickaxe"));
    return engine::Ref<Drawing>(piece.Add<PickaxeDrawing>());
}

// Two fixed names count here, instead of the one MasterName would build.
bool PickaxeDrawing::IsMasterName(const std::string& name) const {
    return name == "Master Axe" || name == "Master Pick";
}

}  // namespace game
