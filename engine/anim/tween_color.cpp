#include "engine/anim/tween_color.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

IColorTarget* ColorTween::target() {
    if (Component* c = _target.get()) return dynamic_cast<IColorTarget*>(c);
    for (auto& c : sceneObject().components()) {
        if (c->alive() && dynamic_cast<IColorTarget*>(c.get())) {
            _target = Ref<Component>(c.get());
            return dynamic_cast<IColorTarget*>(c.get());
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
        Color c = t->color();
        c.a = from + (to - from) * v;
        t->SetColor(c);
    }
}

}  // namespace engine
