#pragma once
// FishingRod: the fisherman's rod in level 2. When the pond's rock gives up its piece, the level's
// cutscene publishes "level2"/"reelin" and the rod reels in. Anywhere else it ignores the bus.
#include "engine/object/ref.hpp"
#include "game/actors/carried_object.hpp"

namespace engine {
class Animator;
}

namespace game {

class Message;

class FishingRod : public CarriedObject {
public:
    static constexpr const char* kLevel = "Level 2";
    static constexpr const char* kChannel = "level2";

    void OnStart() override;
    void OnDestroy() override;

    bool subscribed() const { return _subscribed; }

    // The settings a level file may give: the carried object's kind and grip.
    static void DescribeFields(engine::Fields<FishingRod> f);

private:
    void OnLevelMessage(const Message& message);

    engine::Ref<engine::Animator> _animator;
    bool _subscribed = false;
};

}  // namespace game
