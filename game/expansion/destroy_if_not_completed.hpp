#pragma once
// DestroyIfNotCompleted: the object exists only once `key` is done (checked as the room loads).
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class DestroyIfNotCompleted : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyIfNotCompleted> f) {
        f.add("key", &DestroyIfNotCompleted::key);
    }

    std::string key;

    void OnStart() override;
};

}  // namespace game
