#pragma once
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/drawing_data.hpp"

namespace game {

// UISketchbook: the sketchbook's tab the drawing manager returns a finished drawing to.
class UISketchbook : public engine::Component {
public:
    static engine::Ref<UISketchbook> instance;

    DrawingType currentTab = DrawingType::Stickman;
    bool visible = false;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
