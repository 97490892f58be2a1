#include "engine/scene/resources.hpp"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateRecipe recipe) {
    _templates[std::move(path)] = std::move(recipe);
}

const TemplateRecipe* Resources::FindTemplate(std::string_view path) const {
    auto it = _templates.find(path);
    return it == _templates.end() ? nullptr : &it->second;
}

}  // namespace engine
