#pragma once
// CompletionKeys: the expansion record's list of finished puzzles, doors, obstacles and bosses, as
// the room objects read and write it. An empty key names nothing: it is never done and never
// written, so a component whose content left its key out neither vanishes nor marks the record.
#include <string>

namespace engine {
class Collider;
}

namespace game {

struct CompletionKeys {
    static bool Done(const std::string& key);
    // Adds the key and saves at once; false (nothing written) when it is empty or already there.
    static bool Record(const std::string& key);
    // Whether a collider belongs to the player (the room helpers' triggers answer only to it).
    static bool IsPlayer(const engine::Collider& other);
};

}  // namespace game
