#include "engine/audio/audio_mixer.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/math.hpp"
#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
constexpr size_t kHistoryLimit = 4096;
constexpr float kSpeedOfSound = 343.0f;
// How far ahead of the device the mixer keeps its queue: enough to ride out a slow frame.
constexpr int64_t kDeviceLead = 4096;

// Adds `clip` from `position` into frames [from, n) of `out`; false once a non-looping clip ran out.
bool MixClip(const AudioClip& clip, double& position, double step, bool loop, float gainLeft, float gainRight,
             float* out, int64_t from, int64_t n) {
    const int frames = clip.samples();
    if (frames == 0) return false;
    const bool stereo = clip.channels() > 1;
    for (int64_t i = from; i < n; ++i) {
        if (position >= frames) {
            if (!loop) return false;
            position = std::fmod(position, static_cast<double>(frames));
        }
        int i0 = static_cast<int>(position);
        float frac = static_cast<float>(position - i0);
        int i1 = i0 + 1 < frames ? i0 + 1 : (loop ? 0 : i0);
        float l0 = clip.Sample(i0, 0), l = l0 + (clip.Sample(i1, 0) - l0) * frac;
        float r = l;
        if (stereo) {
            float r0 = clip.Sample(i0, 1);
            r = r0 + (clip.Sample(i1, 1) - r0) * frac;
        }
        out[2 * i] += l * gainLeft;
        out[2 * i + 1] += r * gainRight;
        position += step;
    }
    return loop || position < frames;
}

float Attenuation(AudioRolloffMode mode, const AnimationCurve& custom, float minDistance, float maxDistance,
                  float distance) {
    minDistance = std::max(minDistance, 1e-4f);
    maxDistance = std::max(maxDistance, minDistance);
    switch (mode) {
        case AudioRolloffMode::Linear:
            if (maxDistance <= minDistance) return distance <= minDistance ? 1.0f : 0.0f;
            return 1.0f - Mathf::InverseLerp(minDistance, maxDistance, distance);
        case AudioRolloffMode::Custom:
            return Mathf::Clamp01(custom.Evaluate(distance / maxDistance));
        case AudioRolloffMode::Logarithmic:
        default:
            return minDistance / std::clamp(distance, minDistance, maxDistance);
    }
}

// Equal gain at the centre; a sound to one side fades out of the other ear.
void Pan(float pan, float gain, float& left, float& right) {
    left = gain * (pan > 0 ? 1.0f - pan : 1.0f);
    right = gain * (pan < 0 ? 1.0f + pan : 1.0f);
}
}  // namespace

AudioMixer::AudioMixer(World& world) : _world(&world), _timeOrigin(world.time().unscaledTimeAsDouble()) {}

AudioMixer::~AudioMixer() { CloseDevice(); }

void AudioMixer::SetListenerVolume(float volume) { _listenerVolume = Mathf::Clamp01(volume); }

void AudioMixer::Register(AudioSource& source) {
    for (auto& r : _sources) {
        if (r.get() == &source) return;
    }
    _sources.emplace_back(&source);
}

void AudioMixer::Unregister(AudioSource& source) {
    std::erase_if(_sources, [&](const Ref<AudioSource>& r) { return !r || r.get() == &source; });
}

void AudioMixer::SetListener(AudioListener& listener) {
    if (_listener && _listener.get() != &listener) {
        Log::Warning("More than one audio listener is enabled; '" + listener.name() + "' is the one heard");
    }
    _listener = Ref<AudioListener>(&listener);
    _hasListenerPosition = false;
}

void AudioMixer::ClearListener(AudioListener& listener) {
    if (_listener.get() == &listener) _listener.reset();
}

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Voice v;
    v.clip = std::move(clip);
    v.volume = volume;
    _voices.push_back(std::move(v));
}

void AudioMixer::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position,
                                 float volume) {
    if (!clip) return;
    Voice v;
    v.clip = std::move(clip);
    v.volume = volume;
    v.spatial = true;
    v.point = position;
    _voices.push_back(std::move(v));
}

