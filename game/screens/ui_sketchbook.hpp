#pragma once
// UISketchbook: the book of saved canvas drawings, shown over the in-level screen; the drawing
// manager reads the tab a finished drawing returns to, the in-level screen opens and closes it.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class UISketchbook : public engine::Component {
public:
    static engine::Ref<UISketchbook> instance;

    DrawingType currentTab = DrawingType::Stickman;
    int page = 0;

    void OnCreate() override;
    void OnDestroy() override;

    void Show(DrawingType tab, int openToPage);
    void Show(int openToPage);
    void ShowTutorial();
    void Hide(bool skipSound);

    bool visible() const { return _visible; }
    bool hidden() const;

private:
    bool _visible = false;
};

}  // namespace game
