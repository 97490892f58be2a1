#pragma once
// A small named stick-figure record for tests that send, store or check drawings: what it looks like
// does not matter, only that it is a valid record that reads back the same.
#include <string>
#include <vector>

#include "game/records/drawing_data.hpp"

namespace test_support {

inline game::DrawingData SampleFigure(const std::string& name) {
    game::DrawingData d;
    d.type = game::DrawingType::Stickman;
    d.name = name;
    d.lines.emplace();
    game::LineData line;
    line.thickness = 0.2f;
    line.color = {0.1f, 0.1f, 0.1f, 1};
    line.points = std::vector<game::Vector3Data>{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    d.lines->push_back(line);
    return d;
}

}  // namespace test_support
