/*
 * Sets up the key tool: the constructor fixes its type and grip, the start its yellow colour, and
 * the factory makes another under its localized name.
 */
#include "game/drawing/kinds/key_drawing.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

KeyDrawing::KeyDrawing() {
    drawingType = DrawingType::Key;
    _toolType = ToolType::Key;
    // The grip is near the left edge, halfway up.
    _handleOrigin = {0.1f, 0.5f, 0};
}

void KeyDrawing::OnStart() {
    ToolDrawing::OnStart();
    _lineColor = OlvexColors::Yellow;
}

engine::Ref<Drawing> KeyDrawing::NewDrawingOfThisType() {
    engine::SceneObject& piece = world().CreateObject(engine::Localization::Of(world()).Get("Key"));
    return engine::Ref<Drawing>(piece.Add<KeyDrawing>());
}

bool KeyDrawing::IsMasterName(const std::string& name) const { return name == MasterName(ToolType::Key); }

}  // namespace game
