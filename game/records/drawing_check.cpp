/*
 * Checks a drawing record from the outside in: kind, name length, stroke count, then each stroke's
 * colour, thickness and points. The first failure ends the walk and becomes the returned text, so
 * an empty result means that every test passed or had nothing to look at.
 */
#include "game/records/drawing_check.hpp"

#include <cmath>

namespace game {

namespace {

bool Finite(const Vector3Data& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Vector4Data& v) {
    return std::isfinite(v.w) && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool DrawingCheck::IsKnownKind(DrawingType type) {
    const auto n = static_cast<int32_t>(type);
    return n >= static_cast<int32_t>(DrawingType::Stickman) && n <= static_cast<int32_t>(DrawingType::Friend);
}

std::string DrawingCheck::Problem(const DrawingData& drawing) {
    if (!IsKnownKind(drawing.type))
        return "unknown drawing kind " + std::to_string(static_cast<int32_t>(drawing.type));
    if (drawing.name && drawing.name->size() > kMaxNameBytes)
        return "the name is longer than " + std::to_string(kMaxNameBytes) + " bytes";
    if (!drawing.lines) return "";
    if (drawing.lines->size() > kMaxStrokes) return "more than " + std::to_string(kMaxStrokes) + " strokes";
    size_t points = 0;
    for (size_t i = 0; i < drawing.lines->size(); ++i) {
        const LineData& line = (*drawing.lines)[i];
        const std::string stroke = "stroke " + std::to_string(i + 1);
        if (!Finite(line.color) || !std::isfinite(line.thickness))
            return stroke + " has a number that is not finite";
        if (!line.points) continue;
        // Points add up over the strokes before this list is walked, so an oversized list is
        // refused unread: 60000 points and then 40001 give 100001, over the limit, while exactly
        // 100000 passes.
        points += line.points->size();
        if (points > kMaxPoints) return "more than " + std::to_string(kMaxPoints) + " points";
        for (const Vector3Data& p : *line.points) {
            if (!Finite(p)) return stroke + " has a point that is not finite";
        }
    }
    return "";
}

}  // namespace game
