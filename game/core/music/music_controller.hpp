#pragma once
// MusicController: the one controller over a scene's music layers (DynamicMusic on its object and its
// children). When it starts, every layer is scheduled on the audio clock for one second later, so all
// begin on the same sample and stay in step; from then on game events only move layer volumes, by
// queueing and dequeueing MusicQueue values. The item and secret jingles stop the layers, play once on
// the controller's own source and schedule the layers that were playing (a layer waiting for its
// scheduled start counts as playing) to start again together near the jingle's end.
//
// The first controller created is `instance`; a later one removes its object. In the expansion the
// controller survives scene loads, so one stack of layers plays through its room changes.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class DynamicMusic;

class MusicController : public engine::Component {
public:
    static constexpr const char* kItemCollectPath = "Music/ItemCollectLong";
    static constexpr const char* kSecretPath = "Music/SecretFind";
    static constexpr double kStartDelay = 1.0;          // seconds on the audio clock before the layers begin
    static constexpr double kItemCollectOverlap = 1.0;  // the layers come back under the item jingle's end

    static engine::Ref<MusicController> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void QueueMusic(MusicQueue queue);
    void DequeueMusic(MusicQueue queue);
    void ItemCollect();
    void SecretFind();
    // Clamped to 0..1, stored and pushed to every layer at once.
    void SetVolume(float volume);

    float masterVolume() const { return _masterVolume; }
    double initialTime() const { return _initialTime; }
    const std::vector<engine::Ref<DynamicMusic>>& layers() const { return _dynamicMusic; }

    static void RegisterEntryPoints(engine::EntryPoints<MusicController> e) {
        e.add("ItemCollect", &MusicController::ItemCollect);
        e.add("SecretFind", &MusicController::SecretFind);
        e.add("SetVolume", &MusicController::SetVolume);
    }

private:
    float _masterVolume = 1;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<DynamicMusic>> _dynamicMusic;
    std::shared_ptr<const engine::AudioClip> _itemCollect;
    std::shared_ptr<const engine::AudioClip> _secret;
    double _initialTime = 0;

    void ScheduleLayers();
    // Stops every layer and starts again, `restartIn` seconds from now, those that were playing; then
    // plays `jingle` once.
    void PlayJingle(const std::shared_ptr<const engine::AudioClip>& jingle, double restartIn);
};

}  // namespace game
