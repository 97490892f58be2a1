#pragma once
// The identity under which the expansion record remembers a level object that was broken or opened
// for good: the room's name, the object's name and its world position with one decimal place each,
// lower-cased. The ids are stored, so this rule never changes.
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

struct PuzzleIds {
    // The expansion's scenes are running.
    static bool InExpansion();
    // The object's id in the expansion, "" outside it.
    static std::string Of(const engine::SceneObject& object);
    // Whether the expansion record holds `id`; and records it once, flagging the record for saving.
    static bool Completed(const std::string& id);
    static void Complete(const std::string& id);
};

}  // namespace game
