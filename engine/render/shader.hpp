#pragma once
// Shaders are shading modes of our own, registered by path: how a triangle's colour is made
// (material colour, vertex colour, texture) and how it is blended onto what is already drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadingMode {
    UnlitColor,   // the material's "_Color"
    VertexColor,  // vertex colours times "_Color"
    Textured,     // "_MainTex" times "_Color" (times vertex colours when the mesh has them)
};

enum class BlendMode { Opaque, Alpha, Additive, Multiply };

// Which side of a triangle is dropped. The front is the side where the triangle runs clockwise on
// screen, as the standard meshes are wound.
enum class CullMode { Off, Back, Front };

// The channel of a "_Mask" texture that says how much of a surface shows; None ignores the mask.
enum class MaskChannel { None, Red, Green, Blue, Brightest };

class Shader {
public:
    std::string name;
    ShadingMode shading = ShadingMode::UnlitColor;
    BlendMode blend = BlendMode::Opaque;
    int renderQueue = 2000;  // geometry 2000, transparent 3000, overlay 4000
    CullMode cull = CullMode::Off;
    MaskChannel mask = MaskChannel::None;
    bool lit = false;  // tinted by the point lights in range
    // Property names a material of this shader has from the start ("_Color", "_MainTex", "_Mask").
    std::vector<std::string> properties;

    bool HasProperty(std::string_view p) const;

    // A shader registered under `path` in the running world's resources, else a built-in one; null
    // (and a warning) when neither exists.
    static std::shared_ptr<Shader> Find(std::string_view path);
    // The shader used when a material has none.
    static std::shared_ptr<Shader> Default();
    // The names of the built-in shaders.
    static std::vector<std::string> BuiltInNames();
};

}  // namespace engine
