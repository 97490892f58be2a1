/*
 * Drives a source by changing its state, start sample and clip position; no sound is mixed here.
 * Enabling registers the source with the world's mixer, and disabling stops it and takes it out
 * again. A start leaves the main voice in Scheduled with a sample on the mixer's clock, while
 * one-shots go into a list of their own. Starting needs an active, enabled source.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Playback state is not in the list, so it takes the header's defaults: stopped, frame 0, no
// one-shots. A new setting must be added here or copies lose it.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      rolloffMode(o.rolloffMode),
      customRolloff(o.customRolloff),
      dopplerLevel(o.dopplerLevel),
      ignoreListenerVolume(o.ignoreListenerVolume) {}

AudioMixer* AudioSource::Mixer() const { return &world().system<AudioMixer>(); }

void AudioSource::OnEnable() {
    Mixer()->Register(*this);
    _hasLastPosition = false;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stop reports to the mixer, so it runs while the source is still registered.
    Stop();
    Mixer()->Unregister(*this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("Cannot ") + what + " a disabled audio source on '" + name() + "'");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play") || !clip) return;
    // A paused voice does not count as playing, so it keeps its position and Play continues from
    // there.
    if (isPlaying()) _position = 0;
    _state = State::Scheduled;
    _startSample = Mixer()->samplesMixed();
}

void AudioSource::PlayDelayed(float seconds) {
    // Checked before PlayScheduled checks again, so a disabled source warns once.
    if (!CanPlay("play")) return;
    PlayScheduled(Mixer()->dspTime() + std::max(0.0f, seconds));
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!CanPlay("play") || !clip) return;
    if (isPlaying()) _position = 0;
    _state = State::Scheduled;
    _startSample = std::llround(dspTime * AudioMixer::kSampleRate);
}

void AudioSource::Stop() {
    if (_state != State::Stopped || !_oneShots.empty()) Mixer()->RecordStop(*this);
    _state = State::Stopped;
    _position = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Remembers Scheduled or Playing, so a paused wait goes back to waiting with its old start
    // sample.
    _pausedFrom = _state;
    _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = _pausedFrom;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot on") || !oneShot) return;
    _oneShots.push_back({std::move(oneShot), 0.0, volumeScale, false});
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position,
                                  float volume) {
    engine::world().system<AudioMixer>().PlayClipAtPoint(std::move(clip), position, volume);
}

float AudioSource::time() const { return clip ? static_cast<float>(_position / clip->frequency()) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    // At 1000 frames a second, 2.5 s is frame 2500, held to 2000 if the clip has 2000 frames.
    _position = std::clamp(static_cast<double>(seconds) * clip->frequency(), 0.0,
                           static_cast<double>(clip->samples()));
}

void AudioSource::SetTimeSamples(int frame) {
    if (!clip) return;
    _position = std::clamp(frame, 0, clip->samples());
}

}  // namespace engine
