#pragma once
// What a drawn egg asks of the nest it lies in. The nests are creatures' furniture and live above the
// drawn items; the nest component implements this and is found on the object tagged "Nest" that the
// egg's volume touches. The egg keeps a weak handle to the component, so a nest gone meanwhile is
// simply skipped.
#include <cstdint>
#include <span>

#include "engine/object/fields.hpp"

namespace engine {
class Component;
}

namespace game {

// What a nest hatches from an egg laid in it.
enum class HatchType : int32_t { None = 0, Bird = 1, FatBird = 2, BlueDragon = 3, RedDragon = 4 };
inline std::span<const engine::FieldEnumName> FieldEnumNames(HatchType) {
    static constexpr engine::FieldEnumName names[] = {
        {"None", 0}, {"Bird", 1}, {"FatBird", 2}, {"BlueDragon", 3}, {"RedDragon", 4}};
    return names;
}

class EggNest {
public:
    static constexpr const char* kTag = "Nest";

    virtual HatchType Hatches() const = 0;
    // An egg has claimed the nest.
    virtual bool IsOccupied() const = 0;
    // Marks the nest claimed (the expansion may also remember it as a finished puzzle).
    virtual void SetOccupied() = 0;
    // A swallowed egg gives the nest back.
    virtual void SetFree() = 0;
    // No hatched creature is bound to the nest.
    virtual bool IsEmpty() const = 0;
    // A dragon hatched here: the nest burns and goes.
    virtual void BurnUp() = 0;
    // The component that carries the nest: its enabled flag is the nest's, and eggs hold it weakly.
    virtual engine::Component& nestComponent() = 0;

protected:
    ~EggNest() = default;
};

}  // namespace game
