/*
 * On start the teleporter fixes its exit once; after that, all the work happens when a collider
 * tagged "Player" enters the trigger. That single pass works out the landing spot, derives one
 * displacement from it, and applies the same displacement to the camera and the walk marker, so
 * their places relative to the player survive the jump. Only then does it deal with momentum,
 * walking and the background colour, which need a live Player instance.
 */
#include "game/world/rides/teleporter.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/player.hpp"
#include "game/actors/walk_target.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

void Teleporter::DescribeFields(engine::Fields<Teleporter> f) {
    f.add("exitOverride", &Teleporter::exitOverride);
    f.add("preserveMomentum", &Teleporter::preserveMomentum);
    f.add("enableOnEnter", &Teleporter::enableOnEnter);
    f.add("sisterTeleporter", &Teleporter::sisterTeleporter);
    f.add("changeBackgroundColor", &Teleporter::changeBackgroundColor);
    f.add("newBackgroundColor", &Teleporter::newBackgroundColor);
    f.add("forceCameraUpdate", &Teleporter::forceCameraUpdate);
    f.add("keepXY", &Teleporter::keepXY);
    f.add("keepY", &Teleporter::keepY);
    f.add("forceUpdate", &Teleporter::forceUpdate);
}

void Teleporter::OnStart() {
    // The override wins; otherwise the first child marks the exit. OnTriggerEnter does nothing at
    // all while this is null.
    _exit = exitOverride ? exitOverride.get() : transform().GetChild(0);
    if (enableOnEnter) enableOnEnter->SetActive(false);
}

void Teleporter::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player") || !_exit) return;
    if (enableOnEnter) enableOnEnter->SetActive(true);
    engine::Transform& mover = other.transform();
    const engine::Vector3 p = mover.position();
    const engine::Vector3 e = _exit->position();
    const engine::Vector3 here = transform().position();
    // Teleporter at (0, 10, 0), player at (2, 11, 0), exit at (50, 0, 5): the player lands at (50,
    // 1, 5), or at (52, 1, 5) with keepXY. The height offset of 1 is kept either way.
    const engine::Vector3 next = keepXY ? e + (p - here) : engine::Vector3(e.x, e.y - (here.y - p.y), e.z);
    const engine::Vector3 displacement = next - p;
    // Null when the flag is off as well as when there is no camera, so the one check below covers
    // both.
    MainCamera* camera = forceCameraUpdate ? MainCamera::instance.get() : nullptr;
    if (camera) {
        camera->transform().SetPosition(camera->transform().position() + displacement);
        camera->ResetShakePos();
    }
    engine::Log::Info(name() + " carried the player to " + _exit->name());
    mover.SetPosition(next);
    // The body is given the same position as the transform, so that physics and scene agree on
    // where the player is.
    if (auto* body = other.GetComponent<engine::Rigidbody>()) body->SetPosition(next);
    Player* player = Player::instance.get();
    if (forceCameraUpdate) {
        for (const auto& billboard : forceUpdate) {
            // The null test sits in the loop condition, so an empty entry is simply skipped.
            for (int i = 0; billboard && i < kBillboardCatchUp; ++i) billboard->OnLateFrame();
        }
        // A walk under way aims at a world point on the near side; the marker is shifted with the
        // player and the walk ordered again toward its new place.
        WalkTarget* marker = WalkTarget::instance.get();
        if (marker && marker->sceneObject().activeInHierarchy()) {
            marker->transform().SetPosition(marker->transform().position() + displacement);
            if (player) player->WalkToPoint(marker->transform().position());
        }
    }
    if (!player) return;
    if (!preserveMomentum && player->rigidbody) {
        player->rigidbody->SetVelocity(engine::Vec::zero);
        player->rigidbody->SetAngularVelocity(engine::Vec::zero);
    }
    // This comes after the walk order above, so a walk carries on through the jump only with
    // keepXY.
    if (!keepXY) {
        player->moving = false;
        player->StopMovement();
    }
    // Asks for the camera again because the local pointer is null when forceCameraUpdate is off,
    // and the colour change doesn't depend on that flag.
    if (changeBackgroundColor && MainCamera::instance)
        MainCamera::instance->SetBackgroundColor(newBackgroundColor);
}

}  // namespace game
