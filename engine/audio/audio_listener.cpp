#include "engine/audio/audio_listener.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void AudioListener::OnEnable() { world().system<AudioMixer>().SetListener(*this); }

void AudioListener::OnDisable() { world().system<AudioMixer>().ClearListener(*this); }

float AudioListener::volume() { return engine::world().system<AudioMixer>().listenerVolume(); }

void AudioListener::SetVolume(float volume) {
    engine::world().system<AudioMixer>().SetListenerVolume(volume);
}

bool AudioListener::pause() { return engine::world().system<AudioMixer>().listenerPaused(); }

void AudioListener::SetPause(bool paused) { engine::world().system<AudioMixer>().SetListenerPaused(paused); }

}  // namespace engine
