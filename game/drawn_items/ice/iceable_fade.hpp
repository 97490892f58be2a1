#pragma once
// IceableFade: an obstacle that ice dissolves. Once iced its renderer fades to clear over about a
// second and the object goes.
#include "game/drawn_items/ice/iceable_bounds.hpp"

namespace game {

class IceableFade : public IceableBounds {
public:
    void OnFrame() override;
    void OnIced() override;

    float fadeCounter() const { return _fadeCounter; }

private:
    float _fadeCounter = 0;
};

}  // namespace game
