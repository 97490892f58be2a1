/*
 * Reads and writes a material's properties by name, falling back on defaults for what was never
 * set. "_Color" and "_MainTex" live in members of their own and the rest in maps, so the colour
 * and texture lookups test for those two names first. Writers add missing entries, through Slot
 * for textures, while readers search without adding any.
 */
#include "engine/render/material.hpp"

namespace engine {

// A null shader becomes the default one here and in SetShader, so the other methods use _shader
// without a check. The name is taken once; SetShader leaves it alone.
Material::Material(std::shared_ptr<Shader> shader) : _shader(shader ? std::move(shader) : Shader::Default()) {
    name = _shader->name;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = shader ? std::move(shader) : Shader::Default();
}

// Zero is a queue of its own; any negative value defers to the shader.
int Material::renderQueue() const { return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue; }

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

bool Material::HasProperty(std::string_view p) const {
    // _color and _main hold a value from the start, so only the flags tell a set property from an
    // untouched one.
    if (p == kColor && _colorSet) return true;
    if (p == kMainTex && _mainSet) return true;
    return _shader->HasProperty(p) || _colors.count(p) || _floats.count(p) || _textures.count(p);
}

Color Material::GetColor(std::string_view p) const {
    if (p == kColor) return _color;
    auto it = _colors.find(p);
    return it == _colors.end() ? Color::white() : it->second;
}
void Material::SetColor(std::string_view p, const Color& c) {
    if (p == kColor) {
        _color = c;
        _colorSet = true;
        return;
    }
    _colors[std::string(p)] = c;
}

float Material::GetFloat(std::string_view p) const {
    auto it = _floats.find(p);
    return it == _floats.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view p, float v) { _floats[std::string(p)] = v; }

// Setting just a scale or an offset comes through here too, so HasProperty turns true while the
// texture is still null.
Material::TextureSlot* Material::Slot(std::string_view p) {
    if (p == kMainTex) {
        _mainSet = true;
        return &_main;
    }
    return &_textures[std::string(p)];
}

const Material::TextureSlot* Material::FindSlot(std::string_view p) const {
    if (p == kMainTex) return &_main;
    auto it = _textures.find(p);
    return it == _textures.end() ? nullptr : &it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    return s ? s->texture : nullptr;
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) { Slot(p)->texture = std::move(t); }

Vector2 Material::GetTextureScale(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    return s ? s->scale : Vector2(1.0f);
}
void Material::SetTextureScale(std::string_view p, const Vector2& v) { Slot(p)->scale = v; }

Vector2 Material::GetTextureOffset(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    return s ? s->offset : Vector2(0.0f);
}
void Material::SetTextureOffset(std::string_view p, const Vector2& o) { Slot(p)->offset = o; }

std::shared_ptr<Material> Material::Create(std::string_view shaderPath, const Color& color) {
    auto m = std::make_shared<Material>(Shader::Find(shaderPath));
    m->SetColor(color);
    return m;
}

}  // namespace engine
