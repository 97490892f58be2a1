#include "engine/render/shader.hpp"

#include <algorithm>
#include <map>

#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

bool Shader::HasProperty(std::string_view p) const {
    return std::find(properties.begin(), properties.end(), p) != properties.end();
}

namespace {

std::shared_ptr<Shader> Make(std::string name, ShadingMode s, BlendMode b, int queue,
                             std::vector<std::string> props) {
    auto sh = std::make_shared<Shader>();
    sh->name = std::move(name);
    sh->shading = s;
    sh->blend = b;
    sh->renderQueue = queue;
    sh->properties = std::move(props);
    return sh;
}

using Table = std::map<std::string, std::shared_ptr<Shader>, std::less<>>;

const Table& BuiltIns() {
    // Read-only after it is built: the shading modes the game and the content ask for by path.
    static const Table table = [] {
        Table t;
        auto add = [&](std::shared_ptr<Shader> s) { t[s->name] = std::move(s); };
        const std::vector<std::string> colorOnly{"_Color"};
        const std::vector<std::string> textured{"_Color", "_MainTex"};
        const std::vector<std::string> liquid{"_Color", "_MainTex", "_Mask"};
        add(Make("Engine/UnlitColor", ShadingMode::UnlitColor, BlendMode::Opaque, 2000, colorOnly));
        add(Make("Engine/VertexColor", ShadingMode::VertexColor, BlendMode::Alpha, 3000, colorOnly));
        add(Make("Engine/Textured", ShadingMode::Textured, BlendMode::Opaque, 2000, textured));
        add(Make("Engine/Transparent", ShadingMode::Textured, BlendMode::Alpha, 3000, textured));
        add(Make("Engine/Additive", ShadingMode::Textured, BlendMode::Additive, 3000, textured));
        add(Make("Engine/Multiply", ShadingMode::Textured, BlendMode::Multiply, 3000, textured));
        add(Make("Engine/Sprite", ShadingMode::Textured, BlendMode::Alpha, 3000, textured));
        add(Make("Engine/Particle", ShadingMode::Textured, BlendMode::Alpha, 3000, textured));
        add(Make("Engine/Text", ShadingMode::Textured, BlendMode::Alpha, 4000, textured));
        // Strokes: flat colour, blended so faded and dying strokes show through.
        add(Make("Shaders/BlackLine", ShadingMode::VertexColor, BlendMode::Alpha, 3000, colorOnly));
        // Liquids read their extent from a mask texture; fog and scenery fade with alpha.
        for (const char* base : {"Water", "Ink", "Lava", "Canyon", "Combined"}) {
            for (const char* q : {"", "Simple", "Beautiful"}) {
                add(Make(std::string("Shaders/") + base + "Shader" + q, ShadingMode::Textured,
                         BlendMode::Alpha, 3000, liquid));
            }
        }
        for (const char* q : {"", "Simple"}) {
            add(Make(std::string("Shaders/FogShader") + q, ShadingMode::Textured, BlendMode::Alpha, 3000,
                     textured));
        }
        return t;
    }();
    return table;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view path) {
    if (World* w = World::current()) {
        if (auto s = w->resources().Load<Shader>(path)) return s;
    }
    const Table& t = BuiltIns();
    auto it = t.find(path);
    if (it != t.end()) return it->second;
    Log::Warning("Shader not found: \"" + std::string(path) + "\"");
    return nullptr;
}

std::shared_ptr<Shader> Shader::Default() { return BuiltIns().find("Engine/UnlitColor")->second; }

std::vector<std::string> Shader::BuiltInNames() {
    std::vector<std::string> out;
    for (auto& [name, s] : BuiltIns()) out.push_back(name);
    return out;
}

}  // namespace engine
