#pragma once
// AudioClip: sound held in memory as float PCM (interleaved channels, -1..1), made in code or read
// from a WAV file. Clips are shared (std::shared_ptr<const AudioClip>) and registered as typed
// resources by path ("Music/ItemCollectLong").
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;

    // `samples` holds `channels` interleaved values per frame; a partial last frame is dropped.
    AudioClip(std::string clipName, int channels, int frequency, std::vector<float> samples);
    // A clip of `frames` frames whose samples `make` writes the first time they are read (or when
    // Prepare asks), so sound made in code costs nothing until it plays. What `make` returns is cut or
    // padded with silence to the length given.
    AudioClip(std::string clipName, int channels, int frequency, int frames,
              std::function<std::vector<float>()> make);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    // Makes the samples now, on any thread (a worker, ahead of their first play); a read meanwhile
    // waits for them. Nothing for a clip that holds its samples already.
    void Prepare() const {
        if (!_ready.load(std::memory_order_acquire)) Make();
    }

    // Silence of `frames` frames.
    static std::shared_ptr<AudioClip> Create(std::string clipName, int frames, int channels, int frequency);
    // A mono sine tone, for placeholder sounds made in code.
    static std::shared_ptr<AudioClip> Tone(std::string clipName, float hertz, float seconds,
                                           int frequency = 48000, float amplitude = 0.5f);
    // 8, 16, 24 or 32-bit integer PCM or 32-bit float WAV. Null, with an error line, when the file is
    // missing or not a WAV we can read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> FromWav(std::string clipName, const std::vector<uint8_t>& bytes);

    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Frames (samples per channel).
    int samples() const { return _frames; }
    float length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }
    // The value of `channel` at `frame`; channels beyond the clip's read its last one.
    float Sample(int frame, int channel) const {
        Prepare();
        int c = channel < _channels ? channel : _channels - 1;
        return _data[static_cast<size_t>(frame) * _channels + c];
    }
    const std::vector<float>& data() const {
        Prepare();
        return _data;
    }

private:
    void Make() const;

    int _channels;
    int _frequency;
    int _frames;
    // Made once, on first read or by Prepare: reading a clip does not change what it holds.
    mutable std::vector<float> _data;
    mutable std::function<std::vector<float>()> _make;
    mutable std::once_flag _made;
    mutable std::atomic<bool> _ready{true};
};

}  // namespace engine
