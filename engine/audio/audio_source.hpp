#pragma once
// AudioSource: plays a clip from its object's position. Its main voice can play now, after a delay,
// or at a scheduled time on the audio clock (waiting counts as playing); one-shots play beside it
// and are not stopped by a new Play. The mixer reads these settings every time it mixes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace engine {

class AudioMixer;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time it is enabled
    bool mute = false;
    float spatialBlend = 0;  // 0 plain stereo, 1 fully placed in the world
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve customRolloff;  // gain over distance / maxDistance, for the custom mode
    float dopplerLevel = 1;
    bool ignoreListenerVolume = false;

    static void DescribeFields(Fields<AudioSource> f) {
        f.add("clip", &AudioSource::clip).add("volume", &AudioSource::volume, 0.0f, 1.0f);
        f.add("pitch", &AudioSource::pitch, -3.0f, 3.0f).add("loop", &AudioSource::loop);
        f.add("playOnAwake", &AudioSource::playOnAwake).add("mute", &AudioSource::mute);
        f.add("spatialBlend", &AudioSource::spatialBlend, 0.0f, 1.0f);
        f.add("minDistance", &AudioSource::minDistance, 0.0f, 1e6f);
        f.add("maxDistance", &AudioSource::maxDistance, 0.0f, 1e6f);
        f.add("dopplerLevel", &AudioSource::dopplerLevel, 0.0f, 5.0f);
        f.add("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    }

    AudioSource() = default;
    // A copy takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);

    void OnEnable() override;
    void OnDisable() override;

    // Starts the clip from its current position (from the start when it was already playing).
    void Play();
    void PlayDelayed(float seconds);
    // Starts at `dspTime` seconds on the audio clock; a time already past starts at once.
    void PlayScheduled(double dspTime);
    void Stop();
    void Pause();
    void UnPause();
    // True while playing, and while waiting for a delayed or scheduled start.
    bool isPlaying() const { return _state == State::Playing || _state == State::Scheduled; }

    // Plays `clip` once beside the main voice, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // A one-shot placed at a world point, owned by the mixer of the running world.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position,
                                float volume = 1);

    // The main voice's position in the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const { return static_cast<int>(_position); }
    void SetTimeSamples(int frame);

    static void RegisterEntryPoints(EntryPoints<AudioSource> e) {
        e.add("Play", &AudioSource::Play);
        e.add("Stop", &AudioSource::Stop);
        e.add("Pause", &AudioSource::Pause);
        e.add("UnPause", &AudioSource::UnPause);
    }

private:
    friend class AudioMixer;
    enum class State { Stopped, Scheduled, Playing, Paused };
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        bool started = false;
    };
    AudioMixer* Mixer() const;
    bool CanPlay(const char* what) const;

    State _state = State::Stopped;
    State _pausedFrom = State::Stopped;
    double _position = 0;      // frames into the clip
    int64_t _startSample = 0;  // audio-clock sample of a scheduled start
    std::vector<OneShot> _oneShots;
    Vector3 _lastPosition{0.0f};
    bool _hasLastPosition = false;
};

}  // namespace engine
