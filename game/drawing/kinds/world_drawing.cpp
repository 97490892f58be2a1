#include "game/drawing/kinds/world_drawing.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
template <class T>
engine::Ref<Drawing> NewPiece(engine::World& world, const char* name) {
    return engine::Ref<Drawing>(world.CreateObject(name).Add<T>());
}
}  // namespace

engine::Ref<Drawing> LeafDrawing::NewDrawingOfThisType() { return NewPiece<LeafDrawing>(world(), "leaf"); }
engine::Ref<Drawing> WireDrawing::NewDrawingOfThisType() { return NewPiece<WireDrawing>(world(), "wire"); }
engine::Ref<Drawing> IceDrawing::NewDrawingOfThisType() { return NewPiece<IceDrawing>(world(), "ice"); }
engine::Ref<Drawing> EggDrawing::NewDrawingOfThisType() { return NewPiece<EggDrawing>(world(), "egg"); }
engine::Ref<Drawing> RainDrawing::NewDrawingOfThisType() { return NewPiece<RainDrawing>(world(), "rain"); }

}  // namespace game
