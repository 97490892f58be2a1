/*
 * Turns a queued or released state into a volume, frame by frame. Queue and Dequeue set the state,
 * and jump the volume at once when `immediate` is set; OnFrame then advances the timers, matches
 * the pitch to the time scale and fades up or down. Volume changes are passed on by
 * SyncAudioSource, so the source carries the product with the master volume while `volume` keeps
 * the unscaled value.
 */
#include "game/core/music/dynamic_music.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/core/assets/asset_loader.hpp"
#include "game/core/music/music_controller.hpp"

namespace game {

void DynamicMusic::OnCreate() {
    audioSource = GetComponent<engine::AudioSource>();
    // A clip already on the source wins over trackName.
    if (audioSource && !audioSource->clip)
        audioSource->clip = AssetLoader::Load<engine::AudioClip>(world(), kTrackFolder + trackName);
}

void DynamicMusic::OnStart() {
    // Silence, not minVolume: a layer the content did not start wanted begins unheard.
    if (!queued) volume = 0;
    SyncAudioSource();
    // Decided once: changing fadeOutTime later does not turn self-release on or off, only the
    // length Queue gives the next hold.
    _fadesOut = fadeOutTime > 0;
}

bool DynamicMusic::HasSource() {
    if (audioSource) return true;
    engine::Log::Warning("Audiosource on " + name() + ", track name: " + trackName +
                         ", is null or its been destroyed.");
    return false;
}

void DynamicMusic::SyncAudioSource() {
    if (!HasSource()) return;
    if (!MusicController::instance) {
        engine::Log::Warning(name() + ", track name: " + trackName +
                             ", is trying to sync and MusicControlle.instance is null.");
        return;
    }
    // Written from the unscaled value, so repeated master changes do not build up: 0.8 at master
    // 0.5 gives 0.4, and 0.8 again at master 1.
    audioSource->volume = volume * MusicController::instance->masterVolume();
}

void DynamicMusic::Queue() {
    queued = true;
    if (audioSource) {
        if (restartOnQueue) audioSource->SetTime(0);
        // A layer waiting for its scheduled start counts as playing and keeps its place in step.
        if (!audioSource->isPlaying()) audioSource->Play();
    }
    if (immediate) {
        volume = maxVolume;
        SyncAudioSource();
    }
    // Each call restarts both timers, so queueing again prolongs the hold.
    _fadeOutCounter = fadeOutTime;
    _minTimeCounter = 0;
}

void DynamicMusic::Dequeue() {
    queued = false;
    if (immediate) {
        // An immediate layer drops at once, without waiting for minPlayTime.
        volume = minVolume;
        SyncAudioSource();
    }
}

void DynamicMusic::OnFrame() {
    const float dt = time().deltaTime();
    if (_minTimeCounter < minPlayTime) _minTimeCounter += dt;
    FollowTimeScale();
    if (queued) {
        if (HoldOrRelease(dt)) FadeUp(dt);
    } else {
        FadeDown(dt);
    }
}

// The music slows and deepens with slowed play, and keeps its pitch while time is stopped.
void DynamicMusic::FollowTimeScale() {
    if (!audioSource) return;
    const float scale = time().timeScale;
    // A scale of 0.8 gives pitch 0.8, 0.5 is raised to 0.66, and 2 is held at 1.
    const float pitch = scale == 0 ? 1.0f : std::clamp(scale, kMinPitch, 1.0f);
    if (audioSource->pitch != pitch) audioSource->pitch = pitch;
}

bool DynamicMusic::HoldOrRelease(float dt) {
    if (_fadeOutCounter > 0) {
        if (_fadesOut) _fadeOutCounter -= dt;
        return true;
    }
    // Without self-release the layer stays queued until Dequeue is called.
    if (!_fadesOut) return true;
    _fadeOutCounter = 0;
    // With fadeOutTime 3, this is reached about three seconds of game time after the last Queue;
    // FadeDown takes over on the next frame.
    queued = false;
    return false;
}

void DynamicMusic::FadeUp(float dt) {
    // The source may have gone with its object while the layer lives on.
    if (!HasSource()) return;
    // This reads the scaled volume. At master 0.5 and maxVolume 1 it stays below the limit, and
    // the min below is what stops the rise.
    if (audioSource->volume >= maxVolume) return;
    volume = std::min(volume + kFadeSpeed * dt, maxVolume);
    SyncAudioSource();
}

void DynamicMusic::FadeDown(float dt) {
    if (volume <= minVolume || _minTimeCounter < minPlayTime) return;
    volume = std::max(volume - kFadeSpeed * dt, minVolume);
    SyncAudioSource();
}

void DynamicMusic::DescribeFields(engine::Fields<DynamicMusic> f) {
    f.add("trackName", &DynamicMusic::trackName);
    f.add("queue", &DynamicMusic::queue);
    f.add("queued", &DynamicMusic::queued);
    f.add("playOnStart", &DynamicMusic::playOnStart);
    f.add("immediate", &DynamicMusic::immediate);
    f.add("restartOnQueue", &DynamicMusic::restartOnQueue);
    f.add("fadeOutTime", &DynamicMusic::fadeOutTime);
    f.add("minPlayTime", &DynamicMusic::minPlayTime);
    f.add("volume", &DynamicMusic::volume);
    f.add("minVolume", &DynamicMusic::minVolume);
    f.add("maxVolume", &DynamicMusic::maxVolume);
    f.add("audioSource", &DynamicMusic::audioSource);
}

}  // namespace game
