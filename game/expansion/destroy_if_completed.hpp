#pragma once
// DestroyIfCompleted: removes its object when the room loads with `key` done; `Complete` records
// the key once. Objects that break for good (the heart fountain) find it as their completion marker.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "game/core/puzzle_completion.hpp"

namespace game {

class DestroyIfCompleted : public engine::Component, public PuzzleCompletion {
public:
    static void DescribeFields(engine::Fields<DestroyIfCompleted> f) {
        f.add("key", &DestroyIfCompleted::key);
    }
    static void RegisterEntryPoints(engine::EntryPoints<DestroyIfCompleted> e) {
        e.add("Complete", &DestroyIfCompleted::Complete);
    }

    std::string key;
    bool _completed = false;  // this object already recorded the key

    void OnStart() override;
    bool AlreadyCompleted() const override;
    void Complete() override;
};

}  // namespace game
