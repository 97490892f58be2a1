#include "content/sounds/music_tracks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/thread_pool.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"

namespace content {

namespace {

constexpr int kRate = 24000;
constexpr float kBeat = 0.6f;  // 100 beats a minute
constexpr int kBeatsPerLoop = 16;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Hertz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

enum class Voice { Pluck, Pad, Bass, Kick, Hat, Bell };

// A buffer that notes are added into; a note running past the end wraps to the start, so the
// track loops without a seam.
class Track {
public:
    explicit Track(float seconds) : _data(static_cast<size_t>(seconds * kRate), 0.0f) {}

    void Note(Voice voice, float beat, float beats, int midi, float gain) {
        const auto start = static_cast<int64_t>(beat * kBeat * kRate);
        const float length = beats * kBeat;
        const float tail = voice == Voice::Pad ? 0.4f : 0.25f;
        const auto frames = static_cast<int64_t>((length + tail) * kRate);
        const float hz = Hertz(midi);
        uint32_t noise = 0x9e3779b9u + static_cast<uint32_t>(start);
        for (int64_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / kRate;
            float v = 0;
            switch (voice) {
                case Voice::Pluck:
                    v = (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t)) *
                        std::exp(-t * 5.0f);
                    break;
                case Voice::Bell:
                    v = (std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * 3.01f * hz * t)) *
                        std::exp(-t * 3.0f);
                    break;
                case Voice::Pad: {
                    const float rise = std::min(1.0f, t / 0.3f);
                    const float fall = t < length ? 1.0f : std::max(0.0f, 1.0f - (t - length) / tail);
                    v = (std::sin(kTwoPi * hz * t) + 0.5f * std::sin(kTwoPi * hz * 1.003f * t)) * rise * fall;
                    break;
                }
                case Voice::Bass:
                    v = (std::sin(kTwoPi * hz * t) + 0.12f * std::sin(kTwoPi * 3 * hz * t)) *
                        std::exp(-t * 2.5f) * (t < length ? 1.0f : 0.0f);
                    break;
                case Voice::Kick: {
                    const float sweep = 50.0f + 90.0f * std::exp(-t * 30.0f);
                    v = std::sin(kTwoPi * sweep * t) * std::exp(-t * 9.0f);
                    break;
                }
                case Voice::Hat:
                    noise = noise * 1664525u + 1013904223u;
                    v = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * std::exp(-t * 45.0f);
                    break;
            }
            const float attack = std::min(1.0f, t / 0.004f);  // no click at the start
            _data[static_cast<size_t>((start + i) % static_cast<int64_t>(_data.size()))] += v * gain * attack;
        }
    }

    // How many frames a track of `seconds` holds.
    static int Frames(float seconds) { return static_cast<int>(static_cast<size_t>(seconds * kRate)); }
    std::vector<float> TakeSamples() { return std::move(_data); }

private:
    std::vector<float> _data;
};

const float kLoop = kBeat * kBeatsPerLoop;

// Four bars of I - vi - IV - V from `root`, as chords of a pad and a rolling bass.
void Chords(Track& track, int root, float gain) {
    const std::array<int, 4> steps{0, 9, 5, 7};
    for (int bar = 0; bar < 4; ++bar) {
        const int base = root + steps[static_cast<size_t>(bar)];
        const bool minor = bar == 1;
        for (int tone : {0, minor ? 3 : 4, 7})
            track.Note(Voice::Pad, bar * 4.0f, 3.8f, base + tone, gain * 0.12f);
        for (int beat = 0; beat < 4; ++beat)
            track.Note(Voice::Bass, bar * 4.0f + beat, 0.9f, base - 12 + (beat == 2 ? 7 : 0), gain * 0.3f);
    }
}

// An eighth-note arpeggio over the same chords.
void Arpeggio(Track& track, int root, Voice voice, float gain) {
    const std::array<int, 4> steps{0, 9, 5, 7};
    const std::array<int, 8> shape{0, 7, 12, 16, 12, 7, 4, 7};
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 8; ++i) {
            int tone = shape[static_cast<size_t>(i)];
            if (bar == 1 && (tone == 4 || tone == 16)) tone -= 1;  // the minor chord
            track.Note(voice, bar * 4.0f + i * 0.5f, 0.5f, root + steps[static_cast<size_t>(bar)] + tone,
                       gain * 0.22f);
        }
}

void Drums(Track& track, float gain) {
    for (int beat = 0; beat < kBeatsPerLoop; ++beat) {
        track.Note(Voice::Kick, static_cast<float>(beat), 0.5f, 36, gain * 0.6f);
        track.Note(Voice::Hat, beat + 0.5f, 0.25f, 0, gain * 0.12f);
    }
}

// `gain` per note: notes closer together than they ring add up, so a quick run needs less.
std::shared_ptr<engine::AudioClip> Jingle(const std::string& name, float seconds, std::vector<int> notes,
                                          float step, float gain = 0.25f) {
    return std::make_shared<engine::AudioClip>(
        name, 1, kRate, Track::Frames(seconds), [seconds, notes = std::move(notes), step, gain] {
            Track track(seconds);
            for (size_t i = 0; i < notes.size(); ++i)
                track.Note(Voice::Bell, static_cast<float>(i) * step, step, notes[i], gain);
            return track.TakeSamples();
        });
}

