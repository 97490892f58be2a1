#pragma once
// PatrolPointGroup: an ordered list of points placed in the level that a moving enemy walks between.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class PatrolPointGroup : public engine::Component {
public:
    static void DescribeFields(engine::Fields<PatrolPointGroup> f) {
        f.add("patrolPoints", &PatrolPointGroup::patrolPoints);
    }

    std::vector<engine::Ref<engine::Transform>> patrolPoints;

    // The points' world positions in list order; a point whose object is gone is left out.
    std::vector<engine::Vector3> GetPatrolPoints() const;
};

}  // namespace game
