/*
 * Places child transforms in cells by writing their local x and y, once at start and again on a
 * frame whose request flag is set. Reposition takes the children and their order from
 * GetChildList, then steps a column and a row counter over them.
 */
#include "engine/ui/ui_grid.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace engine {

void UIGrid::OnStart() { Reposition(); }

void UIGrid::OnFrame() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* c : transform().children()) {
        if (hideInactive && !c->sceneObject().activeSelf()) continue;
        list.push_back(c);
    }
    if (sorting == Sorting::Alphabetic) {
        // A stable sort keeps children with equal names in their sibling order, so they don't swap
        // cells between layouts.
        std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
            return a->sceneObject().name < b->sceneObject().name;
        });
    }
    return list;
}

void UIGrid::Reposition() {
    int x = 0, y = 0;
    for (Transform* t : GetChildList()) {
        Vector3 p = t->localPosition();
        p.x = static_cast<float>(x) * cellWidth;
        // Rows go downwards, hence the minus; the child's own z is kept.
        p.y = -static_cast<float>(y) * cellHeight;
        t->SetLocalPosition(p);
        int& along = arrangement == Arrangement::Horizontal ? x : y;
        int& across = arrangement == Arrangement::Horizontal ? y : x;
        // With Horizontal and maxPerLine 3, the third child brings x to 3, so the fourth goes to
        // column 0 of row 1.
        if (++along >= maxPerLine && maxPerLine > 0) {
            along = 0;
            ++across;
        }
    }
}

}  // namespace engine
