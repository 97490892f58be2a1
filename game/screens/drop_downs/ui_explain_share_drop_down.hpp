#pragma once
// UIExplainShareDropDown: the notice that explains sharing. It shows which drawing may be shared and,
// once slid away, opens the sketchbook at that drawing's kind and page instead of returning to play.
#include "game/records/drawing_data.hpp"
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace game {

class UIExplainShareDropDown : public UIDropDown {
public:
    static constexpr int kEntriesPerPage = 8;

    DrawingType drawingType = DrawingType::Pickaxe;
    int drawingIndex = 0;  // the drawing's slot; its page is drawingIndex / kEntriesPerPage

    void TweenFinished() override;
};

}  // namespace game
