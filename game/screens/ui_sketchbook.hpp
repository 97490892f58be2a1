#pragma once
// UISketchbook: what the drawing manager reads and sets of the sketchbook: the tab a finished
// drawing returns to, and whether the book is open.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class UISketchbook : public engine::Component {
public:
    static engine::Ref<UISketchbook> instance;

    DrawingType currentTab = DrawingType::Stickman;
    bool visible = false;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
