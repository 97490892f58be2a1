/*
 * Puts together a page on which particle and message-driven effects run side by side. A script
 * publishes rounds of effect requests through the messenger, and the effects manager is given a
 * template path for each type requested. The pen and the dust need no messages: their particle
 * systems emit by themselves, the pen's while a path component moves it. Fixed random seeds are
 * given to the paper, pen and dust.
 */
#include "content/scenes/effects_demo.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/templates/fx_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/fx/fx_manager.hpp"
#include "game/fx/particles/particle_presimulate.hpp"
#include "game/fx/particles/particle_trail.hpp"
#include "game/fx/particles/rotating_particle_system.hpp"
#include "game/fx/show_fx_message.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;
using game::FXType;

const Color kPaper{0.96f, 0.93f, 0.86f, 1.0f};
constexpr float kShowEvery = 1.2f;  // seconds between rounds of effects
constexpr float kFirstShow = 0.3f;

// Publishes one round of "showfx" texts now and then, the way level content asks for effects.
class EffectsScript : public engine::Component {
public:
    // The next time is advanced by a fixed step rather than reset from the clock, so rounds fall
    // due at 0.3, 1.5, 2.7 seconds and do not drift with the frame length. At most one round goes
    // out a frame; after a long frame, or a wait for the messenger, overdue rounds follow on
    // successive frames.
    void OnFrame() override {
        _clock += time().deltaTime();
        if (_clock < _next || !game::Messenger::instance) return;
        _next += kShowEvery;
        // Neighbours are 3.1 apart in x and alternate between the upper and lower part of the
        // page, which keeps the effects from crowding each other.
        const game::ShowFXRequest round[] = {
            {FXType::Alert, {-6.2f, 2.2f, 0}, 2.4f, false}, {FXType::Bite, {-3.1f, -1.4f, 0}, 2.4f, false},
            {FXType::Claw, {0.0f, 2.0f, 0}, 2.4f, true},    {FXType::Hit, {3.1f, -1.4f, 0}, 2.8f, false},
            {FXType::Slash, {6.2f, 2.2f, 0}, 2.4f, true},
        };
        for (const auto& r : round) {
            game::Messenger::instance->Publish(game::MessengerConstants::KeyShowFX,
                                               game::Message(this, game::FormatShowFX(r)));
        }
    }

private:
    float _clock = 0, _next = kFirstShow;
};

// Moves the pen along a figure of eight, so its trail draws behind it.
class PenPath : public engine::Component {
public:
    void OnFrame() override {
        _t += time().deltaTime();
        float a = _t * 2.2f;
        // The height swings twice for each sideways swing, which makes the path cross itself at
        // (-5, -3.3). One full loop takes about 2.9 seconds.
        transform().SetPosition({-5.0f + 2.2f * std::sin(a), -3.3f + 0.9f * std::sin(2 * a), -0.5f});
    }

private:
    float _t = 0;
};

std::shared_ptr<engine::Texture2D> PaperGrain() {
    constexpr int size = 128;  // about a pixel a texel on a 1280-wide screen, so the grain stays crisp
    auto t = std::make_shared<engine::Texture2D>(size, size);
    engine::Random random(7);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Each 32nd row is darker, which rules faint lines across the paper. As 128 is a
            // multiple of 32, the spacing carries on evenly over the seam between repeats. The
            // brightest result is 0.985, so no channel is cut off at 1.
            float grain = random.Range(-0.025f, 0.025f) + (y % 32 == 0 ? -0.05f : 0.0f);
            t->SetPixel(x, y, Color(kPaper.r + grain, kPaper.g + grain, kPaper.b + grain, 1.0f));
        }
    }
    // Needed because the paper's texture scale runs past one repeat.
    t->wrapMode = engine::TextureWrapMode::Repeat;
    t->Apply();
    return t;
}

