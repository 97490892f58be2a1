#pragma once
// PipeInside: the ride that ends the mine's chapter. Once the final elevator switches it on, the
// pipe scrolls endlessly past the falling player; after a while the camera pulls back and the
// chapter's page fragments sink toward the player until they are picked up.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class PageFragments;

class PipeInside : public engine::Component {
public:
    static constexpr float kPullBackHeight = 10;
    static constexpr float kPullBackZoom = 0.7f;

    float speed = 1;  // units per second
    float timer = 3;  // seconds before the camera pulls back
    float wrapPosition = 10;
    engine::Ref<PageFragments> pages;
    bool disabled = true;

    void OnFrame() override;
    bool zoomedOut() const { return _zoomedOut; }

    static void DescribeFields(engine::Fields<PipeInside> f);

private:
    bool _zoomedOut = false;
};

}  // namespace game
