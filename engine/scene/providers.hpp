#pragma once
// Providers: how a lower library reaches a higher one without knowing it. The lower library
// declares a small interface of exactly what it asks; a component of the higher one implements it,
// offers itself to its world when it is created and withdraws when it is destroyed; the caller asks
// the world and copes with nobody being there. A provider that is destroyed without withdrawing is
// never handed out (its entry is checked for liveness), and a new world starts with none, so tests
// need no resetting.
#include <algorithm>
#include <typeindex>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Providers {
public:
    // `component` answers for interface I from now on; a later offer of I takes precedence over an
    // earlier one while both live (the newest scene's screen answers, not the one being unloaded).
    template <class I, class C>
    void Offer(C& component) {
        static_assert(std::is_base_of_v<I, C> && std::is_base_of_v<Component, C>,
                      "a provider is a component that implements the interface it offers");
        Prune();
        Withdraw<I>(static_cast<I&>(component));
        _entries.push_back(
            {std::type_index(typeid(I)), static_cast<I*>(&component), Ref<Component>(&component), true});
    }
    // A provider that is no scene component (a service that lives for the whole run); it answers
    // until it withdraws or the world goes.
    template <class I>
    void OfferService(I& service) {
        Prune();
        Withdraw<I>(service);
        _entries.push_back({std::type_index(typeid(I)), &service, Ref<Component>(), false});
    }
    template <class I>
    void Withdraw(const I& provider) {
        const void* p = &provider;
        std::erase_if(_entries, [&](const Entry& e) { return e.provider == p && e.type == typeid(I); });
    }

    // The newest live provider of I, or null.
    template <class I>
    I* Find() const {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->type == typeid(I) && it->alive()) return static_cast<I*>(it->provider);
        }
        return nullptr;
    }
    // Every live provider of I, oldest first.
    template <class I>
    std::vector<I*> FindAll() const {
        std::vector<I*> out;
        for (const Entry& e : _entries) {
            if (e.type == typeid(I) && e.alive()) out.push_back(static_cast<I*>(e.provider));
        }
        return out;
    }

private:
    struct Entry {
        std::type_index type;
        void* provider;
        Ref<Component> owner;
        bool component;
        bool alive() const { return !component || static_cast<bool>(owner); }
    };
    void Prune() {
        std::erase_if(_entries, [](const Entry& e) { return !e.alive(); });
    }
    std::vector<Entry> _entries;
};

}  // namespace engine
