// What frogs and fire cost: 100 frogs with the player in their arc, warning, shooting and resting in
// turn, and 100 flame rocks breathing their aimed fire at him, each beside a flame jet fired on a
// clock. The first benchmark times their own frame steps (the frogs' timers and tongue tips, the
// rocks' fire cycle and aim, the fire volumes' wire boxes), the second the whole frame around them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/enemies/enemy_frog.hpp"
#include "game/creatures/fire/enemy_flame_rock.hpp"
#include "game/creatures/fire/flame_jet.hpp"
#include "game/creatures/fire/flamerock_attack_trigger.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/interactable_destructable.hpp"

namespace {

using engine::Vector3;

// Frogs, rocks and jets each come in this number, laid out as ten rows of ten. The row and column
// arithmetic and the jets' groups of ten are written for 100.
constexpr int kEach = 100;

// Declares the parameters and triggers for both frogs and rocks, so one controller can be shared
// by all of them. Its single state has no clip, which keeps the animation work small.
std::shared_ptr<const engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>("BenchFire");
    controller->AddLayer("Base").AddState("Default");
    controller->AddBool("PlayerSighted")
        .AddBool("Warning")
        .AddBool("Tongue")
        .AddBool("Ice")
        .AddBool("Attacking");
    controller->AddBool("Charging").AddFloat("Direction");
    for (const char* t : {"Attack", "IdleA", "IdleB", "Freeze", "Thaw", "Hit", "Die"})
        controller->AddTrigger(t);
    return controller;
}

