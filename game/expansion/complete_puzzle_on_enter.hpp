#pragma once
// CompletePuzzleOnEnter: a volume that records `key` when the living player walks in, and is gone
// from the room once the key is done.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class CompletePuzzleOnEnter : public engine::Component {
public:
    static void DescribeFields(engine::Fields<CompletePuzzleOnEnter> f) {
        f.add("key", &CompletePuzzleOnEnter::key);
    }

    std::string key;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
