/*
 * Plain geometry, worked out from the arguments alone with no shared state. The slice and tile
 * functions pair each screen rectangle with the sprite pixels it shows, and UISprite::Collect
 * makes a draw item of each pair. A radial fill instead becomes a polygon in the unit square,
 * stored on its item. At submission the points are scaled to the item's rectangle, cut by
 * ClipShape if the panel clips, and drawn as a triangle fan, so their order matters.
 */
#include "engine/ui/ui_sprite_shapes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/math.hpp"

namespace engine {

namespace {

// Cuts [0, length] into a start part of `a`, a middle and an end part of `b`, shrinking a and b in
// proportion when they do not fit.
void Split(float length, float a, float b, float out[4]) {
    // With length 10, a = 12 and b = 8, k is 0.5: the parts become 6 and 4 and the middle is
    // empty. The second test keeps the division off zero.
    if (a + b > length && a + b > 0) {
        const float k = length / (a + b);
        a *= k;
        b *= k;
    }
    out[0] = 0;
    out[1] = a;
    out[2] = length - b;
    out[3] = length;
}

}  // namespace

std::vector<UISpritePiece> SlicedPieces(const Rect& rect, const Rect& sprite, const Vector4& border,
                                        float scale) {
    float xs[4], ys[4], sx[4], sy[4];
    // Only the screen cuts are scaled. A 100 wide rectangle with borders of 10 at scale 2 is cut
    // at 0, 20, 80, 100 and a 32 pixel sprite at 0, 10, 22, 32, so equal indices match and 12
    // pixels stretch over 60.
    Split(rect.width, border.x * scale, border.z * scale, xs);
    Split(rect.height, border.y * scale, border.w * scale, ys);
    Split(sprite.width, border.x, border.z, sx);
    Split(sprite.height, border.y, border.w, sy);
    std::vector<UISpritePiece> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            const float sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
            pieces.push_back({Rect(rect.x + xs[i], rect.y + ys[j], w, h),
                              Rect(sprite.x + sx[i], sprite.y + sy[j], sw, sh)});
        }
    }
    return pieces;
}

std::vector<UISpritePiece> TiledPieces(const Rect& rect, const Rect& sprite, float scale) {
    std::vector<UISpritePiece> pieces;
    const float tw = sprite.width * scale, th = sprite.height * scale;
    // A tile without size would never advance the loops below.
    if (tw <= 0 || th <= 0 || rect.width <= 0 || rect.height <= 0) return pieces;
    // A tile below a pixel would make pieces without bound.
    if (rect.width / tw * (rect.height / th) > 10000) return {{rect, sprite}};
    for (float y = 0; y < rect.height; y += th) {
        const float h = std::min(th, rect.height - y);
        for (float x = 0; x < rect.width; x += tw) {
            // At width 100 and tile width 32, the fourth tile starts at 96 and is 4 wide. Its
            // source shrinks equally, so it is cut, not squeezed.
            const float w = std::min(tw, rect.width - x);
            pieces.push_back(
                {Rect(rect.x + x, rect.y + y, w, h), Rect(sprite.x, sprite.y, w / scale, h / scale)});
        }
    }
    return pieces;
}

namespace {

// Where the ray from `c` at `degrees` leaves the unit square.
Vector2 Boundary(Vector2 c, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    // The nearest side along the ray wins; a component near zero never reaches its sides and would
    // divide by almost nothing.
    float t = INFINITY;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    Vector2 p = c + d * t;
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

}  // namespace

std::vector<Vector2> RadialFillShape(int degrees, float amount, bool invert) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    Vector2 centre;
    float start, sweep;  // sweep < 0 is clockwise
    if (degrees == 90) {
        centre = {0, 0}, start = 0, sweep = 90;
    } else if (degrees == 180) {
        centre = {0.5f, 0}, start = 180, sweep = -180;
    } else {
        centre = {0.5f, 0.5f}, start = 90, sweep = -360;
    }
    // Starts at the far end and runs back: the quarter turn goes from 90 down to 0.
    if (invert) {
        start += sweep;
        sweep = -sweep;
    }
    const float end = start + sweep * amount;
    // The angles of the square's corners that the sweep passes, so each edge of the fan lies on one side.
    std::vector<float> angles{start};
    const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<float> inside;
    for (const Vector2& k : corners) {
        const Vector2 d = k - centre;
        // The pivot itself can be a corner, which has no direction.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The same direction as seen along the sweep, between start and start + sweep.
        for (int turn = -2; turn <= 2; ++turn) {
            const float t = a + 360.0f * static_cast<float>(turn);
            // A fraction of the full sweep, comparable with `amount`. For the full circle, the
            // corner at 135 degrees counts as -225, which gives 0.875.
            const float along = (t - start) / sweep;
            // The margins leave out corners at either end, which `start` and `end` already add.
            if (along > 1e-4f && along < amount - 1e-4f) inside.push_back(t);
        }
    }
    // Dividing by the signed sweep sorts correctly in both directions.
    std::sort(inside.begin(), inside.end(),
              [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(end);
    std::vector<Vector2> shape{centre};
    for (float a : angles) shape.push_back(Boundary(centre, a));
    return shape;
}

std::vector<Vector2> ClipShape(const std::vector<Vector2>& shape, const Rect& window) {
    // Cuts the polygon by each of the window's four sides in turn.
    std::vector<Vector2> out = shape;
    for (int side = 0; side < 4 && !out.empty(); ++side) {
        auto inside = [&](const Vector2& p) {
            switch (side) {
                case 0:
                    return p.x >= window.xMin();
                case 1:
                    return p.x <= window.xMax();
                case 2:
                    return p.y >= window.yMin();
                default:
                    return p.y <= window.yMax();
            }
        };
        auto cross = [&](const Vector2& a, const Vector2& b) {
            const float edge = side == 0   ? window.xMin()
                               : side == 1 ? window.xMax()
                               : side == 2 ? window.yMin()
                                           : window.yMax();
            // Called only when a and b lie on different sides of the edge, so the divisor is not
            // zero.
            const float t = side < 2 ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
            return a + (b - a) * t;
        };
        std::vector<Vector2> in = std::move(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const Vector2& a = in[i];
            // Wraps round, so the closing edge is cut too.
            const Vector2& b = in[(i + 1) % in.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cross(a, b));
        }
    }
    // Fewer than three points enclose no area.
    return out.size() >= 3 ? out : std::vector<Vector2>{};
}

}  // namespace engine
