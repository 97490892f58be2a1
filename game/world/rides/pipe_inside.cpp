#include "game/world/rides/pipe_inside.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/world/collectibles/page_fragments.hpp"

namespace game {

void PipeInside::DescribeFields(engine::Fields<PipeInside> f) {
    f.add("speed", &PipeInside::speed);
    f.add("timer", &PipeInside::timer);
    f.add("wrapPosition", &PipeInside::wrapPosition);
    f.add("pages", &PipeInside::pages);
    f.add("disabled", &PipeInside::disabled);
}

void PipeInside::OnFrame() {
    if (disabled) return;
    const float dt = time().deltaTime();
    transform().Translate(engine::Vec::down * (speed * dt), engine::Space::World);
    // The repeat is measured from where the pipe hangs in its ride, so a ride placed away from the
    // world's origin keeps its pipe around the falling player instead of jumping to the origin.
    if (transform().localPosition().y <= -wrapPosition)
        transform().Translate(engine::Vec::up * (2 * wrapPosition), engine::Space::World);
    if (timer > 0) {
        timer -= dt;
        return;
    }
    if (!_zoomedOut) {
        _zoomedOut = true;
        if (MainCamera* camera = MainCamera::instance.get()) {
            camera->transitionMode = CameraTransitionType::Decelerating;
            const engine::Vector3 looked = camera->targetObject
                                               ? camera->targetObject->position() + camera->targetOffset
                                               : camera->targetVector;
            camera->UpdateCinematic(looked + engine::Vector3(0, kPullBackHeight, 0), kPullBackZoom);
        }
    }
    if (pages && !pages->pickedUp)
        pages->transform().Translate(engine::Vec::down * (speed * dt), engine::Space::World);
}

}  // namespace game
