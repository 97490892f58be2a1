#pragma once
// CollectPencil: a pencil that unlocks a drawing kind. It wears the material of its kind. A tool
// pencil also counts as finding the sketchbook; the friend pencil records nothing and stops the
// player once its cinematic ends. Once collected, the in-level bars are refreshed, the drawing
// manager asks for a first drawing of the kind where one is needed, the content's calls run, and
// every other pencil of the kind in the scene goes half a second later. A pencil whose kind is
// already collected (in the game being played) goes as soon as it is switched on.
#include <string>

#include "engine/object/event_list.hpp"
#include "game/records/drawing_data.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class Message;

class CollectPencil : public Collectible {
public:
    static void DescribeFields(engine::Fields<CollectPencil> f);

    static constexpr const char* kChannel = "CollectPencil";
    static constexpr const char* kMaterialPrefix = "Materials/pencil_";
    // Other pencils of the collected kind go this long after the collector's sequence ends.
    static constexpr float kSameKindDelay = 0.5f;

    DrawingType type = DrawingType::Pickaxe;          // content
    bool destroyIfCollected = true;                   // content: gone on a later visit once its kind is found
    engine::EventList onCollected;                    // content: run at the end of the sequence
    engine::Ref<engine::MeshRenderer> _meshRenderer;  // content; else the first one among the children

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnCollectFinished() override;
    engine::Routine StartCollection() override;

    // Gives the pencil's mesh renderer the material of its kind.
    void SetMaterial();
    void OnCollectPencil(const Message& message);

    // "Materials/pencil_" followed by the kind's name in lower case.
    static std::string MaterialPath(DrawingType type);
    // The bus text that sends the other pencils of `type` away.
    static std::string DestroyText(DrawingType type) { return "Destroy" + ToString(type); }

    static void RegisterEntryPoints(engine::EntryPoints<CollectPencil> e) {
        e.add("OnCollect", &CollectPencil::OnCollect);
        e.add("SetMaterial", &CollectPencil::SetMaterial);
    }

private:
    bool _subscribed = false;
};

}  // namespace game
