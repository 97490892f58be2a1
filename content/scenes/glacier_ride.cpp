#include "content/scenes/glacier_ride.hpp"

#include <memory>
#include <vector>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "content/props/ink_prop.hpp"
#include "content/scenes/level_kit.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/rocks/choppable_glacier_rock.hpp"
#include "game/world/rocks/glacier.hpp"
#include "game/world/rocks/rock_crumble.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Vector3 kSpawn{-16, 0, 6};
constexpr Vector3 kCrumbleAt{-8, 0, 6};
constexpr float kFloeLeft = 0, kFloeRight = 12;  // the floe's top, level with the shelf
constexpr Vector3 kIceAt{13.5f, 0, 6};           // the block of ice at the floe's front
constexpr float kValleyDepth = 8;
constexpr float kReach = 3.5f;  // how far from a rock the player stands to chop
constexpr Color kIceWash{0.80f, 0.90f, 0.97f, 1};
constexpr Color kIceEdge{0.62f, 0.78f, 0.90f, 1};
constexpr Color kCrumbleWash{0.78f, 0.70f, 0.60f, 1};
// Where the floe slides: from its resting place down into the valley.
const std::vector<Vector3> kPath{{6, 0, 6}, {22, -3, 6}, {36, -6.5f, 6}, {48, -7, 6}};

// Plays the player through the scene: the crumbling rock first, then the ice in front of the floe.
// A person in a window may tap the rocks themselves; the script only aims the idle player at the
// next unbroken one.
class GlacierRideScript : public engine::Component {
public:
    engine::Ref<game::InteractableDestructable> first, second;

    void OnStart() override {
        if (game::Player* player = game::Player::instance.get()) PutOnFigureAndPickaxe(*player);
        // The camera takes its place behind the player, as the in-level screen has it do.
        if (game::MainCamera::instance) game::MainCamera::instance->SetPreset(1);
    }
    void OnFrame() override {
        game::Player* player = game::Player::instance.get();
        if (!player || !player->allowMovement()) return;
        const bool idle = player->currentAction == game::StickmanAction::Idle ||
                          player->currentAction == game::StickmanAction::None;
        if (!idle || player->interactTarget()) return;
        if (first && !first->dead) {
            Aim(*player, *first);
        } else if (second && !second->dead) {
            Aim(*player, *second);
        }
    }

private:
    static void Aim(game::Player& player, game::InteractableDestructable& rock) {
        player.SetInteractTarget(&rock);
        rock.SetTargeted(true);
        const Vector3 at = rock.transform().position();
        player.WalkToPoint(Vector3(at.x - kReach, 0, at.z));
    }
};

std::shared_ptr<engine::Material> DustDots() {
    auto material = engine::Material::Create("Engine/Particle", Color::white());
    material->SetMainTexture(PaintInk(ReadPicture("fx/dust_dot", game::DrawingType::Stickman), 32));
    return material;
}

// A puff of dust, switched on when the rock breaks.
engine::SceneObject& AddDust(engine::Scene& scene, Vector3 at) {
    auto& dust = scene.Create("Dust");
    dust.transform().SetPosition(at + Vector3(0, 1.6f, -1));
    dust.AddWith<engine::ParticleSystem>([](engine::ParticleSystem& ps) {
        ps.looping = false;
        ps.duration = 0.25f;
        ps.rateOverTime = 160;
        ps.shape = engine::ParticleShape::Sphere;
        ps.radius = 1.4f;
        ps.startSpeed = 2.5f;
        ps.startLifetime = 1.2f;
        ps.startSize = 0.45f;
        ps.gravityModifier = 0.15f;
        ps.startColor = Color(0.55f, 0.47f, 0.38f, 0.9f);
        ps.sizeOverLifetimeEnd = 0.4f;
        ps.colorOverLifetimeEnd = Color(1, 1, 1, 0);
        ps.speedOverLifetimeEnd = 0.2f;
        ps.SetRandomSeed(11);
        ps.SetSharedMaterial(DustDots());
    });
    dust.SetActive(false);
    return dust;
}

game::RockCrumble& AddCrumblingRock(engine::Scene& scene) {
    engine::SceneObject& object = scene.Create("Crumbling Rock");
    object.transform().SetPosition(kCrumbleAt);
    engine::SceneObject& dust = AddDust(scene, kCrumbleAt);
    auto& rock = object.AddWith<game::RockCrumble>([&](game::RockCrumble& r) {
        r.supportedToolTypes = {game::ToolType::Pickaxe};
        r.maxHealth = 3;
        r.particles = &dust;
    });
    DressRock(scene, rock, kCrumbleWash);
    return rock;
}

// The valley floor below the shelf, with the cliff between them.
void AddValley(engine::Scene& scene) {
    engine::SceneObject& valley = AddGround(scene, "Valley", kFloeRight + 2, 90);
    Vector3 at = valley.transform().position();
    valley.transform().SetPosition(at - Vector3(0, kValleyDepth, 0));
    auto& cliff = scene.Create("Cliff");
    cliff.transform().SetPosition({kFloeRight, 0, 2});
    // A wash without an ink edge: ink is drawn over everything, and the floe slides past it.
    AddInkFill(cliff, {{0, 0, 0}, {2.5f, -kValleyDepth, 0}, {0, -kValleyDepth, 0}},
               Color(0.86f, 0.80f, 0.70f, 1));
}

