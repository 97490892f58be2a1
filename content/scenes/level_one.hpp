#pragma once
// "Level 1" (build index 7) is a file, content/levels/level_1.json: ground, rocks the pickaxe breaks,
// the player's spawn and the pickaxe's pencil on the way to the first rock, a checkpoint before the
// hole, and the cutscene that looks ahead at the next rock.

namespace content {

inline constexpr const char* kLevelOneScene = "Level 1";

}  // namespace content
