#include "content/scenes/figure_walk_camera.hpp"

#include "engine/math/vector.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/routine.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/main_camera.hpp"

namespace content {

namespace {

using engine::Vector3;

constexpr Vector3 kZoneAt{3.5f, 0, 6};  // where the figure stands to break the rock
constexpr Vector3 kRockLook{0, 1.6f, 0};

// Places the camera behind the figure once the figure stands in the level, then pans to the rock
// and back.
class FigureWalkCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> rock;

    void OnStart() override {
        if (!game::MainCamera::instance) return;
        game::MainCamera::instance->SetPreset(1);
        StartRoutine(PanToRock());
    }

private:
    engine::Routine PanToRock() {
        co_await engine::Seconds(0.2f);
        game::MainCamera* camera = game::MainCamera::instance.get();
        if (!camera || !rock) co_return;
        camera->StartCinematic(rock.get(), kRockLook, 0, true, true, true);
        camera->EndWhenTargetReached(0.8f);
    }
};

}  // namespace

void BuildFigureWalkCamera(engine::Scene& scene, engine::SceneObject& camera, engine::Transform& rock) {
    // The follow distance runs along the camera's viewing axis, so a camera behind its target has a
    // negative one: 24 units at the default zoom.
    camera.AddWith<game::MainCamera>([](game::MainCamera& c) {
        c.zMod = -20;
        c.baseOffset = -8;
        c.mainFOV = 45;
        c.mainRot = 32;
        c.mainPerspective = {0, 13, -16};
    });
    scene.Create("Figure Walk Camera").AddWith<FigureWalkCamera>([&](FigureWalkCamera& c) {
        c.rock = &rock;
    });

    engine::SceneObject& zone = scene.Create("Zoom Zone");
    zone.transform().SetPosition(kZoneAt);
    zone.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
        s.SetRadius(3.5f);
        s.SetTrigger(true);
    });
    zone.AddWith<game::CameraZoomZone>([](game::CameraZoomZone& z) {
        z.level = game::ZoomLevel::Near;
        z.speed = 3;
    });
}

}  // namespace content
