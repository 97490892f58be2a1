#pragma once
// The look of a liquid patch placed in a level file: a quad in the liquid's shader with a repeating
// ripple or swirl texture, reading its window of the level's liquid mask. The mask is the render
// texture kept under `maskPath`, which the level's mask camera (RenderTextureTarget) paints from the
// shapes on the mask layer; `maskMin` and `maskSide` say which square of ground it covers. Set on the
// patch's mesh filter and renderer when the object is created, before the patch first reads it.
#include <string>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace content {

class LiquidLook : public engine::Component {
public:
    std::string shader = "Shaders/InkShader";
    engine::Color baseColor{0.2f, 0.16f, 0.3f, 0.95f};
    engine::Color lineColor{0.35f, 0.3f, 0.45f, 0.95f};
    std::string maskPath;
    int maskPixels = 96;
    engine::Vector2 maskMin{0.0f};  // x and z of the mask's corner
    float maskSide = 32;            // units of ground across the mask

    void OnCreate() override;

    static void DescribeFields(engine::Fields<LiquidLook> f) {
        f.add("shader", &LiquidLook::shader)
            .add("baseColor", &LiquidLook::baseColor)
            .add("lineColor", &LiquidLook::lineColor)
            .add("maskPath", &LiquidLook::maskPath)
            .add("maskPixels", &LiquidLook::maskPixels, 1, 2048)
            .add("maskMin", &LiquidLook::maskMin)
            .add("maskSide", &LiquidLook::maskSide, 0.01f, 10000.0f);
    }
};

}  // namespace content
