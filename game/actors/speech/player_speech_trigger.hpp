#pragma once
// PlayerSpeechTrigger: a volume that opens the player's own speech bubble while the player stands in
// it (a line of text or a special animation) and closes it on leaving, but only when this trigger
// opened it: a bubble a cutscene or a level script opened is left alone.
#include <memory>
#include <string>

#include "game/actors/player_trigger.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class SpeechBubble;

class PlayerSpeechTrigger : public PlayerTrigger {
public:
    bool showAnimation = false;
    bool ignore = false;
    bool ignoreShow = false;
    bool ignoreHide = false;
    int animationIndex = 0;
    std::string text;  // a localisation key
    std::shared_ptr<const engine::AudioClip> sound;

    // The first time: takes the player's bubble.
    void OnEnable() override;
    void OnFrame() override;

    SpeechBubble* speechBubble() const { return _speechBubble.get(); }

private:
    engine::Ref<SpeechBubble> _speechBubble;
    bool _hasShown = false;  // this trigger opened the bubble
    bool _found = false;
};

}  // namespace game
