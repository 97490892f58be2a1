#include "game/fx/lines/local_line_instantiator.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/fx/lines/local_line_renderer.hpp"

namespace game {

engine::Vector3 LocalLineInstantiator::CurrentPosition() const {
    return local ? transform().localPosition() : transform().position();
}

void LocalLineInstantiator::OnStart() {
    if (!line) line = GetComponentInParent<LocalLineRenderer>(true);
    _lastPos = CurrentPosition();
}

// However far it went in one frame, one point is added, where the head is now.
void LocalLineInstantiator::OnFrame() {
    if (!line || engine::Distance(_lastPos, CurrentPosition()) < distance) return;
    line->newLocation = transform().position();
    line->addPoint = true;
    line->MainUpdate();
    _lastPos = CurrentPosition();
}

void LocalLineInstantiator::SetPosition(engine::Vector3 v) {
    transform().SetPosition(v);
    _lastPos = CurrentPosition();
}

}  // namespace game
