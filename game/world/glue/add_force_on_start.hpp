#pragma once
// AddForceOnStart: gives its body one push when it first appears; with `disableAfterTime` the body
// settles that many seconds later (kinematic, its box collider off) and the component stops.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class AddForceOnStart : public engine::Component {
public:
    static void DescribeFields(engine::Fields<AddForceOnStart> f);

    engine::Vector3 force{0.0f};
    float disableAfterTime = 0;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