void AddPaper(engine::Scene& scene) {
    auto& paper = scene.Create("Paper");
    // Behind the effects, which are placed at z 0 and -0.5.
    paper.transform().SetPosition({0, 0, 5});
    paper.transform().SetLocalScale({24, 14, 1});
    paper.Add<engine::MeshFilter>().sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    auto material = engine::Material::Create("Engine/Textured");
    material->SetMainTexture(PaperGrain());
    // Twelve by seven repeats on a 24 by 14 quad make each tile 2 units square, so the grain is
    // not stretched and the ruled lines lie half a unit apart.
    material->SetMainTextureScale({12, 7});
    paper.Add<engine::MeshRenderer>().SetSharedMaterial(material);
}

// Paints the dot picture into a new texture and material on each call, so the pen and the dust do
// not share one.
std::shared_ptr<engine::Material> InkDots(const Color& tint) {
    auto material = engine::Material::Create("Engine/Particle", tint);
    material->SetMainTexture(PaintInk(ReadPicture("fx/dust_dot", game::DrawingType::Stickman), 32));
    return material;
}

void AddPen(engine::Scene& scene) {
    auto& pen = scene.Create("Pen");
    pen.Add<PenPath>();
    pen.AddWith<engine::ParticleSystem>([](engine::ParticleSystem& ps) {
        // Particles stay where they were emitted; in the pen's own space they would move along
        // with it and leave no trail.
        ps.simulationSpace = engine::ParticleSpace::World;
        ps.startSpeed = 0.25f;
        ps.startLifetime = 0.9f;
        ps.startSize = 0.32f;
        // With a lifetime of 0.9 seconds, about 63 dots are alive at once.
        ps.rateOverTime = 70;
        ps.startColor = kInk;
        ps.sizeOverLifetimeEnd = 0.25f;
        ps.colorOverLifetimeEnd = Color(1, 1, 1, 0);
        ps.SetRandomSeed(3);
        ps.SetSharedMaterial(InkDots(Color::white()));
    });
    pen.Add<game::ParticleTrail>();
}

void AddDust(engine::Scene& scene) {
    auto& dust = scene.Create("Dust");
    dust.transform().SetPosition({5.0f, -3.4f, -0.5f});
    dust.AddWith<engine::ParticleSystem>([](engine::ParticleSystem& ps) {
        ps.shape = engine::ParticleShape::Sphere;
        ps.radius = 1.3f;
        ps.startSpeed = 0.15f;
        ps.startLifetime = 4;
        ps.startSize = 0.22f;
        // At 14 a second and a lifetime of 4 seconds the cloud levels off at about 56 particles,
        // which would take 4 seconds from an empty start; hence the presimulating component below.
        ps.rateOverTime = 14;
        ps.startColor = Color(0.85f, 0.55f, 0.2f, 0.8f);
        ps.colorOverLifetimeEnd = Color(1, 1, 1, 0);
        ps.SetRandomSeed(5);
        ps.SetSharedMaterial(InkDots(Color::white()));
    });
    dust.Add<game::ParticlePresimulate>();
    dust.Add<game::RotatingParticleSystem>();
}

void BuildEffectsDemo(engine::Scene& scene) {
    // The background has the paper's base colour, so any strip beyond the quad blends in.
    AddFlatCamera(scene, kPaper);
    AddPaper(scene);
    scene.Create("Messenger").Add<game::Messenger>();
    // A type added to the script's round needs its template path set here as well.
    scene.Create("FXManager").AddWith<game::FXManager>([](game::FXManager& m) {
        m.alert = FXTemplatePath(FXType::Alert);
        m.bite = FXTemplatePath(FXType::Bite);
        m.claw = FXTemplatePath(FXType::Claw);
        m.hit = FXTemplatePath(FXType::Hit);
        m.slash = FXTemplatePath(FXType::Slash);
    });
    AddPen(scene);
    AddDust(scene);
    scene.Create("Effects Script").Add<EffectsScript>();
}

}  // namespace

void RegisterEffectsDemo(engine::SceneManager& scenes) {
    scenes.Register(kEffectsDemoScene, -1, BuildEffectsDemo);
}

}  // namespace content
