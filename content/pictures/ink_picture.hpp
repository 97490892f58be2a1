#pragma once
// Small pictures drawn in code as ink strokes, the way the player's own drawings look: point lists in
// a square picture's 0..1 space (y up) become anti-aliased strokes, optionally tapered, over optional
// flat watercolour fills.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class Texture2D;
struct Sprite;
}  // namespace engine

namespace content {

inline const engine::Color kInk{0.13f, 0.12f, 0.16f, 1.0f};

struct InkStroke {
    std::vector<engine::Vector2> points;  // 0..1 across the picture
    float width = 6.0f;                   // pixels, at the middle of the stroke
    engine::Color color = kInk;
    bool taper = true;  // thin at both ends, as a quick pen stroke is
};

struct InkFill {
    std::vector<engine::Vector2> outline;  // a closed shape, 0..1 across the picture
    engine::Color color;
};

struct InkDrawing {
    std::vector<InkFill> fills;      // painted first
    std::vector<InkStroke> strokes;  // then inked over them, in order
};

// A picture stored as a drawing record: its fill lines are the fills, its other lines the strokes
// (points' x and y across the picture, thickness in pixels), both in the record's order.
InkDrawing InkOf(const game::DrawingData& picture);
game::DrawingData RecordOf(const InkDrawing& drawing, game::DrawingType type = game::DrawingType::Stickman);

// A transparent square picture of `size` pixels holding the drawing.
std::shared_ptr<engine::Texture2D> PaintInk(const InkDrawing& drawing, int size);
// The same as a sprite `unitsAcross` world units wide, centred.
std::shared_ptr<engine::Sprite> InkSprite(const InkDrawing& drawing, int size, float unitsAcross);
std::shared_ptr<engine::Texture2D> PaintInk(const game::DrawingData& picture, int size);

}  // namespace content
