#pragma once
// AudioClip: sound held in memory as float PCM (interleaved channels, -1..1), made in code or read
// from a WAV file. Clips are shared (std::shared_ptr<const AudioClip>) and registered as typed
// resources by path ("Music/ItemCollectLong").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;

    // `samples` holds `channels` interleaved values per frame; a partial last frame is dropped.
    AudioClip(std::string clipName, int channels, int frequency, std::vector<float> samples);
    // A clip of `frames` frames whose samples `make` writes the first time they are read, so sound
    // made in code costs nothing until it plays. What `make` returns is cut or padded with silence to
    // the length given.
    AudioClip(std::string clipName, int channels, int frequency, int frames,
              std::function<std::vector<float>()> make);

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
        if (_make) Make();
        int c = channel < _channels ? channel : _channels - 1;
        return _data[static_cast<size_t>(frame) * _channels + c];
    }
    const std::vector<float>& data() const {
        if (_make) Make();
        return _data;
    }

private:
    void Make() const;

    int _channels;
    int _frequency;
    int _frames;
    // Made on first read: reading a clip does not change what it holds. One thread reads clips.
    mutable std::vector<float> _data;
    mutable std::function<std::vector<float>()> _make;
};

}  // namespace engine
