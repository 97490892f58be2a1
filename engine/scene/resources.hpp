#pragma once
// Resources by path: templates (recipes that build an object tree) and typed assets such as text.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/text.hpp"

namespace engine {

class World;

struct TextAsset {
    std::string name;
    std::string text;
};

using TemplateRecipe = std::function<void(SceneObject& root)>;

class Resources {
public:
    void RegisterTemplate(std::string path, TemplateRecipe recipe);
    // A registered recipe, else the template file "<content folder>/templates/PATH.json", read once
    // and kept; null when there is neither (or the path could leave that folder).
    const TemplateRecipe* FindTemplate(std::string_view path);
    // Where the content's files are; template files are found below it.
    void SetContentFolder(std::string folder) { _contentFolder = std::move(folder); }
    const std::string& contentFolder() const { return _contentFolder; }
    // Whether `path` names a template that could sit under the content folder: segments of letters,
    // digits, spaces and "_-.()", none of them "." or "..", no leading '/'.
    static bool IsSafeTemplatePath(std::string_view path);

    // The paths of the template files being built right now, outermost first, so a file that
    // includes itself (or nests too deep) is caught before it recurses.
    std::vector<std::string>& templatesBeingBuilt() { return _building; }

    template <class T>
    void Register(std::string path, std::shared_ptr<T> asset) {
        _assets[{std::move(path), std::type_index(typeid(T))}] = std::move(asset);
    }
    // Null when nothing of that type is registered under `path`.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) const {
        // Looked up without making a string: the interface asks for its textures every frame.
        auto it =
            _assets.find(std::pair<std::string_view, std::type_index>(path, std::type_index(typeid(T))));
        return it == _assets.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Untyped, for readers that know the type only as a record: null when there is none.
    std::shared_ptr<void> Load(std::string_view path, std::type_index type) const;
    // The path an asset is registered under; null when it is not registered.
    const std::string* PathOf(const void* asset, std::type_index type) const;

    // The first T on the template stored at `path` or below it. The template is built once, the first
    // time it is asked for, under an inactive holder kept across scene loads: its hooks never run, and
    // every caller shares that one copy. Null when there is no such template or it holds no T.
    template <class T>
    T* LoadComponent(World& world, std::string_view path) {
        SceneObject* stored = StoredTemplate(world, path);
        return stored ? stored->GetInChildren<T>(true) : nullptr;
    }
    // The root of that shared copy; null (and an error line) when no template is stored at `path`.
    SceneObject* StoredTemplate(World& world, std::string_view path);

private:
    std::map<std::string, TemplateRecipe, std::less<>> _templates;
    std::string _contentFolder;
    std::vector<std::string> _building;
    std::map<std::string, Ref<SceneObject>, std::less<>> _stored;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, TextPairLess<std::type_index>>
        _assets;
};

}  // namespace engine
