/*
 * Drives a fixed list of layers in two ways: by volume, queueing or dequeueing those whose queue
 * value matches, and by schedule, stopping their sources and restarting them at one shared time on
 * the audio clock. OnStart collects the layers first, then schedules them and applies the saved
 * volume, since both steps walk that list. Layers are weak references, tested on each walk because
 * a layer may be destroyed before the controller.
 */
#include "game/core/music/music_controller.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/core/assets/asset_loader.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

engine::Ref<MusicController> MusicController::instance;

void MusicController::OnCreate() {
    if (instance) {
        world().Destroy(&sceneObject());
        return;
    }
    instance = engine::Ref<MusicController>(this);
    _itemCollect = AssetLoader::Load<engine::AudioClip>(world(), kItemCollectPath);
    _secret = AssetLoader::Load<engine::AudioClip>(world(), kSecretPath);
    if (SaveGameManager::instance().isDLC()) {
        // Detached first, so that the object does not go down with a parent belonging to the old
        // scene.
        transform().SetParent(nullptr);
        world().scenes().KeepAcrossLoads(sceneObject());
    }
}

void MusicController::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the registration of the controller
    // in use.
    if (instance.get() == this) instance.reset();
}

void MusicController::OnStart() {
    _initialTime = world().system<engine::AudioMixer>().dspTime();
    _audioSource = GetComponent<engine::AudioSource>();
    // Collected once; layers added under the object later are not controlled.
    for (DynamicMusic* layer : GetComponentsInChildren<DynamicMusic>()) _dynamicMusic.emplace_back(layer);
    ScheduleLayers();
    SetVolume(SaveGameManager::instance().saveData.musicVolume);
}

// Every layer begins on the same sample, so tracks made to fit together stay in step for good.
void MusicController::ScheduleLayers() {
    for (auto& layer : _dynamicMusic) {
        engine::AudioSource* source = layer ? layer->audioSource.get() : nullptr;
        if (!source) continue;
        source->ignoreListenerVolume = true;
        source->Stop();
        source->SetTimeSamples(0);
        // A layer without playOnStart stays stopped at sample 0 until Queue plays it.
        if (layer->playOnStart) source->PlayScheduled(_initialTime + kStartDelay);
    }
}

void MusicController::QueueMusic(MusicQueue queue) {
    if (queue == MusicQueue::ItemCollect) {
        ItemCollect();
        return;
    }
    if (queue == MusicQueue::Secret) {
        SecretFind();
        return;
    }
    // In the expansion, Boss also dequeues every layer with another value; otherwise the boss
    // layers join whatever is already queued.
    const bool bossTakesOver = queue == MusicQueue::Boss && SaveGameManager::instance().isDLC();
    for (auto& layer : _dynamicMusic) {
        if (!layer) continue;
        if (layer->queue == queue) {
            layer->Queue();
        } else if (bossTakesOver) {
            layer->Dequeue();
        }
    }
}

void MusicController::DequeueMusic(MusicQueue queue) {
    for (auto& layer : _dynamicMusic)
        if (layer && layer->queue == queue) layer->Dequeue();
}

void MusicController::ItemCollect() {
    // A 5-second jingle brings the layers back after 4 seconds, under its last second.
    if (_itemCollect) PlayJingle(_itemCollect, _itemCollect->length() - kItemCollectOverlap);
}

void MusicController::SecretFind() {
    if (_secret) PlayJingle(_secret, _secret->length());
}

void MusicController::PlayJingle(const std::shared_ptr<const engine::AudioClip>& jingle, double restartIn) {
    // Computed once before the loop, so that all layers get the same start time; reading the clock
    // for each layer could put them out of step.
    const double restartAt = world().system<engine::AudioMixer>().dspTime() + restartIn;
    for (auto& layer : _dynamicMusic) {
        engine::AudioSource* source = layer ? layer->audioSource.get() : nullptr;
        if (!source) continue;
        source->ignoreListenerVolume = true;
        // A layer still waiting to start (after the scene's start or an earlier jingle) counts as
        // playing, so a second jingle moves it along instead of leaving it silent for good.
        const bool wasPlaying = source->isPlaying();
        source->Stop();
        if (wasPlaying) source->PlayScheduled(restartAt);
    }
    // Played after the loop, because a layer on the controller's own object may share this source,
    // and its Stop could cut the jingle off.
    if (_audioSource) _audioSource->PlayOneShot(jingle, _masterVolume);
}

void MusicController::SetVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& layer : _dynamicMusic)
        if (layer) layer->SyncAudioSource();
}

}  // namespace game
