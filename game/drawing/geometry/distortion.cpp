#include "game/drawing/geometry/distortion.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

using engine::Vector3;

void Distortion::MeasureSizes() {
    topWidth = TRold.x - TLold.x;
    bottomWidth = BRold.x - BLold.x;
    leftHeight = TLold.y - BLold.y;
    rightHeight = TRold.y - BRold.y;
}

void Distortion::OnCreate() {
    if (TL && TR && BL && BR) {
        TLold = TL->localPosition();
        TRold = TR->localPosition();
        BLold = BL->localPosition();
        BRold = BR->localPosition();
    }
    oTLX = TLold.x;
    oBLY = BLold.y;
    MeasureSizes();
    oWidth = topWidth;
    oHeight = leftHeight;
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void Distortion::OnFrame() {
    if (!TL) return;
    changed = !engine::Approximately(TL->localPosition(), TLold) ||
              (TR && !engine::Approximately(TR->localPosition(), TRold)) ||
              (BL && !engine::Approximately(BL->localPosition(), BLold)) ||
              (BR && !engine::Approximately(BR->localPosition(), BRold));
    TLold = TL->localPosition();
    if (TR) TRold = TR->localPosition();
    if (BL) BLold = BL->localPosition();
    if (BR) BRold = BR->localPosition();
    if (changed) {
        needDistort = true;
        MeasureSizes();
    }
}

Vector3 Distortion::Distort(const Vector3& point) const {
    // A rig whose rest pose has no width or height maps nothing: dividing by it would turn every
    // point of the figure into NaN, so such a rig leaves points where they are.
    if (oWidth == 0 || oHeight == 0) return point;
    // Corners are read now; the sizes are those of the last frame a corner moved.
    Vector3 tl = TL ? TL->localPosition() : TLold;
    Vector3 bl = BL ? BL->localPosition() : BLold;
    Vector3 br = BR ? BR->localPosition() : BRold;
    float u = (point.x - oTLX) / oWidth;
    float v = (point.y - oBLY) / oHeight;
    float x = (1 - v) * (bottomWidth * u + bl.x) + v * (topWidth * u + tl.x);
    float y = (1 - u) * (leftHeight * v + bl.y) + u * (rightHeight * v + br.y);
    return {x, y, point.z};
}

}  // namespace game
