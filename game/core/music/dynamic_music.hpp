#pragma once
// DynamicMusic: one layer of a scene's music, a looping track on its own audio source that plays for
// as long as the scene lives. Whether it is heard is its volume alone: queued, it fades up to
// maxVolume; released, it fades down to minVolume once minPlayTime has passed since the last queue.
// The controller above it starts every layer on one sample and forwards queue and dequeue.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class DynamicMusic : public engine::Component {
public:
    static constexpr const char* kTrackFolder = "Music/";
    static constexpr float kFadeSpeed = 0.5f;  // volume per second of game time
    static constexpr float kMinPitch = 0.66f;

    // Set by content.
    std::string trackName;  // loads "Music/<trackName>" when the source has no clip of its own
    MusicQueue queue = MusicQueue::None;
    bool queued = false;
    bool playOnStart = true;
    bool immediate = false;
    bool restartOnQueue = false;
    float fadeOutTime = 0;
    float minPlayTime = 2;
    float volume = 1;
    float minVolume = 0;
    float maxVolume = 1;

    engine::Ref<engine::AudioSource> audioSource;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Queue();
    void Dequeue();
    // The source's volume becomes volume x the controller's master volume.
    void SyncAudioSource();

    float fadeOutCounter() const { return _fadeOutCounter; }
    float minTimeCounter() const { return _minTimeCounter; }

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<DynamicMusic> f);

private:
    bool _fadesOut = false;
    float _fadeOutCounter = 0;
    float _minTimeCounter = 0;

    void FollowTimeScale();
    // False once the layer released itself this frame.
    bool HoldOrRelease(float dt);
    void FadeUp(float dt);
    void FadeDown(float dt);
    bool HasSource();  // warns when the source is gone
};

}  // namespace game
