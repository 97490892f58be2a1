#pragma once
// The controllers of the creatures hatched from drawn eggs, over the same "Rig"/"Body" strokes as
// every stand-in creature.
//
// "Animators/Bird": "Perched" (it breathes and now and then shakes its wing), "Fly" (while "Flying":
// the wing beats fast and the body bobs) and "Carry" (while "Carrying": slower, harder beats, the
// body tipped forward). "Animators/FatBird": "Sit" (a heavy breath) and "Roll" (while "Rolling": the
// body spins). "Animators/Dragon": "Fly" (the wing beats, the neck sways), "Bite" (on "Attack": the
// head lunges and the fire wash blows out) and "Carry" (while "Carry": the wing beats hard).
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBirdControllerPath = "Animators/Bird";
inline constexpr const char* kFatBirdControllerPath = "Animators/FatBird";
inline constexpr const char* kDragonControllerPath = "Animators/Dragon";

void RegisterHatchlingRig(engine::World& world);

}  // namespace content
