#pragma once
// UIWrapContent: lays the children of this object out in a row (or column) `itemSize` apart and,
// as the scroll view above moves, carries the ones that leave one end of the loop to the other, so
// the list never ends.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Transform;
class UIScrollView;

class UIWrapContent : public Component {
public:
    int itemSize = 100;

    static void DescribeFields(Fields<UIWrapContent> f) {
        f.add("itemSize", &UIWrapContent::itemSize, 1, 100000);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Orders the active children by their position along the scroll direction, lays them out from
    // the first one, and wraps them around the panel's middle.
    void SortBasedOnScrollMovement();
    // Carries children that are more than half the loop away from the middle to the other end.
    void WrapContent();
    bool horizontal() const;

private:
    void Subscribe();

    Ref<UIScrollView> _scrollView;
    std::vector<Ref<Transform>> _children;
    bool _subscribed = false;
};

}  // namespace engine
