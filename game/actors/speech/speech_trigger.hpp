#pragma once
// SpeechTrigger: a volume that opens a figure's speech bubble while the player stands in it, with a
// line of idle text or a special animation, a sound and music layers on opening, and closes it when
// the player leaves. With `requireRetrigger` the player must leave before it opens again. It stays
// out of the way while a cutscene runs.
#include <memory>
#include <string>
#include <vector>

#include "game/actors/player_trigger.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SpeechBubble;

class SpeechTrigger : public PlayerTrigger {
public:
    bool showAnimation = false;  // show special animation `animationIndex` instead of text
    bool useIdleText = false;    // on opening, show one of `idleText` at random
    bool ignore = false;         // does nothing; level scripts switch it
    bool ignoreShow = false;     // never opens the bubble
    bool ignoreHide = false;     // never closes it
    bool requireRetrigger = false;
    int animationIndex = 0;
    std::vector<std::string> idleText;  // localisation keys
    MusicQueue stopMusicEnter = MusicQueue::None;
    MusicQueue stopMusicExit = MusicQueue::None;
    MusicQueue playMusicEnter = MusicQueue::None;
    MusicQueue playMusicExit = MusicQueue::None;
    std::shared_ptr<const engine::AudioClip> soundOnShow;
    engine::Ref<SpeechBubble> speechBubble;  // found under the parent when not set

    // The first time: finds the bubble under the parent and the audio source.
    void OnEnable() override;
    void OnFrame() override;

    // Closes the bubble and runs the exit music.
    void Hide();
    // Switches the trigger off for good, closing the bubble first with `hide` (no exit music).
    void ToggleOff(bool hide);

    static void RegisterEntryPoints(engine::EntryPoints<SpeechTrigger> e) {
        e.add("Hide", &SpeechTrigger::Hide);
    }

private:
    void Open(SpeechBubble& bubble);

    bool _waitForRetrigger = false;
    bool _speechAnimAppeared = false;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _found = false;
};

}  // namespace game
