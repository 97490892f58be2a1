/*
 * Locates the head, eyes, feet and hands of a drawn figure by measuring its strokes against the
 * figure's box, and keeps the results in the finder's own fields. The steps build on each other:
 * the eye and hand searches read the head rectangle, and the hand search also skips points taken
 * as feet, so the head has to be found first and the feet before the hands. Eyes and hands fall
 * back to estimated places when no stroke fits. RunSpeed stands apart and turns the distance
 * between two given feet into a speed.
 */
#include "game/drawing/geometry/figure_finder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"

namespace game {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Both distances ignore z, so strokes at different depths are measured as if they lay in one
// plane.
float Dist2d(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
float SqrDist2d(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

struct Band {
    float left = 0, right = 0;
    float width() const { return right - left; }
};

// Where the straight line through p and q crosses the horizontal line at height e.
float CrossingX(const Vector3& p, const Vector3& q, float e) {
    // A vertical line has no finite slope, and its x is the same at every height. A level line
    // would divide by zero, but the band scan calls this just for segments with one end beyond e
    // and the other not. For (0,0), (2,4) and e = 2 the slope is 2 and the result is 1.
    if (p.x == q.x) return p.x;
    const float s = (q.y - p.y) / (q.x - p.x);
    return (e - (p.y - s * p.x)) / s;
}

}  // namespace

// Without a stroke list this returns a shared empty one, so the searches can loop without a null
// check.
const std::vector<std::shared_ptr<Line>>& FigureFinder::strokes() const {
    static const std::vector<std::shared_ptr<Line>> kNone;
    return lines ? *lines : kNone;
}

// Scans the figure from the top in 50 bands and stops at the neck: the first band narrower than half
// the widest band above the first narrowing.
void FigureFinder::FindHead() {
    const float mid = box.xMin + box.width / 2;
    const float bottom = head.yMin();
    // This is the result before the margin if no neck turns up: zero width at the middle, from the
    // incoming head's lower edge to the top of the box.
    head = Rect::MinMaxRect(mid, bottom, mid, box.yMax);

    const float step = box.height / 50;
    std::vector<Band> bands;
    bands.reserve(50);
    std::optional<size_t> reference;
    float previousWidth = 0;
    for (int i = 0; i < 50; ++i) {
        const float bandBottom = box.yMax - step * static_cast<float>(i + 1);
        const float bandTop = box.yMax - step * static_cast<float>(i);
        // Starting at the middle gives an empty band width 0, and a band with strokes on one side
        // is measured from the middle.
        Band band{mid, mid};
        for (const auto& line : strokes()) {
            const auto& pts = line->abstractPoints;
            for (size_t k = 1; k < pts.size(); ++k) {
                Vector3 p = pts[k - 1], q = pts[k];
                if ((p.y < bandBottom && q.y < bandBottom) || (p.y > bandTop && q.y > bandTop)) continue;
                // Both crossings need the original ends: once p.x is clipped while p.y is not, a
                // line through p would have the wrong slope.
                const Vector3 p0 = p, q0 = q;
                // A stroke crossing the band contributes only its part inside it.
                if (p.y > bandTop)
                    p.x = CrossingX(p0, q0, bandTop);
                else if (p.y < bandBottom)
                    p.x = CrossingX(p0, q0, bandBottom);
                if (q.y > bandTop)
                    q.x = CrossingX(p0, q0, bandTop);
                else if (q.y < bandBottom)
                    q.x = CrossingX(p0, q0, bandBottom);
                band.left = std::min({band.left, p.x, q.x});
                band.right = std::max({band.right, p.x, q.x});
            }
        }
        bands.push_back(band);
        const float w = band.width();
        // Widths have not shrunk before this point, so band i - 1 is the widest so far. With
        // widths 2, 4, 5, 4, 2 the reference is 5; the 4 is not below 2.5, but the final 2 is, so
        // the head covers the first four bands.
        if (i >= 1 && w < previousWidth && !reference) reference = static_cast<size_t>(i - 1);
        if (reference && w < 0.5f * bands[*reference].width()) {
            float left = head.xMin(), right = head.xMax();
            for (int b = 0; b < i; ++b) {
                left = std::min(left, bands[static_cast<size_t>(b)].left);
                right = std::max(right, bands[static_cast<size_t>(b)].right);
            }
            head = Rect::MinMaxRect(left, bandTop, right, box.yMax);
            break;
        }
        previousWidth = w;
    }

    if (box.width > 0 && head.width / box.width > 0.5f) TrimWideHead();

    // A margin round the head: the width grows by 21 %, the height likewise.
    float xMin = head.xMin(), xMax = head.xMax(), yMin = head.yMin(), yMax = head.yMax();
    // The second step of each pair reads the edge already moved, so a width of 10 gains 1 on the
    // left and 1.1 on the right.
    xMin -= 0.1f * (xMax - xMin);
    xMax += 0.1f * (xMax - xMin);
    yMin -= 0.1f * (yMax - yMin);
    yMax += 0.1f * (yMax - yMin);
    head = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Arms drawn out of the sides of the head make it too wide; cut it at the first empty column on each
// side of its centre. Outer columns look only at the head's upper half, where arms do not reach.
void FigureFinder::TrimWideHead() {
    const Rect original = head;
    const float cw = original.width / 30;
    const float centreX = original.center().x;
    float left = original.xMin(), right = original.xMax();
    for (int k = 0; k < 30; ++k) {
        const float x0 = original.xMin() + cw * static_cast<float>(k);
        // Columns 0 to 9 and 21 to 29 use the upper half; 10 to 20 use the full height.
        const float y0 = original.yMin() + (std::abs(k - 15) > 5 ? original.height / 2 : 0.0f);
        const Rect column = Rect::MinMaxRect(x0, y0, x0 + cw, original.yMax());
        bool occupied = false;
        for (const auto& line : strokes()) {
            const auto& pts = line->abstractPoints;
            for (size_t i = 1; i < pts.size() && !occupied; ++i) {
                occupied = DrawingUtilities::RectangleOverlapLineSegment(
                    column, Vector2(pts[i - 1].x, pts[i - 1].y), Vector2(pts[i].x, pts[i].y));
            }
            if (occupied) break;
        }
        if (occupied) continue;
        // Columns run left to right, so `left` is overwritten until the empty column nearest the
        // centre has set it, while the first empty one on the right ends the scan. In a head from
        // 0 to 30, empty columns 3, 8 and 22 leave 9 to 22.
        if (column.center().x < centreX) {
            left = column.xMax();
        } else {
            right = column.xMin();
            break;
        }
    }
    head = Rect::MinMaxRect(left, original.yMin(), right, original.yMax());
}

// Eyes are the shortest small strokes wholly inside the upper two thirds of the head, one each side.
void FigureFinder::FindEyes() {
    const float eyeFloor = head.yMin() + head.height / 3;
    std::vector<const Line*> candidates;
    for (const auto& line : strokes()) {
        if (line->abstractPoints.empty()) continue;
        const bool inside =
            std::all_of(line->abstractPoints.begin(), line->abstractPoints.end(),
                        [&](const Vector3& p) { return InsideHead(head, p) && p.y >= eyeFloor; });
        if (inside) candidates.push_back(line.get());
    }
    const float z = -zSpacing * static_cast<float>(zIndex + 1);
    const float headCentreX = head.center().x;

    // The first point must pass the strict test and the whole stroke the inclusive one. Among
    // equal lengths the earlier stroke wins.
    auto shortest = [&](auto firstOk, auto pointOk) -> const Line* {
        const Line* best = nullptr;
        for (const Line* c : candidates) {
            if (!firstOk(c->abstractPoints.front().x)) continue;
            if (!std::all_of(c->abstractPoints.begin(), c->abstractPoints.end(),
                             [&](const Vector3& p) { return pointOk(p.x); })) {
                continue;
            }
            if (!best || c->length < best->length) best = c;
        }
        return best;
    };
    auto centreOf = [&](const Line* l) {
        const Vector2 c = l->abstractBounds2d.center();
        return Vector3(c.x, c.y, z);
    };

    // The left eye may reach past the centre by a sixteenth of the head's width: for a head 16
    // wide centred on 0, X is 1.
    const float X = headCentreX + head.width * 0.0625f;
    std::optional<Vector3> left, right;
    if (const Line* l = shortest([&](float x) { return x < X; }, [&](float x) { return x <= X; }))
        left = centreOf(l);
    // The left eye is settled first because its centre becomes the limit for the right one.
    // Without it, the limit lies a sixteenth of the width left of the centre.
    const float T = left ? left->x : headCentreX - head.width * 0.0625f;
    if (const Line* r = shortest([&](float x) { return x > T; }, [&](float x) { return x >= T; }))
        right = centreOf(r);

    // A single eye is mirrored across x = 0, keeping its height and depth: 0.4 gives -0.4.
    if (right && !left) left = Vector3(-right->x, right->y, right->z);
    if (left && !right) right = Vector3(-left->x, left->y, left->z);
    if (!left && !right) {
        const float y = box.yMax - head.height / 2.5f;
        right = Vector3(headCentreX + head.width / 6, y, z);
        left = Vector3(headCentreX - head.width / 6, y, z);
    }
    leftEye = left;
    rightEye = right;
}

// Feet are the lowest, farthest-out mesh vertices of the lower third, one each side of their middle.
void FigureFinder::FindFeet() {
    const float low = box.yMin + box.height / 3;
    std::vector<Vector3> collected;
    // The limits start swapped, so the first vertex collected replaces both.
    float minX = box.xMax, maxX = box.xMin;
    for (const auto& line : strokes()) {
        if (!line->mesh) continue;
        for (const Vector3& v : line->mesh->vertices()) {
            if (v.y >= low) continue;
            collected.push_back(v);
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
    }
    const float mid = (minX + maxX) / 2;
    std::optional<float> bestLeft, bestRight;
    for (const Vector3& v : collected) {
        // Depth below the line counts fully and sideways distance by half. With low = 3 and mid =
        // 5, (2,0) scores 4.5 and beats (1,1) with 4. A vertex exactly at mid belongs to neither
        // side, and a side without vertices leaves its foot unchanged.
        const float score = (low - v.y) + 0.5f * std::abs(mid - v.x);
        if (v.x < mid && (!bestLeft || score > *bestLeft)) {
            bestLeft = score;
            leftFoot = v;
        } else if (v.x > mid && (!bestRight || score > *bestRight)) {
            bestRight = score;
            rightFoot = v;
        }
    }
}

// Hands: the arm points nearest a target on each side, inside the wedge between the box's diagonals,
// then moved out to the outer end of the stroke that holds them.
void FigureFinder::FindHands() {
    const float W = box.width, H = box.height;
    const bool bigHead = head.width > 0.85f * W && head.height > 0.75f * H;
    const float f = (head.width > 0.85f * W && !bigHead) ? 0.75f : 0.25f;
    // For a box from 0 to 10 in height and a narrow head 4 high, armTop is 9, armBottom 0.5 and
    // handY about 6.17.
    const float armTop = box.yMax - head.height * f;
    const float armBottom = box.yMax - 0.95f * H;
    const float span = armTop - armBottom;
    const float handY = head.height < 0.5f * H ? armTop - span / 3 : armTop - span / 2;
    const Vector3 leftTarget(box.xMin + W / 16, handY, 0), rightTarget(box.xMax - W / 16, handY, 0);

    // The two lines cross at the box's middle. With armTop 9 and armBottom 1, a quarter of the way
    // across they stand at 7 and 3, so a left-hand point there needs a y between those.
    auto d1 = [&](float x) { return armTop + (x - box.xMin) / W * (armBottom - armTop); };
    auto d2 = [&](float x) { return armBottom + (x - box.xMin) / W * (armTop - armBottom); };

    const float cx = box.xMin + W / 2;
    const float strip = W * 0.0714285746f;
    const float fallbackY = box.yMax - 0.8f * H;
    float bestLeft = W * H, bestRight = W * H;
    Vector3 leftFallback(0.0f), rightFallback(0.0f);
    std::optional<Vector3> leftInHead, rightInHead;
    const Line* leftStroke = nullptr;
    const Line* rightStroke = nullptr;

    for (const auto& line : strokes()) {
        for (const Vector3& p : line->abstractPoints) {
            if ((leftFoot && p == *leftFoot) || (rightFoot && p == *rightFoot)) continue;
            // The fallbacks are updated before the middle strip is skipped, so they see points the
            // wedge test does not. They start at the origin, so a left one needs a negative x and
            // a right one a positive x to replace it.
            if (p.y > fallbackY && p.x < leftFallback.x) leftFallback = p;
            if (p.y > fallbackY && p.x > rightFallback.x) rightFallback = p;
            if (p.x >= cx - strip && p.x <= cx + strip) continue;
            const float a = d1(p.x), b = d2(p.x);
            if (p.y < a && p.y > b) {
                const float d = Dist2d(p, leftTarget);
                if (d < bestLeft) {
                    // A point inside the head is remembered without lowering bestLeft, so it
                    // cannot keep out a later point outside the head. A big head covers most of
                    // the box, so this check is dropped for it.
                    if (!bigHead && InsideHead(head, p)) {
                        leftInHead = p;
                    } else {
                        leftHand = p;
                        leftStroke = line.get();
                        bestLeft = d;
                    }
                }
            }
            if (p.y > a && p.y < b) {
                const float d = Dist2d(p, rightTarget);
                if (d < bestRight) {
                    if (!bigHead && InsideHead(head, p)) {
                        rightInHead = p;
                    } else {
                        rightHand = p;
                        rightStroke = line.get();
                        bestRight = d;
                    }
                }
            }
        }
    }
    if (!leftHand) leftHand = leftInHead ? *leftInHead : leftFallback;
    if (!rightHand) rightHand = rightInHead ? *rightInHead : rightFallback;

    auto moveOut = [&](std::optional<Vector3>& hand, const Line* stroke, bool leftSide) {
        // Hands taken from inside the head or from the fallback have no stroke and stay where they
        // are.
        if (!stroke || stroke->abstractPoints.empty()) return;
        float m = SqrDist2d(box.center, *hand);
        for (const Vector3& end : {stroke->abstractPoints.front(), stroke->abstractPoints.back()}) {
            const bool onSide = leftSide ? end.x < box.center.x : end.x > box.center.x;
            // m rises with each move, so the farther qualifying end wins. From centre (0,0), a
            // hand at (-3,0) has 9 and moves to an end at (-4,1) with 17, if that lies outside the
            // head.
            if (onSide && SqrDist2d(box.center, end) > m && !InsideHead(head, end)) {
                hand = end;
                m = SqrDist2d(box.center, end);
            }
        }
    };
    moveOut(leftHand, leftStroke, true);
    moveOut(rightHand, rightStroke, false);
}

float FigureFinder::RunSpeed(const std::optional<Vector3>& leftFoot, const std::optional<Vector3>& rightFoot,
                             float scaleX) {
    // A missing foot leaves a at 0 and gives the top speed of 1.8. A scaled stride of 0.85 also
    // gives 1.8, 3.925 gives 1.25, and 7 or more gives 0.7.
    float a = 0;
    if (leftFoot && rightFoot) {
        const float stride = Dist2d(*rightFoot, *leftFoot) * scaleX;
        a = (stride - 0.85f) / 6.15f * 1.1f;
    }
    return std::clamp(1.8f - a, 0.7f, 1.8f);
}

}  // namespace game
