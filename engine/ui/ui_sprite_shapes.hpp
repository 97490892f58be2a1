#pragma once
// The shapes a sprite is drawn in besides one stretched rectangle: nine slices whose borders keep
// their pixel size, tiles repeated at the sprite's own size, and the part of a rectangle that a
// radial fill uncovers.
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// A piece of a sprite: where it goes on the screen and which of the sprite's pixels it shows.
struct UISpritePiece {
    Rect rect;
    Rect source;
};

// Nine pieces (fewer where a border or the middle is empty): the corners keep the size of `border`
// (left, bottom, right, top, in pixels of `sprite`; `scale` screen pixels to a sprite pixel), the
// edges stretch along, the middle both ways. Borders wider than the rectangle shrink in proportion.
std::vector<UISpritePiece> SlicedPieces(const Rect& rect, const Rect& sprite, const Vector4& border,
                                        float scale);
// Copies of the sprite at its own size (times `scale`) from the bottom-left corner; the last row and
// column are cut.
std::vector<UISpritePiece> TiledPieces(const Rect& rect, const Rect& sprite, float scale);

// The part of the unit square a radial fill of `amount` (0 to 1) shows, as a convex fan around its
// first point: 90 turns about the bottom-left corner from the bottom edge up, 180 about the middle of
// the bottom edge from the left round the top, 360 about the centre clockwise from the top. `invert`
// fills the other way round. Empty for nothing; the whole square for 1.
std::vector<Vector2> RadialFillShape(int degrees, float amount, bool invert);

// `shape` (in the unit square) cut to the part of `window` that it covers, both in the same units.
std::vector<Vector2> ClipShape(const std::vector<Vector2>& shape, const Rect& window);

}  // namespace engine
