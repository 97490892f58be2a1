#include "engine/scene/resources.hpp"

#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateRecipe recipe) {
    _templates[std::move(path)] = std::move(recipe);
}

const TemplateRecipe* Resources::FindTemplate(std::string_view path) const {
    auto it = _templates.find(path);
    return it == _templates.end() ? nullptr : &it->second;
}

SceneObject* Resources::StoredTemplate(World& world, std::string_view path) {
    if (auto it = _stored.find(path); it != _stored.end() && it->second) return it->second.get();
    if (!FindTemplate(path)) {
        Log::Error("No template at '" + std::string(path) + "'");
        return nullptr;
    }
    SceneObject& holder = world.CreateObject("Stored templates", &world.scenes().keptScene());
    holder.SetActive(false);
    SceneObject* stored = world.Instantiate(path, &holder.transform());
    if (stored) _stored[std::string(path)] = Ref<SceneObject>(stored);
    return stored;
}

}  // namespace engine
