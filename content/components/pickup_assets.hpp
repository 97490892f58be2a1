#pragma once
// The pick-ups' stand-in assets: each pencil kind's material ("Materials/pencil_" + kind) and the
// puzzle pieces' pictures ("Art/puzzlepiece_1" to "_14"), registered under the paths the pick-ups
// load them by.
namespace engine {
class World;
}

namespace content {

void RegisterPickupAssets(engine::World& world);

}  // namespace content
