#pragma once
// DestroyIfPencilCollected: removes its object as the room loads when the pencil `drawingType` is
// collected (or, with `ifNotCollected`, when it is not).
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class DestroyIfPencilCollected : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyIfPencilCollected> f) {
        f.add("drawingType", &DestroyIfPencilCollected::drawingType)
            .add("ifNotCollected", &DestroyIfPencilCollected::ifNotCollected);
    }

    DrawingType drawingType = DrawingType::Stickman;
    bool ifNotCollected = false;

    void OnStart() override;
};

}  // namespace game
