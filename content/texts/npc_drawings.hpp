#pragma once
// The townsfolk's built-in body drawings, stored as drawing texts under "Drawing Data/": the
// fallback "NPCDefault" and one per character and mood ("NPCMinerHappy", ...), each a stick figure
// with the character's hat and the mood's face.
namespace engine {
class World;
}

namespace content {

void RegisterNPCDrawings(engine::World& world);

}  // namespace content
