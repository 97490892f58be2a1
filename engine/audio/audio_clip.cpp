#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/object/log.hpp"

namespace engine {

AudioClip::AudioClip(std::string clipName, int channels, int frequency, std::vector<float> samples)
    : name(std::move(clipName)), _channels(std::max(1, channels)), _frequency(std::max(1, frequency)) {
    _frames = static_cast<int>(samples.size() / static_cast<size_t>(_channels));
    samples.resize(static_cast<size_t>(_frames) * _channels);
    _data = std::move(samples);
}

AudioClip::AudioClip(std::string clipName, int channels, int frequency, int frames,
                     std::function<std::vector<float>()> make)
    : name(std::move(clipName)),
      _channels(std::max(1, channels)),
      _frequency(std::max(1, frequency)),
      _frames(std::max(0, frames)),
      _make(std::move(make)) {
    if (_make) {
        _ready.store(false, std::memory_order_relaxed);
    } else {
        _data.assign(static_cast<size_t>(_frames) * _channels, 0.0f);
    }
}

void AudioClip::Make() const {
    std::call_once(_made, [this] {
        std::vector<float> made = _make();
        made.resize(static_cast<size_t>(_frames) * _channels, 0.0f);
        _data = std::move(made);
        _make = nullptr;
        _ready.store(true, std::memory_order_release);
    });
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string clipName, int frames, int channels, int frequency) {
    std::vector<float> data(static_cast<size_t>(std::max(0, frames)) * std::max(1, channels), 0.0f);
    return std::make_shared<AudioClip>(std::move(clipName), channels, frequency, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string clipName, float hertz, float seconds, int frequency,
                                           float amplitude) {
    int frames = static_cast<int>(std::max(0.0f, seconds) * static_cast<float>(frequency));
    std::vector<float> data(static_cast<size_t>(frames));
    const double step = 2.0 * 3.14159265358979323846 * hertz / frequency;
    for (int i = 0; i < frames; ++i) data[i] = amplitude * static_cast<float>(std::sin(step * i));
    return std::make_shared<AudioClip>(std::move(clipName), 1, frequency, std::move(data));
}

namespace {

uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
        case 8:
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            int32_t v =
                static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string clipName, const std::vector<uint8_t>& bytes) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        Log::Error("Cannot read WAV '" + clipName + "': " + why);
        return nullptr;
    };
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF/WAVE file");
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    // Chunks: sizes come from the file, so every one is checked against what is really there.
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes.data() + at;
        size_t chunkSize = U32(chunk + 4);
        size_t body = at + 8;
        size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) return fail("bad format chunk");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == 0xFFFE && chunkSize >= 40) format = U16(chunk + 32);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(chunkSize, available);
            if (chunkSize > available)
                Log::Warning("WAV '" + clipName + "' is cut short; reading what is there");
            break;
        }
        if (chunkSize > available) break;
        at = body + chunkSize + (chunkSize & 1);
    }
    if (format == 0) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    bool isFloat = format == 3;
    if (format != 1 && !isFloat)
        return fail("compressed format " + std::to_string(format) + " is not supported");
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return fail(std::to_string(bits) + "-bit samples are not supported");
    }
    if (channels < 1 || channels > 8) return fail(std::to_string(channels) + " channels");
    if (rate < 1 || rate > 384000) return fail("sample rate " + std::to_string(rate));
    const size_t bytesPerSample = static_cast<size_t>(bits) / 8;
    const size_t count = dataSize / bytesPerSample / channels * channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = DecodeSample(data + i * bytesPerSample, bits, isFloat);
    return std::make_shared<AudioClip>(std::move(clipName), channels, static_cast<int>(rate),
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open WAV '" + path + "'");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string clipName = path;
    if (auto slash = clipName.find_last_of('/'); slash != std::string::npos) clipName.erase(0, slash + 1);
    if (auto dot = clipName.find_last_of('.'); dot != std::string::npos) clipName.erase(dot);
    return FromWav(std::move(clipName), bytes);
}

}  // namespace engine
