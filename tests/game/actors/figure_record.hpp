/*
 * Builds the figure as six separate black strokes in the z = 0 plane, a closed head, a torso, two
 * arms and two legs, with the feet at y 0. Each call returns a fresh record by value, so a caller
 * may change its own without affecting another's.
 */
#pragma once
// A figure's drawing record for tests and benchmarks: a stick figure drawn 4 wide and 8 high.
#include <cmath>
#include <vector>

#include "engine/math/vector.hpp"
#include "game/records/drawing_data.hpp"

namespace actors_test {

using engine::Vector3;

inline std::vector<Vector3> Circle(Vector3 c, float r) {
    std::vector<Vector3> pts;
    // Both ends are included: 24 segments take 25 points, and the last falls back on the first, up
    // to rounding, which closes the loop.
    for (int i = 0; i <= 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        pts.push_back(c + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    return pts;
}

inline game::DrawingData FigureRecord() {
    game::DrawingData d;
    d.type = game::DrawingType::Stickman;
    d.lines.emplace();
    // Strokes meet at shared points: the head's lowest point is 6.8 - 1 = 5.8, where the torso
    // starts.
    for (const auto& pts : std::vector<std::vector<Vector3>>{Circle({0, 6.8f, 0}, 1.0f),
                                                             {{0, 5.8f, 0}, {0, 2.5f, 0}},
                                                             {{0, 5.0f, 0}, {-2, 4.2f, 0}},
                                                             {{0, 5.0f, 0}, {2, 4.2f, 0}},
                                                             {{0, 2.5f, 0}, {-1.4f, 0, 0}},
                                                             {{0, 2.5f, 0}, {1.4f, 0, 0}}}) {
        game::LineData line;
        line.color = game::Vector4Data(0, 0, 0, 1);
        line.thickness = 0.2f;
        line.points.emplace();
        for (const Vector3& p : pts) line.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        line.zIndex = 1;
        d.lines->push_back(line);
    }
    return d;
}

}  // namespace actors_test
