#pragma once
// What a level reload asks of the heart bar above it: keep the heart refill's progress across the
// load. The heart bar offers itself to the world while it lives; without one nothing is kept.
namespace game {

class HeartRefillCarrier {
public:
    virtual void CarryCooldownOver() = 0;

protected:
    ~HeartRefillCarrier() = default;
};

}  // namespace game