void AudioMixer::Record(const AudioClip& clip, std::string source, int64_t start, float volume,
                        bool oneShot) {
    if (_history.size() >= kHistoryLimit)
        _history.erase(_history.begin(), _history.begin() + kHistoryLimit / 2);
    _history.push_back({clip.name, std::move(source), start, volume, oneShot});
}

void AudioMixer::RecordStop(const AudioSource& source) {
    if (_history.size() >= kHistoryLimit)
        _history.erase(_history.begin(), _history.begin() + kHistoryLimit / 2);
    _history.push_back(
        {source.clip ? source.clip->name : std::string(), source.name(), _mixed, 0, false, true});
}

AudioMixer::Gains AudioMixer::GainsFor(AudioSource& s, float dt) {
    Gains g;
    float base = s.mute ? 0.0f : std::max(0.0f, s.volume);
    if (!s.ignoreListenerVolume) base *= _listenerVolume;
    Vector3 position = s.transform().position();
    Vector3 velocity = s._hasLastPosition && dt > 0 ? (position - s._lastPosition) / dt : Vector3(0.0f);
    s._lastPosition = position;
    s._hasLastPosition = true;
    float blend = Mathf::Clamp01(s.spatialBlend);
    g.volume = base;
    g.left = g.right = base;
    if (blend <= 0) return g;
    Vector3 rel = position - _listenerPosition;
    float distance = Magnitude(rel);
    float att = Attenuation(s.rolloffMode, s.customRolloff, s.minDistance, s.maxDistance, distance);
    g.volume = base * Mathf::LerpUnclamped(1.0f, att, blend);
    float pan = 0;
    if (distance > 1e-5f) {
        Vector3 local = glm::inverse(_listenerRotation) * rel;
        pan = Mathf::Clamp(local.x / distance, -1.0f, 1.0f) * blend;
        if (s.dopplerLevel > 0) {
            Vector3 u = rel / distance;
            float toward = kSpeedOfSound + Dot(_listenerVelocity, u);
            float away = kSpeedOfSound + Dot(velocity, u);
            float shift = away > 1.0f ? toward / away : 1.0f;
            g.pitch = std::clamp(1.0f + (shift - 1.0f) * s.dopplerLevel * blend, 0.1f, 10.0f);
        }
    }
    Pan(pan, g.volume, g.left, g.right);
    return g;
}

AudioMixer::Gains AudioMixer::GainsForPoint(const Voice& v) const {
    Gains g;
    float base = std::max(0.0f, v.volume) * _listenerVolume;
    g.volume = g.left = g.right = base;
    if (!v.spatial) return g;
    Vector3 rel = v.point - _listenerPosition;
    float distance = Magnitude(rel);
    g.volume = base * Attenuation(AudioRolloffMode::Logarithmic, {}, 1.0f, 500.0f, distance);
    Vector3 local = glm::inverse(_listenerRotation) * rel;
    Pan(distance > 1e-5f ? Mathf::Clamp(local.x / distance, -1.0f, 1.0f) : 0.0f, g.volume, g.left, g.right);
    return g;
}

void AudioMixer::OnFrameEnd() {
    int64_t frames = 0;
    if (_device) {
        int64_t queued = SDL_GetQueuedAudioSize(_device) / (2 * sizeof(float));
        frames = kDeviceLead - queued;
    } else {
        frames = std::llround((_world->time().unscaledTimeAsDouble() - _timeOrigin) * kSampleRate) - _mixed;
    }
    if (frames > 0) Mix(frames);
}

