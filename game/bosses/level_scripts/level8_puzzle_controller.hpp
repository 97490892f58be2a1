#pragma once
// Level8PuzzleController: the eighth level's rescue and dragon fight. It counts the villagers freed
// from their cages (the last one ices the piranhas and brings the dragons in) and the dragons killed
// (the last one plays the victory), and places and walks the villagers for the content's cutscenes.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class CarriedObject;
class Cutscene;
class EnemyRedDragon;
class Message;
class NPC;

class Level8PuzzleController : public engine::Component {
public:
    engine::Ref<Cutscene> dragonsEnterCutscene, dragonsDefeatedCutscene;
    std::vector<engine::Ref<EnemyRedDragon>> dragons;
    std::vector<engine::Ref<NPC>> NPCs;  // in the order the lists below share
    std::vector<engine::Ref<CarriedObject>> NPCCarriedObjects;
    std::vector<engine::Ref<engine::Transform>> NPCSpawnPoints, NPCEnterPoints, NPCIdlePoints;
    int NPCsCaptive = 5;
    int dragonsAlive = 5;
    int npcPos = 0;
    bool testPositionNPCsAtSpawn = false;  // polled and cleared every frame

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void DragonsDescend();
    void PositionNPCsAtSpawn();
    void AdvanceNPCs();

    void OnNPCMessage(const Message& message);
    void OnDragonMessage(const Message& message);

    static void RegisterEntryPoints(engine::EntryPoints<Level8PuzzleController> e) {
        e.add("DragonsDescend", &Level8PuzzleController::DragonsDescend);
        e.add("PositionNPCsAtSpawn", &Level8PuzzleController::PositionNPCsAtSpawn);
        e.add("AdvanceNPCs", &Level8PuzzleController::AdvanceNPCs);
    }
    static void DescribeFields(engine::Fields<Level8PuzzleController> f);

private:
    // The villagers the lists can place: the shortest of the villagers and the point lists.
    size_t PlaceableNPCs(const std::vector<engine::Ref<engine::Transform>>& points) const;
    void ShowEveryFigureOffScreen();
    engine::Routine WaitQueueCutscene(engine::Ref<Cutscene> cutscene);

    bool _subscribed = false;
};

}  // namespace game
