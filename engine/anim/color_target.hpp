#pragma once
// Something with a colour that colour and alpha tweens can drive: widgets and renderers implement
// it, so the tweens need not know what they are tweening.
#include "engine/math/color.hpp"

namespace engine {

class IColorTarget {
public:
    virtual Color color() const = 0;
    virtual void SetColor(const Color& color) = 0;

protected:
    ~IColorTarget() = default;
};

}  // namespace engine
