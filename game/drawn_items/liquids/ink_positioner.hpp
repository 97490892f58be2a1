#pragma once
// InkPositioner: scatters the ink blobs under it a little in height, so a row of them reads as
// splashed by hand rather than laid on a line.
#include "engine/object/component.hpp"

namespace game {

class InkPositioner : public engine::Component {
public:
    static constexpr float kHeightRange = 0.3f;  // each blob's world y lands in [-range, range]

    void OnCreate() override;
};

}  // namespace game
