/*
 * Describes the ground and haze shaders in code and registers them with the world's resources,
 * each under its own name as the path. That has to happen before anything loads them by those
 * paths.
 */
#include "content/scenes/level_quality.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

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
    // Only textured shaders list a main texture. CanyonShader gets both properties, while
    // CanyonShaderSimple has the colour alone.
    shader->properties = shading == engine::ShadingMode::Textured
                             ? std::vector<std::string>{"_Color", "_MainTex"}
                             : std::vector<std::string>{"_Color"};
    return shader;
}

}  // namespace

void RegisterLevelShaders(engine::World& world) {
    using engine::BlendMode;
    using engine::ShadingMode;
    engine::Resources& resources = world.resources();
    // The opaque ground uses queue 2000 and the translucent haze 3000, so the haze is drawn later
    // and blends over ground already there. A new entry with alpha blending also becomes visible
    // from both sides, because MakeShader derives culling from the blend mode.
    const std::shared_ptr<engine::Shader> shaders[] = {
        MakeShader("Shaders/CanyonShaderSimple", ShadingMode::UnlitColor, BlendMode::Opaque, 2000, false),
        MakeShader("Shaders/CanyonShader", ShadingMode::Textured, BlendMode::Opaque, 2000, false),
        MakeShader("Shaders/CanyonShaderBeautiful", ShadingMode::Textured, BlendMode::Opaque, 2000, true),
        MakeShader("Shaders/FogShaderSimple", ShadingMode::UnlitColor, BlendMode::Alpha, 3000, false),
        MakeShader("Shaders/FogShader", ShadingMode::Textured, BlendMode::Alpha, 3000, false),
    };
    for (const auto& shader : shaders) resources.Register<engine::Shader>(shader->name, shader);
}

}  // namespace content
