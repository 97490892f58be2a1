#pragma once
// Entry points by name: content binds animation events, button lists, cutscene calls and messages
// to public methods by name. Each component class registers its entry points once, in a static
// `RegisterEntryPoints(engine::EntryPoints<T> e)`; a class that registers none inherits its base's.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/object/ref.hpp"
#include "engine/object/text.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Component;

// The optional argument of a call by name.
using EntryArg = std::variant<std::monostate, std::string, int, float, Ref<Object>>;

class EntryTable {
public:
    using Invoker = std::function<bool(Component&, const EntryArg&)>;
    void Set(std::string name, Invoker invoker) { _entries[std::move(name)] = std::move(invoker); }
    const Invoker* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

private:
    // Found by name straight from the caller's view of it: calls by name are frequent.
    std::unordered_map<std::string, Invoker, TextHash, std::equal_to<>> _entries;
};

namespace detail {
// Argument conversions: numbers convert between int and float; a missing argument is the default.
bool ArgTo(const EntryArg& arg, std::string& out);
bool ArgTo(const EntryArg& arg, int& out);
bool ArgTo(const EntryArg& arg, float& out);
bool ArgTo(const EntryArg& arg, bool& out);
bool ArgTo(const EntryArg& arg, Object*& out);
// Any other object pointer: the argument's target seen as that type, or null.
template <class P>
requires std::is_pointer_v<P> &&(!std::is_same_v<P, Object*>)bool ArgTo(const EntryArg& arg, P& out) {
    Object* o = nullptr;
    if (!ArgTo(arg, o)) return false;
    out = dynamic_cast<P>(o);
    return true;
}
}  // namespace detail

template <class T>
class EntryPoints {
public:
    explicit EntryPoints(EntryTable& table) : _table(&table) {}

    // Adds `method` (of T or one of its bases) under `name`; the argument is converted to its type.
    template <class U>
    requires std::is_base_of_v<U, T>
    void add(const std::string& name, void (U::*method)()) {
        _table->Set(name, [method](Component& c, const EntryArg&) {
            (static_cast<T&>(c).*method)();
            return true;
        });
    }

    template <class U, class A>
    requires std::is_base_of_v<U, T>
    void add(const std::string& name, void (U::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        _table->Set(name, [method](Component& c, const EntryArg& arg) {
            Arg value{};
            if (!detail::ArgTo(arg, value)) return false;
            (static_cast<T&>(c).*method)(value);
            return true;
        });
    }

    // A routine under `name`: calling it starts the routine on the component called.
    template <class U>
    requires std::is_base_of_v<U, T>
    void add(const std::string& name, Routine (U::*method)()) {
        _table->Set(name, [method](Component& c, const EntryArg&) {
            T& self = static_cast<T&>(c);
            self.StartRoutine((self.*method)());
            return true;
        });
    }

    template <class U, class A>
    requires std::is_base_of_v<U, T>
    void add(const std::string& name, Routine (U::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        _table->Set(name, [method](Component& c, const EntryArg& arg) {
            Arg value{};
            if (!detail::ArgTo(arg, value)) return false;
            T& self = static_cast<T&>(c);
            self.StartRoutine((self.*method)(value));
            return true;
        });
    }

    // A view of the same table for a base class, so a class can add its base's entry points first.
    template <class B>
    requires std::is_base_of_v<B, T>
    operator EntryPoints<B>() const { return EntryPoints<B>(*_table); }

private:
    EntryTable* _table;
};

}  // namespace engine
