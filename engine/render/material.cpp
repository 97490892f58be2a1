#include "engine/render/material.hpp"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : _shader(shader ? std::move(shader) : Shader::Default()) {
    name = _shader->name;
}

void Material::SetShader(std::shared_ptr<Shader> shader) { _shader = shader ? std::move(shader) : Shader::Default(); }

int Material::renderQueue() const { return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue; }

bool Material::HasProperty(std::string_view p) const {
    return _shader->HasProperty(p) || _colors.count(p) || _floats.count(p) || _textures.count(p);
}

Color Material::GetColor(std::string_view p) const {
    auto it = _colors.find(p);
    return it == _colors.end() ? Color::white() : it->second;
}
void Material::SetColor(std::string_view p, const Color& c) { _colors[std::string(p)] = c; }

float Material::GetFloat(std::string_view p) const {
    auto it = _floats.find(p);
    return it == _floats.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view p, float v) { _floats[std::string(p)] = v; }

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    auto it = _textures.find(p);
    return it == _textures.end() ? nullptr : it->second.texture;
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    _textures[std::string(p)].texture = std::move(t);
}

Vector2 Material::GetTextureScale(std::string_view p) const {
    auto it = _textures.find(p);
    return it == _textures.end() ? Vector2(1.0f) : it->second.scale;
}
void Material::SetTextureScale(std::string_view p, const Vector2& s) { _textures[std::string(p)].scale = s; }

Vector2 Material::GetTextureOffset(std::string_view p) const {
    auto it = _textures.find(p);
    return it == _textures.end() ? Vector2(0.0f) : it->second.offset;
}
void Material::SetTextureOffset(std::string_view p, const Vector2& o) { _textures[std::string(p)].offset = o; }

std::shared_ptr<Material> Material::Create(std::string_view shaderPath, const Color& color) {
    auto m = std::make_shared<Material>(Shader::Find(shaderPath));
    m->SetColor(color);
    return m;
}

}  // namespace engine
