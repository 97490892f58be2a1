/*
 * Maps component names to type records and records back to names, so files can be read by name and
 * components named again. AddType makes its checks before it writes, so a refused class enters
 * neither map. Records are held by pointer and must outlive the registry.
 */
#include "engine/scene/component_registry.hpp"

#include "engine/object/log.hpp"

namespace engine {

std::string ComponentRegistry::ShortName(std::string_view qualified) {
    // The last "::" counts, so "a::b::Panel" gives "Panel".
    size_t at = qualified.rfind("::");
    return std::string(at == std::string_view::npos ? qualified : qualified.substr(at + 2));
}

void ComponentRegistry::AddType(std::string name, const detail::ComponentType& type) {
    if (auto it = _byName.find(name); it != _byName.end()) {
        // Registering the same class again under the same name is passed over without an error.
        if (it->second != &type) {
            Log::Error("Component name '" + name + "' is taken by " + it->second->name + "; " + type.name +
                       " is not registered");
        }
        return;
    }
    // A file keeps a component's class under "type" and its switch under "enabled" beside its fields.
    for (const FieldInfo& f : type.fields) {
        if (f.name == "type" || f.name == "enabled") {
            Log::Error("Component " + type.name + " describes a field '" + f.name +
                       "', a name files keep for themselves; the class is not registered");
            return;
        }
    }
    // A class added under a second name is found by both, but NameOf keeps giving the first, as
    // emplace leaves an existing key alone.
    _names.emplace(&type, name);
    _byName.emplace(std::move(name), &type);
}

const detail::ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const detail::ComponentType& type) const {
    auto it = _names.find(&type);
    return it == _names.end() ? std::string_view() : std::string_view(it->second);
}

std::string_view ComponentRegistry::NameOf(const Component& c) const {
    return c.componentType() ? NameOf(*c.componentType()) : std::string_view();
}

}  // namespace engine
