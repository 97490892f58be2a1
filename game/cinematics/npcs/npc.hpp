#pragma once
// NPC: a townsperson (miner, farmer, scientist, chef, fisherman). Its body is a stored drawing per
// mood (or a picture), cached by name with "NPCDefault" as the fallback; it registers as a cutscene
// actor, can follow the player or walk back home, and obeys short commands on the bus channels "npc"
// and its own type's.
#include <map>
#include <memory>
#include <string>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/stickman.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Material;
}

namespace game {

class Message;
class SpeechTrigger;

class NPC : public Stickman {
public:
    static constexpr const char* kDefaultDrawing = "NPCDefault";

    std::string npcDefault;                                     // declared for the content; not read
    StickmanVariant defaultVariant = StickmanVariant::Default;  // the mood shown and returned to
    StickmanVariant currentVariant = StickmanVariant::Default;  // the last temporary mood
    bool setNPCTrigger = false;  // content flag: re-applies defaultVariant at the next physics step
    std::string initialState;    // animator state played once the body exists
    engine::Ref<SpeechTrigger> speechTrigger;
    bool followPlayer = false;
    float followDistance = 7;
    bool wanderToStart = false;                   // walk back home when more than 2 units away
    std::map<std::string, DrawingData> variants;  // loaded bodies by resource name
    std::shared_ptr<engine::Material> defaultMaterial, angryMaterial, happyMaterial, sadMaterial,
        scaredMaterial;

    // When first enabled: the set-up.
    void OnEnable() override;
    void OnDestroy() override;
    // The set-up, once (the credits call it on a fresh copy).
    void SetUp();

    void UpdateAlive() override;
    // Shows the mood; with newDefault it becomes the default, otherwise it is temporary.
    void SetStickman(StickmanVariant newVariant, bool newDefault) override;
    void SetVariantToDefault() { SetStickman(defaultVariant, true); }

    bool following() const { return _following; }
    bool isSetUp() const { return _setup; }
    const std::string& typeString() const { return _typeString; }
    const engine::Vector3& startingPosition() const { return _startingPosition; }
    // The bus channel of the type: "miner", ...; empty for the player and the friend.
    std::string TypeChannel() const;

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<NPC> f);

private:
    void OnNPCMessage(const Message& message);
    void LoadMoodDrawing(StickmanVariant variant);
    bool LoadIntoBody(const DrawingData& data);
    std::shared_ptr<engine::Material> MoodMaterial(StickmanVariant variant) const;
    void Follow();
    void SwitchActiveHand();

    bool _following = false;
    std::string _typeString;
    bool _setup = false;
    engine::Vector3 _startingPosition{0.0f};
    std::string _channel;  // subscribed type channel; empty when not subscribed
    bool _subscribed = false;
};

}  // namespace game
