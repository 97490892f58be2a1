#pragma once
// WireMaker: a ready-made wire in a level. The active objects below it, in hierarchy order, are the
// wire's points; when the level starts it lays the wire through them and goes.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class WireMaker : public engine::Component {
public:
    // Waits for the first frame, so the boxes it runs through are in the physics world.
    void OnStart() override;

    // The world positions of the active objects below this one, depth first, itself left out.
    std::vector<engine::Vector3> Points() const;

    static void DescribeFields(engine::Fields<WireMaker>) {}
};

}  // namespace game
