#include "game/screens/sketchbook/ui_sketchbook_tab.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace game {

void UISketchbookTab::ToggleSelected(bool selected) {
    if (selectedTab) selectedTab->sceneObject().SetActive(selected);
    if (deselectedTab) deselectedTab->sceneObject().SetActive(!selected);
}

// The tab's picture fades as a whole: the sprite and whatever is drawn on it.
void UISketchbookTab::SetAlpha(float alpha) {
    _alpha = alpha;
    for (const auto& sprite : {selectedTab, deselectedTab}) {
        if (!sprite) continue;
        for (auto* widget : sprite->GetComponentsInChildren<engine::UIWidget>(true)) widget->SetAlpha(alpha);
    }
}

void UISketchbookTab::DescribeFields(engine::Fields<UISketchbookTab> f) {
    f.add("selectedTab", &UISketchbookTab::selectedTab).add("deselectedTab", &UISketchbookTab::deselectedTab);
}

}  // namespace game