using Tracks = std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>>;

// A loop's clip, its notes written the first time it is heard: most runs play few of the tracks.
std::shared_ptr<engine::AudioClip> Loop(const std::string& name, std::function<void(Track&)> write) {
    return std::make_shared<engine::AudioClip>(name, 1, kRate, Track::Frames(kLoop),
                                               [write = std::move(write)] {
                                                   Track track(kLoop);
                                                   write(track);
                                                   return track.TakeSamples();
                                               });
}

Tracks MakeTracks() {
    Tracks tracks;
    auto add = [&](const std::string& name, std::function<void(Track&)> write) {
        tracks.emplace_back(name, Loop("Music/" + name, std::move(write)));
    };
    // A key and a voice per page of the level-select book; the credits page is slower and low.
    const std::array<int, 9> roots{60, 62, 57, 64, 55, 59, 53, 58, 48};
    for (size_t page = 0; page < roots.size(); ++page) {
        const std::string name = page < 8 ? "LevelSelect" + std::to_string(page + 1) : "LevelSelectCredits";
        const Voice voice = page % 2 == 0 ? Voice::Pluck : Voice::Bell;
        // By value: the notes are written long after this loop.
        add(name, [root = roots[page], voice](Track& t) {
            Chords(t, root, 0.8f);
            Arpeggio(t, root + 12, voice, 0.7f);
        });
    }
    // The first level: a calm bed, an adventure tune over it and a combat beat, all in step.
    add("Level1Calm", [](Track& t) { Chords(t, 57, 1.0f); });
    add("Level1Adventure", [](Track& t) { Arpeggio(t, 69, Voice::Pluck, 1.0f); });
    add("Level1Combat", [](Track& t) {
        Drums(t, 1.0f);
        Arpeggio(t, 57, Voice::Bass, 0.8f);
    });
    // The expansion's seven layers, all in one key so any of them may sound together.
    add("DLCSpecial1", [](Track& t) { Arpeggio(t, 74, Voice::Bell, 0.7f); });
    add("DLCBoss", [](Track& t) {
        Drums(t, 1.0f);
        Arpeggio(t, 50, Voice::Bass, 0.9f);
    });
    add("DLCHorrorPad", [](Track& t) { Chords(t, 50, 0.7f); });
    add("DLCTechnoBass", [](Track& t) { Arpeggio(t, 38, Voice::Bass, 0.8f); });
    add("DLCXylo", [](Track& t) { Arpeggio(t, 74, Voice::Pluck, 0.6f); });
    add("DLCOrgan", [](Track& t) { Chords(t, 62, 0.5f); });
    add("DLCLowStrings", [](Track& t) { Chords(t, 38, 0.6f); });
    tracks.emplace_back("ItemCollectLong", Jingle(game::MusicController::kItemCollectPath, 3.0f,
                                                  {72, 76, 79, 84, 88, 91, 96}, 0.4f));
    tracks.emplace_back("SecretFind",
                        Jingle(game::MusicController::kSecretPath, 2.0f, {67, 71, 74, 79, 83}, 0.3f));
    return tracks;
}

}  // namespace

void RegisterMusicTracks(engine::World& world) {
    // Made once per program: every world shares the same clips, which nothing changes. Their notes
    // are written on a worker while the first scenes load, so neither the start nor the first play
    // waits for them (a play that comes sooner makes its track at once, and the worker skips it).
    static const Tracks tracks = MakeTracks();
    static std::once_flag queued;
    for (const auto& [name, clip] : tracks)
        world.resources().Register<engine::AudioClip>("Music/" + name, clip);
    std::call_once(queued, [&world] {
        world.system<engine::Platform>().threadPool().Enqueue([] {
            for (const auto& [name, clip] : tracks) clip->Prepare();
        });
    });
}

std::shared_ptr<engine::AudioClip> FlashChime() {
    static const std::shared_ptr<engine::AudioClip> chime =
        Jingle("FlashChime", 1.0f, {79, 84, 88, 91, 96}, 0.05f, 0.12f);
    return chime;
}

std::shared_ptr<engine::AudioClip> HeyChime() {
    static const std::shared_ptr<engine::AudioClip> chime = Jingle("HeyChime", 0.6f, {84, 89}, 0.09f, 0.2f);
    return chime;
}

engine::SceneObject& AddMusic(engine::Scene& scene, const std::vector<MusicLayer>& layers) {
    auto& root = scene.Create("Music");
    root.AddWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    root.Add<game::MusicController>();
    for (const MusicLayer& layer : layers) {
        auto& child = scene.Create(layer.track);
        child.transform().SetParent(&root.transform(), false);
        child.AddWith<engine::AudioSource>([](engine::AudioSource& s) {
            s.loop = true;
            s.playOnAwake = false;
        });
        child.AddWith<game::DynamicMusic>([&](game::DynamicMusic& d) {
            d.trackName = layer.track;
            d.queue = layer.queue;
            d.queued = layer.queued;
        });
    }
    return root;
}

}  // namespace content
