/*
 * Paints drawings into square textures, fills first and strokes over them, and converts between
 * drawing records and InkDrawing. A record passes through InkOf to the InkDrawing overload of
 * PaintInk, which clears a texture, blends the shapes in through Over and applies the result last.
 * Points are scaled by the picture's size but stroke widths stay in pixels, so a drawing painted
 * at 128 instead of 64 has strokes half as thick in proportion.
 */
#include "content/pictures/ink_picture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

// Straight-alpha "over": the new paint lies on top of what is there.
void Over(engine::Texture2D& t, int x, int y, const Color& c, float coverage) {
    float a = c.a * coverage;
    // Also keeps outA above zero for the divisions below. Dividing by it keeps soft edges from
    // darkening: ink at 0.5 over a clear pixel gives outA 0.5 and the ink's own colour.
    if (a <= 0.0f) return;
    Color dst = t.GetPixel(x, y);
    float outA = a + dst.a * (1 - a);
    Color out;
    out.r = (c.r * a + dst.r * dst.a * (1 - a)) / outA;
    out.g = (c.g * a + dst.g * dst.a * (1 - a)) / outA;
    out.b = (c.b * a + dst.b * dst.a * (1 - a)) / outA;
    out.a = outA;
    t.SetPixel(x, y, out);
}

// Even-odd test: each edge crossed to the right of p flips the answer, so doubly covered areas
// become holes. Comparing with > on both ends counts a shared corner once and skips level edges,
// which would divide by zero.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The outline closes itself, last point to first. Pixels are tested at their centres and painted
// whole, so a fill's edge is not smoothed.
void PaintFill(engine::Texture2D& t, const InkFill& fill, int size) {
    if (fill.outline.size() < 3) return;
    std::vector<Vector2> poly;
    for (Vector2 p : fill.outline) poly.push_back(p * static_cast<float>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (Inside(poly, {x + 0.5f, y + 0.5f})) Over(t, x, y, fill.color, 1.0f);
        }
    }
}

// Width along the stroke: full in the middle, narrowing to a third at the ends when tapered.
float WidthAt(const InkStroke& s, float along) {
    if (!s.taper) return s.width;
    float edge = std::min(along, 1.0f - along) * 2.0f;  // 0 at the ends, 1 in the middle
    // The square root widens the stroke quickly from its tip: at along 0.125, edge is 0.25 and the
    // width is 0.35 + 0.65 * 0.5 = 0.675 of full.
    return s.width * (0.35f + 0.65f * std::sqrt(std::clamp(edge, 0.0f, 1.0f)));
}

void PaintStroke(engine::Texture2D& t, const InkStroke& s, int size) {
    if (s.points.empty()) return;
    std::vector<Vector2> pts;
    std::vector<float> along{0.0f};
    for (Vector2 p : s.points) pts.push_back(p * static_cast<float>(size));
    for (size_t i = 1; i < pts.size(); ++i)
        along.push_back(along.back() + engine::Distance(pts[i - 1], pts[i]));
    // The floor keeps the division finite when all points coincide.
    const float length = std::max(along.back(), 1e-3f);
    for (float& a : along) a /= length;
    // The loop below walks pairs of points, so a lone point is doubled into one segment of zero
    // length.
    if (pts.size() == 1) {  // a dot
        pts.push_back(pts[0]);
        along.push_back(1.0f);
    }
    // The box must hold half the width plus the half-pixel soft edge; clamping it to the picture
    // keeps the pixel access in range.
    const int margin = static_cast<int>(std::ceil(s.width)) + 2;
    Vector2 lo = pts[0], hi = pts[0];
    for (Vector2 p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const int x0 = std::max(0, static_cast<int>(lo.x) - margin),
              x1 = std::min(size - 1, static_cast<int>(hi.x) + margin);
    const int y0 = std::max(0, static_cast<int>(lo.y) - margin),
              y1 = std::min(size - 1, static_cast<int>(hi.y) + margin);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            float coverage = 0.0f;
            for (size_t i = 1; i < pts.size(); ++i) {
                const Vector2 a = pts[i - 1], ab = pts[i] - a;
                const float len2 = engine::Dot(ab, ab);
                // Nearest place on the segment; the clamp rounds the stroke's ends and joints.
                const float u = len2 > 0 ? std::clamp(engine::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                const float d = engine::Distance(p, a + ab * u);
                const float w = WidthAt(s, along[i - 1] + (along[i] - along[i - 1]) * u);
                // A one-pixel ramp about the edge: width 6 gives 1 at distance 2.5, 0.5 at 3 and 0
                // at 3.5. Taking the maximum and blending once keeps translucent ink from doubling
                // at joints.
                coverage = std::max(coverage, std::clamp(w / 2 - d + 0.5f, 0.0f, 1.0f));
            }
            Over(t, x, y, s.color, coverage);
        }
    }
}

}  // namespace

InkDrawing InkOf(const game::DrawingData& picture) {
    InkDrawing d;
    if (!picture.lines) return d;
    for (const game::LineData& line : *picture.lines) {
        std::vector<Vector2> points;
        if (line.points) {
            points.reserve(line.points->size());
            for (const game::Vector3Data& p : *line.points) points.emplace_back(p.x, p.y);
        }
        // The record's w, x, y, z are red, green, blue, alpha, in that order.
        const Color color(line.color.w, line.color.x, line.color.y, line.color.z);
        if (line.fill) {
            d.fills.push_back({std::move(points), color});
        } else {
            d.strokes.push_back({std::move(points), line.thickness, color, line.taper});
        }
    }
    return d;
}

game::DrawingData RecordOf(const InkDrawing& drawing, game::DrawingType type) {
    game::DrawingData d;
    d.type = type;
    d.lines.emplace();
    // The returned reference is used up before the next call, since adding another line may move
    // the earlier ones.
    auto line = [&](const std::vector<Vector2>& points, const Color& c) -> game::LineData& {
        game::LineData& l = d.lines->emplace_back();
        l.color = game::Vector4Data(c.r, c.g, c.b, c.a);
        l.points.emplace();
        for (Vector2 p : points) l.points->emplace_back(p.x, p.y, 0.0f);
        return l;
    };
    for (const InkFill& f : drawing.fills) line(f.outline, f.color).fill = true;
    for (const InkStroke& s : drawing.strokes) {
        game::LineData& l = line(s.points, s.color);
        l.thickness = s.width;
        l.taper = s.taper;
    }
    return d;
}

std::shared_ptr<engine::Texture2D> PaintInk(const game::DrawingData& picture, int size) {
    return PaintInk(InkOf(picture), size);
}

std::shared_ptr<engine::Texture2D> PaintInk(const InkDrawing& drawing, int size) {
    auto t = std::make_shared<engine::Texture2D>(size, size);
    t->SetPixels32(
        std::vector<engine::Color32>(static_cast<size_t>(size) * size, engine::Color32{0, 0, 0, 0}));
    for (const InkFill& f : drawing.fills) PaintFill(*t, f, size);
    for (const InkStroke& s : drawing.strokes) PaintStroke(*t, s, size);
    t->Apply();
    return t;
}

std::shared_ptr<engine::Sprite> InkSprite(const InkDrawing& drawing, int size, float unitsAcross) {
    auto t = PaintInk(drawing, size);
    return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                                  {0.5f, 0.5f}, static_cast<float>(size) / unitsAcross);
}

}  // namespace content
