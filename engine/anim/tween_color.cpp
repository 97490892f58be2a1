/*
 * Finds the component to colour on first use, remembers it together with its cast, and writes
 * blended colours to it. Neither blend clamps, so a curve that overshoots passes `from` or `to`.
 */
#include "engine/anim/tween_color.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

IColorTarget* ColorTween::target() {
    // Found once: a cast every frame for every fading widget costs more than the fade.
    if (Component* c = _target.get()) {
        if (c != _castFrom) {
            _colorTarget = dynamic_cast<IColorTarget*>(c);
            _castFrom = c;
        }
        return _colorTarget;
    }
    for (auto& c : sceneObject().components()) {
        if (auto* t = c->alive() ? dynamic_cast<IColorTarget*>(c.get()) : nullptr) {
            _target = Ref<Component>(c.get());
            _colorTarget = t;
            _castFrom = c.get();
            return t;
        }
    }
    if (!_warned) {
        Log::Warning(typeName() + " on '" + name() + "' has nothing with a colour to tween");
        _warned = true;
    }
    return nullptr;
}

void TweenColor::Apply(float v) {
    if (IColorTarget* t = target()) t->SetColor(from + (to - from) * v);
}

void TweenAlpha::Apply(float v) {
    if (IColorTarget* t = target()) {
        // Read afresh on each call, so changes others make to red, green and blue survive the
        // fade. From 1 to 0, a value of 0.25 gives alpha 0.75.
        Color c = t->color();
        c.a = from + (to - from) * v;
        t->SetColor(c);
    }
}

}  // namespace engine
