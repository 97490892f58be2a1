#pragma once
// The English texts of the interface, as the localisation tables hold them.
namespace engine {
class World;
}

namespace content {

void RegisterEnglish(engine::World& world);

}  // namespace content