void AudioMixer::Mix(int64_t n) {
    if (n <= 0) return;
    const int64_t blockStart = _mixed;
    _buffer.assign(static_cast<size_t>(n) * 2, 0.0f);
    float* out = _buffer.data();
    const float dt = static_cast<float>(n) / kSampleRate;

    if (AudioListener* l = _listener.get(); l && l->isActiveAndEnabled()) {
        Vector3 p = l->transform().position();
        _listenerVelocity = _hasListenerPosition && dt > 0 ? (p - _listenerPosition) / dt : Vector3(0.0f);
        _listenerPosition = p;
        _listenerRotation = l->transform().rotation();
        _hasListenerPosition = true;
    }

    if (!_paused) {
        size_t count = _sources.size();
        for (size_t i = 0; i < count; ++i) {
            AudioSource* s = _sources[i].get();
            if (!s || !s->isActiveAndEnabled()) continue;
            Gains g = GainsFor(*s, dt);
            const bool paused = s->_state == AudioSource::State::Paused;
            if (s->_state == AudioSource::State::Scheduled) {
                int64_t offset = s->_startSample - blockStart;
                if (offset < n) {
                    offset = std::max<int64_t>(0, offset);
                    s->_state = AudioSource::State::Playing;
                    if (s->clip) Record(*s->clip, s->name(), blockStart + offset, g.volume, false);
                    if (s->clip) {
                        double step = std::max(0.0f, s->pitch) * g.pitch * s->clip->frequency() / kSampleRate;
                        if (!MixClip(*s->clip, s->_position, step, s->loop, g.left, g.right, out, offset,
                                     n)) {
                            s->_state = AudioSource::State::Stopped;
                            s->_position = 0;
                        }
                    } else {
                        s->_state = AudioSource::State::Stopped;
                    }
                }
            } else if (s->_state == AudioSource::State::Playing) {
                double step =
                    s->clip ? std::max(0.0f, s->pitch) * g.pitch * s->clip->frequency() / kSampleRate : 0;
                if (!s->clip || !MixClip(*s->clip, s->_position, step, s->loop, g.left, g.right, out, 0, n)) {
                    s->_state = AudioSource::State::Stopped;
                    s->_position = 0;
                }
            }
            if (paused) continue;
            for (auto& shot : s->_oneShots) {
                float scale = std::max(0.0f, shot.volumeScale);
                if (!shot.started) {
                    shot.started = true;
                    Record(*shot.clip, s->name(), blockStart, g.volume * scale, true);
                }
                double step = std::max(0.0f, s->pitch) * g.pitch * shot.clip->frequency() / kSampleRate;
                if (!MixClip(*shot.clip, shot.position, step, false, g.left * scale, g.right * scale, out, 0,
                             n)) {
                    shot.clip.reset();
                }
            }
            std::erase_if(s->_oneShots, [](const AudioSource::OneShot& o) { return !o.clip; });
        }
        for (auto& v : _voices) {
            Gains g = GainsForPoint(v);
            if (!v.started) {
                v.started = true;
                Record(*v.clip, {}, blockStart, g.volume, true);
            }
            double step = static_cast<double>(v.clip->frequency()) / kSampleRate;
            if (!MixClip(*v.clip, v.position, step, false, g.left, g.right, out, 0, n)) v.clip.reset();
        }
        std::erase_if(_voices, [](const Voice& v) { return !v.clip; });
    }
    std::erase_if(_sources, [](const Ref<AudioSource>& r) { return !r; });

    _mixed += n;
    if (captureOutput) _output.insert(_output.end(), _buffer.begin(), _buffer.end());
    if (_device) {
        for (float& f : _buffer) f = std::clamp(f, -1.0f, 1.0f);
        SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
    }
}

namespace {
// The sound libraries under SDL (ALSA above all) print their own complaints on stderr while a device
// is looked for; the one line that matters is ours, so stderr is pointed at /dev/null meanwhile.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (_saved < 0) return;
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};
}  // namespace

bool AudioMixer::OpenDevice() {
    if (_device) return true;
    std::string failure;
    {
        QuietStderr quiet;
        failure = TryOpenDevice();
    }
    if (!failure.empty()) {
        Log::Warning("No audio device (" + failure + "); playing silently");
        return false;
    }
    return true;
}

std::string AudioMixer::TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        std::string failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure;
    }
    _device = id;
    SDL_PauseAudioDevice(_device, 0);
    return {};
}

void AudioMixer::CloseDevice() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
}

}  // namespace engine
