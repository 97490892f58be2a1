#pragma once
// The pick-ups' stand-in assets: each pencil kind's material ("Materials/pencil_" + kind) and the
// puzzle pieces' pictures ("Art/puzzlepiece_1" to "_14"), registered under the paths the pick-ups
// load them by; and the pick-ups' animator ("Animators/Pickup": a gentle bob, hidden, appearing, and
// shrinking away on "PickedUp").
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kPickupControllerPath = "Animators/Pickup";

void RegisterPickupAssets(engine::World& world);

}  // namespace content
