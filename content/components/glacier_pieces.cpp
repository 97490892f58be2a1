/*
 * Paints the dots of a neighbouring particle system when its object is created, and steers an idle
 * player from one rock to the next during the ride. The steering is decided afresh each frame from
 * the player's action, the target already set and the rocks' dead flags, so no progress is stored
 * here. When neither rock is set and unbroken, the frame step leaves the player alone.
 */
#include "content/components/glacier_pieces.hpp"

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "content/scenes/level_kit.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/world/interactable_destructable.hpp"

namespace content {

void PaintedParticles::DescribeFields(engine::Fields<PaintedParticles> f) {
    f.add("picture", &PaintedParticles::picture)
        .add("pixels", &PaintedParticles::pixels, 1, 1024)
        .add("seed", &PaintedParticles::seed, 0, INT32_MAX);
}

void PaintedParticles::OnCreate() {
    auto* particles = sceneObject().Get<engine::ParticleSystem>();
    if (!particles) {
        engine::Log::Warning("PaintedParticles on '" + sceneObject().name +
                             "' has no particle system beside it");
        return;
    }
    auto material = engine::Material::Create("Engine/Particle", engine::Color::white());
    material->SetMainTexture(PaintInk(ReadPicture(picture, game::DrawingType::Stickman), pixels));
    particles->SetSharedMaterial(std::move(material));
    // The field is declared with a range from 0 up, so a seed inside it keeps its value in the
    // cast to unsigned.
    particles->SetRandomSeed(static_cast<uint32_t>(seed));
}

void GlacierRideScript::DescribeFields(engine::Fields<GlacierRideScript> f) {
    f.add("first", &GlacierRideScript::first).add("second", &GlacierRideScript::second);
}

void GlacierRideScript::OnStart() {
    if (game::Player* player = game::Player::instance.get()) PutOnFigureAndPickaxe(*player);
    // The camera takes its place behind the player, as the in-level screen has it do.
    if (game::MainCamera::instance) game::MainCamera::instance->SetPreset(1);
}

void GlacierRideScript::OnFrame() {
    game::Player* player = game::Player::instance.get();
    if (!player || !player->allowMovement()) return;
    const bool idle = player->currentAction == game::StickmanAction::Idle ||
                      player->currentAction == game::StickmanAction::None;
    // A target that is already set is left in place, which keeps Aim from being repeated each
    // frame while the player is on the way.
    if (!idle || player->interactTarget()) return;
    if (first && !first->dead) {
        Aim(*player, *first);
    } else if (second && !second->dead) {
        Aim(*player, *second);
    }
}

void GlacierRideScript::Aim(game::Player& player, game::InteractableDestructable& rock) {
    player.SetInteractTarget(&rock);
    rock.SetTargeted(true);
    const engine::Vector3 at = rock.transform().position();
    // The stopping point lies on the rock's smaller-x side at height 0: a rock at x = 10 sends the
    // player to x = 6.5.
    player.WalkToPoint(engine::Vector3(at.x - kReach, 0, at.z));
}

}  // namespace content
