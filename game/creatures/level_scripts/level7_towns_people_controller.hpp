#pragma once
// The townsfolk of the seventh level: once every goblin is dead and the safe cutscene has played,
// their speech is set up and they settle where they stand.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class Cutscene;
class EnemyGoblink;
class NPC;

class Level7TownsPeopleController : public engine::Component {
public:
    std::vector<engine::Ref<EnemyGoblink>> goblinks;
    std::vector<engine::Ref<NPC>> npcs;
    std::vector<engine::Ref<engine::Transform>> npcPositions;  // one per entry of npcs
    engine::Ref<Cutscene> safeCutscene;

    void OnFrame() override;
    // Walks every townsperson to its place (the goblin king's fight calls it).
    void SetNPCPositions();

    bool safe() const { return _safe; }
    bool npcsMoved() const { return _npcsMoved; }

    static void RegisterEntryPoints(engine::EntryPoints<Level7TownsPeopleController> e) {
        e.add("SetNPCPositions", &Level7TownsPeopleController::SetNPCPositions);
    }

private:
    void SettleTownsfolk();

    bool _safe = false;
    bool _npcsMoved = false;
};

}  // namespace game
