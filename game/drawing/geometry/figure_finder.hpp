#pragma once
// FigureFinder: finds, from the strokes of a stick figure alone, the box of its head, its two eyes,
// its two feet and its two hands, and the walk speed its stride calls for. A figure may be drawn in
// any order and any number of strokes; every search ends in a result, with fixed fallbacks where
// nothing suitable was drawn. It works in the figure's fitted local space (y grows upward).
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"

namespace game {

class Line;

// The figure's measured box after fitting.
struct FigureBox {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, width = 0, height = 0;
    engine::Vector3 center{0.0f};
};

class FigureFinder {
public:
    FigureBox box;
    const std::vector<std::shared_ptr<Line>>* lines = nullptr;
    int zIndex = 1;
    float zSpacing = 0.01f;

    // Results; `head` keeps its bottom edge from the previous search when no neck is found.
    engine::Rect head;
    std::optional<engine::Vector3> leftEye, rightEye, leftFoot, rightFoot, leftHand, rightHand;

    void FindHead();
    void FindEyes();
    void FindFeet();
    void FindHands();

    // Playback speed of the walk: 1.8 for a stride up to 0.85, falling linearly to 0.7 at 7.
    static float RunSpeed(const std::optional<engine::Vector3>& leftFoot,
                          const std::optional<engine::Vector3>& rightFoot, float scaleX);

    static bool InsideHead(const engine::Rect& head, const engine::Vector3& p) {
        return p.x >= head.xMin() && p.x < head.xMax() && p.y >= head.yMin() && p.y < head.yMax();
    }

private:
    void TrimWideHead();
    const std::vector<std::shared_ptr<Line>>& strokes() const;
};

}  // namespace game
