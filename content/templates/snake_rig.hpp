#pragma once
// The animator controllers of the egg eaters: the ground snake ("Animators/Snake": its body
// "Body" waves while it slithers, rears for the taunt, strikes for the bite, coils asleep, and
// shrivels when it dies), the rock snake's head ("Animators/RockSnakeHead": a slow nod, and the
// gulp of "Swallow") and the snake in its hole ("Animators/SnakeHole": peeping, and "Eat").
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kSnakeControllerPath = "Animators/Snake";
inline constexpr const char* kRockSnakeHeadControllerPath = "Animators/RockSnakeHead";
inline constexpr const char* kSnakeHoleControllerPath = "Animators/SnakeHole";

void RegisterSnakeRig(engine::World& world);

}  // namespace content
