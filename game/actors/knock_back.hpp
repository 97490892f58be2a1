#pragma once
// KnockBack: the push that travels with some damage. A fresh record pushes nothing.
#include "engine/math/vector.hpp"
#include "engine/object/fields.hpp"

namespace game {

struct KnockBack {
    bool active = false;
    float force = 0;
    // Push along the line from the source to the victim instead of `direction`.
    bool useVectorToTarget = false;
    engine::Vector3 direction{0.0f};  // normalised before use
    bool supressY = false;            // drop the vertical part of the push

    static void DescribeFields(engine::RecordFields<KnockBack> f) {
        f.add("active", &KnockBack::active).add("force", &KnockBack::force);
        f.add("useVectorToTarget", &KnockBack::useVectorToTarget).add("direction", &KnockBack::direction);
        f.add("supressY", &KnockBack::supressY);
    }
};

}  // namespace game
