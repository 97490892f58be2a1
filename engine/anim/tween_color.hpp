#pragma once
// Colour and alpha tweens drive the first component on their object that has a colour
// (IColorTarget): a widget or a renderer.
#include "engine/anim/color_target.hpp"
#include "engine/anim/tween.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class ColorTween : public Tween {
public:
    // Null (with one warning) when the object has nothing with a colour.
    IColorTarget* target();

private:
    Ref<Component> _target;
    // `_target` seen as a colour, and the component it was found for: a copy of this tween aims
    // `_target` at the copy's own component, which this tells from the one cast.
    IColorTarget* _colorTarget = nullptr;
    const Component* _castFrom = nullptr;
    bool _warned = false;
};

class TweenColor final : public ColorTween {
public:
    Color from = Color::white();
    Color to = Color::white();

    static void DescribeFields(Fields<TweenColor> f) {
        Tween::DescribeFields(f);
        f.add("from", &TweenColor::from).add("to", &TweenColor::to);
        Tween::DescribeFactor(f);
    }

protected:
    void Apply(float value) override;
};

class TweenAlpha final : public ColorTween {
public:
    float from = 1;
    float to = 1;

    static void DescribeFields(Fields<TweenAlpha> f) {
        Tween::DescribeFields(f);
        f.add("from", &TweenAlpha::from).add("to", &TweenAlpha::to);
        Tween::DescribeFactor(f);
    }

protected:
    void Apply(float value) override;
};

}  // namespace engine