// The sword pencil frozen in the ice: a yellow pencil with a sharpened point.
game::CollectPencil& AddSwordPencil(engine::Scene& scene) {
    return AddPencil(scene, "Sword Pencil", game::DrawingType::Sword, kIceAt + Vector3(0, 1.7f, -1.4f),
                     game::OlvexColors::Yellow, 25);
}

// The floe: a slab of ice whose top is level with the shelf. It faces away from where it will
// slide, as the glacier turns on its way.
game::Glacier& AddFloe(engine::Scene& scene) {
    auto& path = scene.Create("Glacier Path");
    path.transform().SetPosition(kPath.front());
    for (size_t i = 1; i < kPath.size(); ++i) {
        auto& point = scene.Create("Point");
        point.transform().SetParent(&path.transform(), false);
        point.transform().SetPosition(kPath[i]);
    }

    auto& floe = scene.Create("Glacier");
    floe.tag = "Terrain";
    floe.layer = game::LayerConstants::Terrain;
    floe.transform().SetPosition(kPath.front());
    floe.transform().SetRotation(engine::Quat::LookRotation({-1, 0, 0}));
    const float width = kFloeRight - kFloeLeft, mid = (kFloeLeft + kFloeRight) / 2;
    // Its local x runs along the world's depth and its local z against the slide.
    floe.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.SetCenter({4, -0.5f, 0});
        b.SetSize({16, 1, width});
    });
    floe.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
        s.playOnAwake = false;
        s.spatialBlend = 0;
    });

    // The look is laid out in the world and then put on the floe, keeping where it is.
    auto& top = scene.Create("Glacier Top");
    top.transform().SetPosition({mid, 0.02f, 6});
    top.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    const float h = width / 2;
    AddInkFill(top, {{-h, -4, 0}, {h, -4, 0}, {h, 4, 0}, {-h, 4, 0}}, kIceWash);
    AddInkStroke(top, {{-h + 2, -1.5f, -0.01f}, {-h + 4, -0.6f, -0.01f}}, kIceEdge, 0.12f);
    AddInkStroke(top, {{1, 1.5f, -0.01f}, {2.5f, 0.8f, -0.01f}, {3.5f, 1.8f, -0.01f}}, kIceEdge, 0.12f);
    auto& face = scene.Create("Glacier Face");
    face.transform().SetPosition({mid, 0, 2});
    const std::vector<Vector3> slab{{-h, 0, 0}, {h, 0, 0}, {h - 0.4f, -1.2f, 0}, {-h + 0.3f, -1.1f, 0}};
    AddInkFill(face, slab, kIceWash);
    std::vector<Vector3> edge = slab;
    edge.push_back(slab.front());
    for (Vector3& p : edge) p.z -= 0.02f;
    AddInkStroke(face, edge, kLevelInk, 0.16f);
    top.transform().SetParent(&floe.transform(), true);
    face.transform().SetParent(&floe.transform(), true);

    return floe.AddWith<game::Glacier>([&](game::Glacier& g) { g.path = &path.transform(); });
}

game::ChoppableGlacierRock& AddIce(engine::Scene& scene, game::Glacier& glacier) {
    game::CollectPencil& pencil = AddSwordPencil(scene);
    engine::SceneObject& object = scene.Create("Glacier Ice");
    object.transform().SetPosition(kIceAt);
    auto& ice = object.AddWith<game::ChoppableGlacierRock>([&](game::ChoppableGlacierRock& r) {
        r.supportedToolTypes = {game::ToolType::Pickaxe};
        r.maxHealth = 4;
        r.glacier = &glacier;
        r.swordPencil = &pencil;
    });
    DressRock(scene, ice, kIceEdge);
    return ice;
}

// The game camera: it follows the player, and the floe during the ride, from behind and above.
void AddGameCamera(engine::Scene& scene) { AddLevelCamera(scene, kSpawn + Vector3(0, 13, -16)); }

void BuildGlacierRide(engine::Scene& scene) {
    scene.Create("Messenger").Add<game::Messenger>();
    AddGameCamera(scene);
    AddGround(scene, "Shelf", -40, kFloeLeft);
    AddValley(scene);
    game::RockCrumble& crumble = AddCrumblingRock(scene);
    game::ChoppableGlacierRock& ice = AddIce(scene, AddFloe(scene));
    AddPlayer(scene, kSpawn + Vector3(0, 7, 0));
    scene.Create("Glacier Ride Script").AddWith<GlacierRideScript>([&](GlacierRideScript& s) {
        s.first = &crumble;
        s.second = &ice;
    });
}

}  // namespace

void RegisterGlacierRide(engine::SceneManager& scenes) {
    scenes.Register(kGlacierRideScene, -1, BuildGlacierRide);
}

}  // namespace content
