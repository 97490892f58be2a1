/*
 * Builds animated figures in two stages: one controller is made first and then shared by the
 * figures that are added to a world. The two stages are tied together by names alone: the clips
 * address body parts by path, so the objects created for a figure must carry the same names at the
 * same depth. Footstep events in the base walk clip likewise reach their counter through its
 * registered name. A figure's index decides whether it idles or walks.
 */
#pragma once
// Rigged figures for the frame benchmarks: a body of eight parts whose animator runs four layers,
// the base one with footstep events, switching between idle and walk on a speed parameter.
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"

namespace bench {

using namespace engine;

// Counts footsteps from the walk clip's events.
class Footsteps : public Component {
public:
    int steps = 0;
    void Step(int) { ++steps; }
    // The name must match the one in the walk clip's events; the 0 or 1 they pass is ignored by
    // the counter.
    static void RegisterEntryPoints(EntryPoints<Footsteps> e) { e.add("Step", &Footsteps::Step); }
};

// Turns part a and shifts part b over one second, out and back to zero, so the end pose meets the
// start pose. An amount of 30 gives a rotation key of 30 and a shift of 0.3.
inline std::shared_ptr<AnimationClip> Swing(const std::string& name, const std::string& a,
                                            const std::string& b, float amount) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetVectorKeys(a, ClipProperty::LocalRotation,
                        {{0.0f, Vector3(0.0f)}, {0.5f, Vector3(0, 0, amount)}, {1.0f, Vector3(0.0f)}});
    clip->SetVectorKeys(b, ClipProperty::LocalPosition,
                        {{0.0f, Vector3(0.0f)}, {0.5f, Vector3(0, amount / 100, 0)}, {1.0f, Vector3(0.0f)}});
    return clip;
}

inline std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>("BenchFigure");
    c->AddFloat("Speed").AddBool("Busy");
    const char* layers[] = {"Base", "Arms", "Head", "Face"};
    const char* parts[][2] = {{"Body", "Body/Hips"},
                              {"Body/ArmL", "Body/ArmR"},
                              {"Body/Head", "Body/Head/Hat"},
                              {"Body/Head/Eyes", "Body/Head/Mouth"}};
    for (int l = 0; l < 4; ++l) {
        auto& layer = c->AddLayer(layers[l], l == 0 ? 1.0f : 0.6f);
        auto idle = Swing(std::string(layers[l]) + "Idle", parts[l][0], parts[l][1], 10);
        auto walk = Swing(std::string(layers[l]) + "Walk", parts[l][0], parts[l][1], 30);
        // Only the base layer carries the events; on all four layers a walk cycle would hold eight
        // steps instead of two.
        if (l == 0) {
            walk->AddEvent({0.25f, "Step", 0});
            walk->AddEvent({0.75f, "Step", 1});
        }
        auto& a = layer.AddState("Idle", idle);
        // Added before the next AddState call, so nothing depends on this reference outliving a
        // change to the layer's states.
        a.transitions.push_back({"Walk", {{AnimatorConditionMode::Greater, "Speed", 0.5f}}, false, 1, 0.2f});
        auto& b = layer.AddState("Walk", walk);
        b.transitions.push_back({"Idle", {{AnimatorConditionMode::Less, "Speed", 0.5f}}, false, 1, 0.2f});
    }
    return c;
}

inline void BuildFigure(World& world, int index,
                        const std::shared_ptr<const AnimatorController>& controller) {
    auto& root = world.CreateObject("Figure" + std::to_string(index));
    auto child = [&](SceneObject& parent, const char* name) -> SceneObject& {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    };
    auto& body = child(root, "Body");
    child(body, "Hips");
    child(body, "ArmL");
    child(body, "ArmR");
    auto& head = child(body, "Head");
    child(head, "Hat");
    child(head, "Eyes");
    child(head, "Mouth");
    root.Add<Footsteps>();
    auto& animator = root.Add<Animator>(controller);
    // Odd figures walk and even ones idle; 1 and 0 both lie well clear of the 0.5 threshold.
    animator.SetFloat("Speed", index % 2 ? 1.0f : 0.0f);
}

}  // namespace bench
