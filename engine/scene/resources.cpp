/*
 * Finds templates and typed assets by path and keeps what it has found. A template look-up tries
 * the recipes already held first and a JSON file under the content folder second, and what comes
 * of reading that file is kept as a recipe. StoredTemplate builds on that look-up: it instantiates
 * a template under an inactive holder and hands the same copy to later callers.
 */
#include "engine/scene/resources.hpp"

#include <filesystem>

#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateRecipe recipe) {
    _templates[std::move(path)] = std::move(recipe);
}

bool Resources::IsSafeTemplatePath(std::string_view path) {
    if (path.empty() || path.size() > 512 || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    // Runs while start is at most the size, so the last segment, which has no slash after it, is
    // checked too: "a/b" gives 0 to 1, then 2 to 3, and the next start of 4 ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char ch : segment) {
            const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                               (ch >= '0' && ch <= '9') || ch == ' ' || ch == '_' || ch == '-' || ch == '.' ||
                               ch == '(' || ch == ')';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

const TemplateRecipe* Resources::FindTemplate(std::string_view path) {
    auto it = _templates.find(path);
    if (it != _templates.end()) return &it->second;
    if (_contentFolder.empty() || !IsSafeTemplatePath(path)) return nullptr;
    const std::string file = _contentFolder + "/templates/" + std::string(path) + ".json";
    std::error_code ec;
    // The error_code form answers false on a failed look instead of throwing. Nothing is kept for
    // a missing file, so one added later is still found.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::shared_ptr<const SceneFile> parsed = SceneFile::Load(file);
    if (!parsed || !parsed->isTemplate()) {
        if (parsed) Log::Error(file + ": not a template file");
        // Kept as a recipe that builds an empty root: the file is not read again on every call.
        _templates[std::string(path)] = [](SceneObject&) {};
        return &_templates[std::string(path)];
    }
    if (parsed->name() != path) {
        Log::Warning(file + ": names itself '" + parsed->name() + "' but is found as '" + std::string(path) +
                     "'");
    }
    auto& recipe = _templates[std::string(path)];
    // The lambda shares ownership of the parsed file, which therefore lives as long as the recipe
    // or a copy of it.
    recipe = [parsed](SceneObject& root) { parsed->FillTemplate(root); };
    return &recipe;
}

std::shared_ptr<void> Resources::Load(std::string_view path, std::type_index type) const {
    auto it = _assets.find(std::pair<std::string_view, std::type_index>(path, type));
    return it == _assets.end() ? nullptr : it->second;
}

const std::string* Resources::PathOf(const void* asset, std::type_index type) const {
    if (!asset) return nullptr;
    for (auto& [key, value] : _assets) {
        if (key.second == type && value.get() == asset) return &key.first;
    }
    return nullptr;
}

SceneObject* Resources::StoredTemplate(World& world, std::string_view path) {
    // An entry whose reference has gone empty falls through and is built anew.
    if (auto it = _stored.find(path); it != _stored.end() && it->second) return it->second.get();
    if (!FindTemplate(path)) {
        Log::Error("No template at '" + std::string(path) + "'");
        return nullptr;
    }
    SceneObject& holder = world.CreateObject("Stored templates", &world.scenes().keptScene());
    // Switched off before the template is built under it, so the copy is inactive from the start.
    holder.SetActive(false);
    SceneObject* stored = world.Instantiate(path, &holder.transform());
    if (stored) _stored[std::string(path)] = Ref<SceneObject>(stored);
    return stored;
}

}  // namespace engine
