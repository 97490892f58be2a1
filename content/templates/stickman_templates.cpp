/*
 * Registers the templates of the stick figure and its ground shadow. The figure is put together
 * from physics, sound, the game::Stickman component and a speech bubble, while the shadow is a
 * flat disc mesh made in code. The bubble's template and pictures are registered first, because
 * each figure builds a bubble that refers to those pictures by path.
 */
#include "content/templates/stickman_templates.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/speech_bubble_template.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"

namespace content {

namespace {

using engine::Vector3;

void BuildStickman(engine::SceneObject& root) {
    root.layer = game::LayerConstants::Stickman;
    // Physics may move the figure but not turn it, so a collision can't tip it over.
    root.AddWith<engine::Rigidbody>(
        [](engine::Rigidbody& body) { body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation); });
    // Off until a body is put on; the body sizes it.
    root.AddWith<engine::CapsuleCollider>(
        [](engine::CapsuleCollider& capsule) { capsule.SetEnabled(false); });
    // A blend of 0 plays the sound flat, at the same loudness wherever the figure stands.
    root.AddWith<engine::AudioSource>([](engine::AudioSource& source) {
        source.playOnAwake = false;
        source.spatialBlend = 0;
    });
    root.Add<game::Stickman>();
    AddSpeechBubble(root);
}

// A disc of radius 0.3 in the object's X-Y plane, laid flat on the ground by the object's turn.
void BuildShadow(engine::SceneObject& root) {
    root.transform().SetLocalRotation(engine::Quat::Euler({90, 0, 0}));
    constexpr int kSides = 24;
    std::vector<Vector3> vertices{Vector3(0.0f)};
    std::vector<uint32_t> triangles;
    // A fan around vertex 0, with the rim at 1 to 24. The first triangle is 0, 1, 2; at i = 23, k
    // is 24 and 24 % 24 + 1 gives 1, which closes the disc without a doubled rim vertex.
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        vertices.emplace_back(0.3f * std::cos(a), 0.3f * std::sin(a), 0);
        const auto k = static_cast<uint32_t>(i + 1);
        triangles.insert(triangles.end(), {0, k, k % kSides + 1});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    root.Add<engine::MeshFilter>().SetMesh(mesh);
    root.Add<engine::MeshRenderer>().SetSharedMaterial(
        engine::Material::Create("Engine/VertexColor", engine::Color(0.23f, 0.2f, 0.17f, 0.35f)));
}

}  // namespace

void RegisterStickmanTemplates(engine::World& world) {
    RegisterSpeechBubbleTemplate(world);
    world.resources().RegisterTemplate(kStickmanPath, BuildStickman);
    world.resources().RegisterTemplate(kStickmanShadowPath, BuildShadow);
}

}  // namespace content
