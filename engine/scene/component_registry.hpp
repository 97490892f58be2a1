#pragma once
// The component classes that scene and template files may name, each registered once under its
// name. What a class offers a file (its described fields, its entry points) lives on its type record,
// beside the class; the registry only maps names to those records.
#include <map>
#include <string>
#include <string_view>

#include "engine/object/component.hpp"

namespace engine {

class ComponentRegistry {
public:
    // Registers T under `name`, or under its class name without namespaces when none is given. A
    // second class under a name already taken is refused with an error line.
    template <class T>
    void Add(std::string name = {}) {
        static_assert(std::is_base_of_v<Component, T>, "Add<T> needs a component type");
        const detail::ComponentType& type = detail::TypeOf<T>();
        AddType(name.empty() ? ShortName(type.name) : std::move(name), type);
    }
    void AddType(std::string name, const detail::ComponentType& type);

    // Null when no class is registered under `name`.
    const detail::ComponentType* Find(std::string_view name) const;
    // The name a component's class is registered under; empty when it is not registered.
    std::string_view NameOf(const detail::ComponentType& type) const;
    std::string_view NameOf(const Component& c) const;
    const std::map<std::string, const detail::ComponentType*, std::less<>>& types() const { return _byName; }

    static std::string ShortName(std::string_view qualified);

private:
    std::map<std::string, const detail::ComponentType*, std::less<>> _byName;
    std::map<const detail::ComponentType*, std::string> _names;
};

}  // namespace engine
