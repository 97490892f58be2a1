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
        // Textured solid geometry (blocks, walls) drops its back faces; a plain colour, strokes,
        // sprites, particles and liquids are seen from either side. The unlit, text and glow modes
        // ignore lights.
        auto solid = [](std::shared_ptr<Shader> s) {
            s->cull = CullMode::Back;
            s->lit = true;
            return s;
        };
        auto lit = [](std::shared_ptr<Shader> s) {
            s->lit = true;
            return s;
        };
        add(Make("Engine/UnlitColor", ShadingMode::UnlitColor, BlendMode::Opaque, 2000, colorOnly));
        add(lit(Make("Engine/VertexColor", ShadingMode::VertexColor, BlendMode::Alpha, 3000, colorOnly)));
        add(solid(Make("Engine/Textured", ShadingMode::Textured, BlendMode::Opaque, 2000, textured)));
        add(lit(Make("Engine/Transparent", ShadingMode::Textured, BlendMode::Alpha, 3000, textured)));
        add(Make("Engine/Additive", ShadingMode::Textured, BlendMode::Additive, 3000, textured));
        add(Make("Engine/Multiply", ShadingMode::Textured, BlendMode::Multiply, 3000, textured));
        add(lit(Make("Engine/Sprite", ShadingMode::Textured, BlendMode::Alpha, 3000, textured)));
        add(lit(Make("Engine/Particle", ShadingMode::Textured, BlendMode::Alpha, 3000, textured)));
        add(Make("Engine/Text", ShadingMode::Textured, BlendMode::Alpha, 4000, textured));
        // Strokes: flat colour, blended so faded and dying strokes show through.
        add(lit(Make("Shaders/BlackLine", ShadingMode::VertexColor, BlendMode::Alpha, 3000, colorOnly)));
        // Liquids show where their mask's channel is bright: water is blue, ink green, lava red; the
        // combined pool shows all three. Fog and scenery fade with alpha.
        const std::pair<const char*, MaskChannel> liquids[] = {{"Water", MaskChannel::Blue},
                                                               {"Ink", MaskChannel::Green},
                                                               {"Lava", MaskChannel::Red},
                                                               {"Canyon", MaskChannel::Brightest},
                                                               {"Combined", MaskChannel::Brightest}};
        for (const auto& [base, channel] : liquids) {
            for (const char* q : {"", "Simple", "Beautiful"}) {
                auto s = lit(Make(std::string("Shaders/") + base + "Shader" + q, ShadingMode::Textured,
                                  BlendMode::Alpha, 3000, liquid));
                s->mask = channel;
                add(std::move(s));
            }
        }
        for (const char* q : {"", "Simple"}) {
            add(lit(Make(std::string("Shaders/FogShader") + q, ShadingMode::Textured, BlendMode::Alpha, 3000,
                         textured)));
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
