#pragma once
// DestroyObjectWithTag: what enters with `tagToDestroy` goes; a one-shot trigger goes with it.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class DestroyObjectWithTag : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyObjectWithTag> f);

    std::string tagToDestroy;
    bool oneShot = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