// Holds the scene that both benchmarks run on. The constructor builds it and plays one second;
// after that a benchmark either calls the creatures directly or plays whole frames. The raw
// pointers refer to objects living in the world, so they must not be used after it is gone.
struct FireLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::EnemyFrog*> frogs;
    std::vector<game::EnemyFlameRock*> rocks;
    std::vector<game::FlamerockAttackTrigger*> fires;
    std::vector<game::FlameJet*> jets;
    int frame = 0;

    FireLevel() {
        // A fixed seed gives each run the same random sequence, so timings can be compared.
        world.random().InitState(7);
        content::RegisterStickmanTemplates(world);
        auto& ground = world.CreateObject("Ground");
        ground.tag = game::TagConstants::Terrain;
        ground.layer = game::LayerConstants::Terrain;
        ground.transform().SetPosition({0, -0.5f, 0});
        // One unit high and placed at y -0.5, the ground has its top at y 0, the height at which
        // the creatures are placed.
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 200}); });
        auto& player = world.CreateObject("Player");
        player.tag = game::TagConstants::Player;
        player.transform().SetPosition({0, 1, -12});
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        auto& figure = player.Add<game::Player>();
        // Together with the zero damage set on frogs and rocks, this keeps the player alive
        // however many iterations are run.
        figure.health = 1e9f;
        figure.invincibilityTime = 1e9f;  // the fire keeps burning him without a log line a blow
        auto controller = Controller();
        for (int i = 0; i < kEach; ++i) {
            // Within the frogs' 15 units of the player and in front of him, so every frog runs its cycle.
            const Vector3 at{-9 + 2.0f * static_cast<float>(i % 10), 0,
                             -4 + 1.5f * static_cast<float>(i / 10)};
            frogs.push_back(&MakeFrog(at, controller));
            rocks.push_back(&MakeRock(at + Vector3(0.5f, 0, 40), controller));
            jets.push_back(&MakeJet(at + Vector3(0, 0, 70)));
        }
        // Sixty frames let the scene settle before anything is timed. The jets of groups 0 and 1
        // are fired during them, at frames 0 and 30.
        Frames(60);
    }

    engine::SceneObject& Child(engine::SceneObject& root, const char* name) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&root.transform(), false);
        return o;
    }
    // Returns the object still inactive. The caller adds the remaining components, sets their
    // references and only then activates it, so that the creature does not start with its triggers
    // or targets unset.
    engine::SceneObject& Root(const char* name, Vector3 at) {
        auto& root = world.CreateObject(name);
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1.6f, 1, 0.8f}); });
        // Kinematic and free of gravity, so the physics step neither drops the creatures nor
        // pushes them out of the grid.
        root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        return root;
    }

    game::EnemyFrog& MakeFrog(Vector3 at,
                              const std::shared_ptr<const engine::AnimatorController>& controller) {
        auto& root = Root("Frog", at);
        auto& tip = Child(root, "Tip");
        tip.transform().SetLocalPosition({-1, 0.8f, -0.3f});
        auto& back = Child(root, "Back");
        auto& sprites = Child(root, "Sprites");
        root.Add<engine::Animator>(controller);
        auto& frog = root.Add<game::EnemyFrog>();
        frog.tongueTarget = &tip;
        frog.tongueBackMesh = &back;
        frog.sprites = &sprites;
        // The tongue can strike throughout the run without wearing the player down or shoving him
        // away from his place.
        frog.damage = 0;
        frog.knockBack.active = false;
        root.SetActive(true);
        return frog;
    }

    // Wires a rock to two trigger volumes, one for sight and one for the fire, and records the
    // fire volume in fires so that its frame step can be timed separately.
    game::EnemyFlameRock& MakeRock(Vector3 at,
                                   const std::shared_ptr<const engine::AnimatorController>& controller) {
        auto& root = Root("FlameRock", at);
        auto& sight = Child(root, "Sight");
        sight.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(0.5f);
            s.SetTrigger(true);
        });
        auto& seen = sight.Add<game::PlayerTrigger>();
        auto& fire = Child(root, "Fire");
        fire.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(0.5f);
            s.SetTrigger(true);
        });
        fire.Add<game::Wireable>();
        auto& trigger = fire.Add<game::FlamerockAttackTrigger>();
        root.AddWith<game::InteractableDestructable>(
            [](game::InteractableDestructable& d) { d.playerTrigger = nullptr; });
        root.Add<engine::Animator>(controller);
        auto& rock = root.Add<game::EnemyFlameRock>();
        rock.sightTrigger = &seen;
        rock.attackTrigger = &trigger;
        rock.attidude = game::CreatureAttitude::Hostile;
        rock.damage = 0;
        root.SetActive(true);
        // Presence is set by hand: the volumes have a radius of only 0.5 and the player is at
        // least 48 units away, so no overlap would report him. It is done after activation, once
        // the rock and its volumes are running.
        seen.SetPlayerIsPresent(true);
        trigger.SetPlayerIsPresent(true);
        fires.push_back(&trigger);
        return rock;
    }

    // Unlike the creatures, the jet's root is active from the start, so its damage reference is
    // handed over in the AddWith callback. The damage volume begins switched off.
    game::FlameJet& MakeJet(Vector3 at) {
        auto& root = world.CreateObject("FlameJet");
        root.transform().SetPosition(at);
        auto& damage = Child(root, "Damage");
        damage.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({1, 4, 1});
            b.SetTrigger(true);
        });
        auto& hurt = damage.Add<game::DamageCreatureTrigger>();
        damage.SetActive(false);
        return root.AddWith<game::FlameJet>([&](game::FlameJet& j) { j.damageCollider = &hurt; });
    }

    // The jets' clock: every jet fired every five seconds, a tenth of them each half second.
    void FireJets() {
        // At 60 frames a second a group's turn comes each 30 frames. Frame 90 gives group 3, which
        // fires jets 3, 13, 23 and so on up to 93; after 300 frames the round begins again.
        // Spreading the jets this way avoids one frame carrying the cost of all 100.
        if (frame % 30 == 0) {
            const int group = (frame / 30) % 10;
            for (size_t i = static_cast<size_t>(group); i < jets.size(); i += 10) jets[i]->Fire();
        }
        // Counts calls, not clock time, so this must be called exactly once per frame to keep the
        // rhythm.
        ++frame;
    }

    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            // Jets are fired before the step, so the step that follows already includes them.
            FireJets();
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The frogs', rocks' and fire volumes' frame steps alone, as the world calls them in a frame.
void BM_Frogs100Rocks100FrameStep(benchmark::State& state) {
    FireLevel level;
    for (auto _ : state) {
        // The clock is not advanced and the world is not stepped here, which leaves physics and
        // animators out of the timing. Firing the jets is still timed, though it does something in
        // only one iteration of thirty.
        level.FireJets();
        for (auto* f : level.frogs) f->OnFrame();
        for (auto* r : level.rocks) r->OnFrame();
        for (auto* t : level.fires) t->OnFrame();
    }
    // A snapshot taken after the last iteration. The counters show whether the creatures were
    // really in their cycles; zeros in all three would suggest that the timing covered idle ones.
    int warning = 0, tongue = 0, flaming = 0;
    for (auto* f : level.frogs) {
        warning += f->isWarning();
        tongue += f->isTongueExtended();
    }
    for (auto* t : level.fires) flaming += t->flaming;
    state.counters["frogs warning"] = warning;
    state.counters["tongues out"] = tongue;
    state.counters["rocks flaming"] = flaming;
}
BENCHMARK(BM_Frogs100Rocks100FrameStep)->Unit(benchmark::kMicrosecond);

// The whole frame with them and their jets: physics of their volumes, animators, the jets' routines.
void BM_Frogs100Rocks100JetsWholeFrame(benchmark::State& state) {
    // Building the level and its first 60 frames happen before the loop, so they are not part of
    // the measured time.
    FireLevel level;
    for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_Frogs100Rocks100JetsWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
