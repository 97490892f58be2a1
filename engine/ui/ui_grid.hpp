#pragma once
// UIGrid: lays the children of this object out in cells, row by row (or column by column), from the
// top left; `maxPerLine` above 0 starts a new line after that many. Set `repositionNow` to lay out
// again on the next frame, or call Reposition.
#include <vector>

#include "engine/object/component.hpp"

namespace engine {

class Transform;

class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    bool hideInactive = true;  // inactive children take no cell
    bool repositionNow = false;

    void OnStart() override;
    void OnFrame() override;

    void Reposition();
    // The children that take cells, in layout order.
    std::vector<Transform*> GetChildList() const;
};

}  // namespace engine
