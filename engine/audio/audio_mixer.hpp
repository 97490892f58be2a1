#pragma once
// The mixer: an engine system with its own clock, the count of samples it has mixed. At the end of
// every frame it mixes every playing voice up to the clock's target. Headless the target follows
// the world's unscaled time since the mixer was made (samples = unscaled seconds x sample rate), so scheduled
// starts are exact and testable; with a device open it keeps the device's queue topped up instead. It keeps a
// record of what started when, and can keep the mixed output, for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class World;

class AudioMixer final : public System {
public:
    static constexpr int kSampleRate = 48000;

    struct PlayRecord {
        std::string clip;
        std::string source;   // the source's object name; empty for a mixer one-shot
        int64_t startSample;  // on the audio clock
        float volume;         // gain at the start, after listener volume and distance
        bool oneShot;
        bool stop = false;  // a source was stopped while sounding (startSample: when; volume 0)
    };

    explicit AudioMixer(World& world);
    ~AudioMixer() override;

    void OnFrameEnd() override;

    int sampleRate() const { return kSampleRate; }
    int64_t samplesMixed() const { return _mixed; }
    // Seconds on the audio clock.
    double dspTime() const { return static_cast<double>(_mixed) / kSampleRate; }

    // The listener's master volume (0..1) and pause, applied to every source.
    float listenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return _paused; }
    void SetListenerPaused(bool paused) { _paused = paused; }

    // A plain stereo one-shot with no source, such as an interface sound.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    // A one-shot placed at a world point (fully spatial, logarithmic fall-off from 1 to 500 units).
    void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume = 1);

    // Feeds an audio device from now on; for a window only, never for tests or headless runs. When no
    // device opens, one line says so and the mixer plays on silently.
    bool OpenDevice();
    void CloseDevice();
    bool deviceOpen() const { return _device != 0; }

    // The most recent starts, oldest first (bounded, so a long session does not grow it forever).
    const std::vector<PlayRecord>& history() const { return _history; }
    void ClearHistory() { _history.clear(); }
    // Notes in the history that `source` was stopped while it played, waited to start or held one-shots.
    void RecordStop(const AudioSource& source);
    // While set, every mixed frame is kept in output() as interleaved left/right.
    bool captureOutput = false;
    const std::vector<float>& output() const { return _output; }
    void ClearOutput() { _output.clear(); }

    // Mixes `frames` more frames at once (the frame end does this by itself).
    void Mix(int64_t frames);

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void SetListener(AudioListener& listener);
    void ClearListener(AudioListener& listener);

private:
    // Opens the device; empty on success, else why not.
    std::string TryOpenDevice();
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volume = 1;
        bool spatial = false;
        Vector3 point{0.0f};
        bool started = false;
    };
    struct Gains {
        float left = 1, right = 1, volume = 1, pitch = 1;
    };
    Gains GainsFor(AudioSource& source, float dt);
    Gains GainsForPoint(const Voice& voice) const;
    void Record(const AudioClip& clip, std::string source, int64_t start, float volume, bool oneShot);

    World* _world;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Voice> _voices;
    Ref<AudioListener> _listener;
    Vector3 _listenerPosition{0.0f};
    Vector3 _listenerVelocity{0.0f};
    Quaternion _listenerRotation{1, 0, 0, 0};
    bool _hasListenerPosition = false;
    float _listenerVolume = 1;
    bool _paused = false;
    int64_t _mixed = 0;
    double _timeOrigin = 0;  // the world's unscaled time when the mixer was made: its clock's zero
    std::vector<float> _buffer;
    std::vector<float> _output;
    std::vector<PlayRecord> _history;
    uint32_t _device = 0;
};

}  // namespace engine
