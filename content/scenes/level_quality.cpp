#include "content/scenes/level_quality.hpp"

#include <memory>
#include <string>

#include "content/scenes/level_kit.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/quality/quality_manager.hpp"

namespace content {

namespace {

constexpr float kFogHeight = 12;
constexpr float kFogDensity = 0.7f;  // at the foot of the haze, and all over the simple shader's band

std::shared_ptr<engine::Shader> MakeShader(const char* path, engine::ShadingMode shading,
                                           engine::BlendMode blend, int queue, bool lit) {
    auto shader = std::make_shared<engine::Shader>();
    shader->name = path;
    shader->shading = shading;
    shader->blend = blend;
    shader->renderQueue = queue;
    shader->lit = lit;
    // The ground is seen from above only; the haze from in front of it.
    shader->cull = blend == engine::BlendMode::Opaque ? engine::CullMode::Back : engine::CullMode::Off;
    shader->properties = shading == engine::ShadingMode::Textured
                             ? std::vector<std::string>{"_Color", "_MainTex"}
                             : std::vector<std::string>{"_Color"};
    return shader;
}

// White fading from the bottom row to nothing at the top; the material's colour gives it the
// paper's tone and the haze's density.
std::shared_ptr<engine::Texture2D> FogRamp() {
    constexpr int kRows = 32;
    auto texture = std::make_shared<engine::Texture2D>(1, kRows);
    for (int y = 0; y < kRows; ++y) {
        const float up = static_cast<float>(y) / (kRows - 1);
        texture->SetPixel(0, y, {1, 1, 1, (1 - up) * (1 - up)});
    }
    texture->Apply();
    return texture;
}

}  // namespace

void RegisterLevelShaders(engine::World& world) {
    using engine::BlendMode;
    using engine::ShadingMode;
    engine::Resources& resources = world.resources();
    const std::shared_ptr<engine::Shader> shaders[] = {
        MakeShader("Shaders/CanyonShaderSimple", ShadingMode::UnlitColor, BlendMode::Opaque, 2000, false),
        MakeShader("Shaders/CanyonShader", ShadingMode::Textured, BlendMode::Opaque, 2000, false),
        MakeShader("Shaders/CanyonShaderBeautiful", ShadingMode::Textured, BlendMode::Opaque, 2000, true),
        MakeShader("Shaders/FogShaderSimple", ShadingMode::UnlitColor, BlendMode::Alpha, 3000, false),
        MakeShader("Shaders/FogShader", ShadingMode::Textured, BlendMode::Alpha, 3000, false),
    };
    for (const auto& shader : shaders) resources.Register<engine::Shader>(shader->name, shader);
}

engine::MeshRenderer& AddFog(engine::Scene& scene, float x0, float x1, float z) {
    engine::SceneObject& fog = engine::CreatePrimitive(scene.world(), engine::PrimitiveType::Quad, "Fog");
    fog.transform().SetPosition({(x0 + x1) / 2, kFogHeight / 2 - 1, z});
    fog.transform().SetLocalScale({x1 - x0, kFogHeight, 1});
    engine::Color haze = kLevelPaper;
    haze.a = kFogDensity;
    auto material = engine::Material::Create("Shaders/FogShader", haze);
    material->SetMainTexture(FogRamp());
    auto* renderer = fog.Get<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return *renderer;
}

game::QualityManager& AddQualityManager(engine::Scene& scene, const std::vector<std::string>& terrain,
                                        engine::MeshRenderer* fog) {
    engine::MeshRenderer* first = nullptr;
    for (const std::string& name : terrain) {
        engine::SceneObject* object = scene.world().Find(name);
        engine::MeshRenderer* renderer = object ? object->Get<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        // The manager sets the shader on the first renderer's own material: made here, it is the
        // one every stretch wears.
        if (!first)
            first = renderer;
        else
            renderer->SetSharedMaterial(first->material());
    }
    engine::SceneObject& object = scene.Create("QualityManager");
    object.Add<game::FrameRateCounter>();
    return object.AddWith<game::QualityManager>([&](game::QualityManager& q) {
        q.terrain = first;
        q.fog = fog;
    });
}

}  // namespace content
