/*
 * Turns the placed transforms into positions read at call time; with empty references skipped, the
 * result may be shorter than patrolPoints.
 */
#include "game/actors/patrol_point_group.hpp"

#include "engine/object/transform.hpp"

namespace game {

std::vector<engine::Vector3> PatrolPointGroup::GetPatrolPoints() const {
    std::vector<engine::Vector3> points;
    points.reserve(patrolPoints.size());
    for (const auto& p : patrolPoints) {
        if (p) points.push_back(p->position());
    }
    return points;
}

}  // namespace game
