#pragma once
// Crushable: marks an enemy that a crushing object destroys when it falls in (the pit-rat boss of
// the first level). The enemy's component derives from it; the crusher looks for it on the collider's
// object, so it never names the creatures above it.
namespace game {

class Crushable {
public:
    virtual ~Crushable() = default;
};

}  // namespace game
