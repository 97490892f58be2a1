#pragma once
// Material: a shader with its settings: named colours, floats and textures (each texture with a scale
// and an offset), and a render queue. Renderers share a material until one asks for its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Material {
public:
    std::string name;

    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);

    // The shader's queue unless set here (-1 means "from the shader").
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // True when the shader declares the property or it was set on this material.
    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property) const;  // white when unset
    void SetColor(std::string_view property, const Color& c);
    float GetFloat(std::string_view property) const;  // 0 when unset
    void SetFloat(std::string_view property, float v);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when unset
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view property) const;  // (0, 0) when unset
    void SetTextureOffset(std::string_view property, const Vector2& offset);

    // "_Color" and "_MainTex", kept apart from the other properties because every draw reads them.
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return _main.texture; }
    const Texture* mainTexturePtr() const { return _main.texture.get(); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    const Vector2& mainTextureScale() const { return _main.scale; }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    const Vector2& mainTextureOffset() const { return _main.offset; }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // A material of `shader`'s path ("Shaders/BlackLine"); the default shader when it is unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderPath, const Color& color = Color::white());

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
    };
    TextureSlot* Slot(std::string_view p);
    const TextureSlot* FindSlot(std::string_view p) const;

    std::shared_ptr<Shader> _shader;
    int _renderQueue = -1;
    Color _color = Color::white();
    bool _colorSet = false;
    TextureSlot _main;
    bool _mainSet = false;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, TextureSlot, std::less<>> _textures;
};

}  // namespace engine
