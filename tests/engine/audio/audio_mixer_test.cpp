/*
 * Runs the mixer without a sound device and checks the samples it produces, the history of starts
 * and stops, and the clips that feed it. AudioFixture turns on output capture and makes sources
 * that wait to be played; stepping the world then mixes as many samples as the frame lasts. Clips
 * of one constant level make loudness and timing readable from single samples. Later tests build
 * WAV files in memory to check how they are decoded and refused, and the last one makes opening a
 * device fail.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;

// A clip holding one value throughout, so the mixed output shows exactly when and how loud it plays.
std::shared_ptr<AudioClip> Level(const std::string& name, float value, float seconds) {
    // The frame count is cut to a whole number, and the single channel holds one float for each
    // frame.
    return std::make_shared<AudioClip>(name, 1, kRate,
                                       std::vector<float>(static_cast<size_t>(seconds * kRate), value));
}

// The first output frame (left channel) that is not silent, or -1.
int64_t FirstSound(const AudioMixer& mixer) {
    // The output is interleaved stereo, so the index goes up by two and half of it is the frame
    // number. Sound in the right channel alone isn't noticed here.
    const auto& out = mixer.output();
    for (size_t i = 0; i < out.size(); i += 2) {
        if (out[i] != 0.0f) return static_cast<int64_t>(i / 2);
    }
    return -1;
}

struct AudioFixture {
    TestWorld world;
    AudioMixer& mixer = world.system<AudioMixer>();
    // Tests read output(), so capturing has to be on before the first frame is mixed.
    AudioFixture() { mixer.captureOutput = true; }

    AudioSource& Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        return world.CreateObject(name).AddWith<AudioSource>([&](AudioSource& s) {
            // Set in the callback because that runs before the source is enabled. Otherwise the
            // source would start by itself as soon as it was added.
            s.playOnAwake = false;
            s.clip = std::move(clip);
        });
    }
};

TEST(AudioMixer, ClockFollowsUnscaledTimeEvenWithTimeStopped) {
    AudioFixture f;
    f.world.time().timeScale = 0;
    f.world.StepFrames(30, 0.02f);
    // 30 frames of 0.02 s make 0.6 s. The product is rounded because 0.6 has no exact binary form.
    EXPECT_EQ(f.mixer.samplesMixed(), std::llround(0.6 * kRate));
    EXPECT_NEAR(f.mixer.dspTime(), 0.6, 1e-9);
}

TEST(AudioMixer, ClockStartsWhenTheMixerIsMadeNotAtWorldStart) {
    TestWorld world;
    world.StepSeconds(100, 0.25f);  // a long stretch with no sound at all
    auto& mixer = world.system<AudioMixer>();
    world.StepFrame(0.02f);
    EXPECT_EQ(mixer.samplesMixed(), kRate / 50);  // one frame's worth, not 100 s at once
}

TEST(AudioMixer, ScheduledSourcesStartOnTheirSampleAndCountAsPlayingWhileWaiting) {
    AudioFixture f;
    auto& drums = f.Source("Drums", Level("drums", 0.5f, 2));
    auto& bass = f.Source("Bass", Level("bass", 0.25f, 2));
    // Moves the clock off zero, so that a start counted from the beginning of the output would
    // show up as wrong.
    f.world.StepFrames(7, 1.0f / 60);
    const double start = f.mixer.dspTime() + 1.0;
    drums.PlayScheduled(start);
    bass.PlayScheduled(start);
    EXPECT_TRUE(drums.isPlaying());

    f.world.StepSeconds(0.9f);
    EXPECT_TRUE(drums.isPlaying());  // still waiting
    // A start enters the history when it sounds, not when it is scheduled.
    EXPECT_TRUE(f.mixer.history().empty());
    EXPECT_EQ(FirstSound(f.mixer), -1);

    f.world.StepSeconds(0.2f);
    const int64_t expected = std::llround(start * kRate);
    ASSERT_EQ(f.mixer.history().size(), 2u);
    EXPECT_EQ(f.mixer.history()[0].clip, "drums");
    EXPECT_EQ(f.mixer.history()[0].source, "Drums");
    EXPECT_EQ(f.mixer.history()[0].startSample, expected);
    EXPECT_EQ(f.mixer.history()[1].startSample, expected);  // both layers on one sample
    EXPECT_EQ(FirstSound(f.mixer), expected);
    // Twice the frame number is the left sample of that frame: 0.5 + 0.25 = 0.75 with both layers.
    // Two places earlier is the left sample of the frame before, which must still be silent.
    EXPECT_FLOAT_EQ(f.mixer.output()[2 * expected], 0.75f);
    EXPECT_FLOAT_EQ(f.mixer.output()[2 * expected - 2], 0.0f);
}

TEST(AudioMixer, StopsOfASoundingSourceAreInTheHistory) {
    AudioFixture f;
    auto& hum = f.Source("Hum", Level("hum", 0.5f, 5));
    hum.Stop();  // nothing sounding: nothing to note
    hum.Play();
    f.world.StepSeconds(0.5f);
    // A stop is recorded at the number of samples mixed so far, so this is read just before
    // stopping.
    const int64_t stoppedAt = f.mixer.samplesMixed();
    hum.Stop();
    hum.Stop();
    hum.PlayDelayed(1.0f);
    hum.sceneObject().SetActive(false);  // a waiting start is stopped too
    // The three entries are the start, its stop and the stop of the waiting start. The second Stop
    // in a row adds nothing, and the delayed play has no start entry because it never sounded.
    ASSERT_EQ(f.mixer.history().size(), 3u);
    EXPECT_FALSE(f.mixer.history()[0].stop);
    const auto& stop = f.mixer.history()[1];
    EXPECT_TRUE(stop.stop);
    EXPECT_EQ(stop.clip, "hum");
    EXPECT_EQ(stop.source, "Hum");
    EXPECT_EQ(stop.startSample, stoppedAt);
    EXPECT_TRUE(f.mixer.history()[2].stop);
}

TEST(AudioMixer, PlayDelayedAndPlayStartOnTheAudioClock) {
    AudioFixture f;
    auto& src = f.Source("Bell", Level("bell", 0.5f, 1));
    f.world.StepFrames(3, 0.02f);
    int64_t now = f.mixer.samplesMixed();
    src.PlayDelayed(0.25f);
    // 0.4 s is enough to pass the 0.25 s delay, and the start must still be a quarter of a second
    // of samples after the call, not on a frame boundary.
    f.world.StepFrames(20, 0.02f);
    ASSERT_EQ(f.mixer.history().size(), 1u);
    EXPECT_EQ(f.mixer.history()[0].startSample, now + kRate / 4);

    f.mixer.ClearHistory();
    now = f.mixer.samplesMixed();
    src.Play();  // already playing: starts over, now
    f.world.StepFrame(0.02f);
    ASSERT_EQ(f.mixer.history().size(), 1u);
    EXPECT_EQ(f.mixer.history()[0].startSample, now);
    // One frame after the restart the position is 0.02 s, so Play went back to the beginning of
    // the clip.
    EXPECT_NEAR(src.time(), 0.02f, 1e-4f);
}

TEST(AudioMixer, OneShotsMixWithTheMainVoiceAndEachOther) {
    AudioFixture f;
    auto& src = f.Source("Sfx", Level("hum", 0.125f, 1));
    // Looping keeps the main voice sounding while the one-shots run out.
    src.loop = true;
    src.volume = 0.5f;
    src.Play();
    src.PlayOneShot(Level("a", 0.25f, 0.1f));
    src.PlayOneShot(Level("b", 0.5f, 0.05f), 0.5f);
    f.world.StepFrame(0.02f);
    // 0.5 x (0.125 + 0.25 + 0.5 x 0.5)
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.3125f);
    ASSERT_EQ(f.mixer.history().size(), 3u);
    EXPECT_TRUE(f.mixer.history()[1].oneShot);
    // The history keeps the source volume times the shot's own volume, 0.5 x 0.5, and leaves out
    // the level of the clip.
    EXPECT_FLOAT_EQ(f.mixer.history()[2].volume, 0.25f);

    f.world.StepFrames(3, 0.02f);  // b (50 ms) has ended, a (100 ms) has not
    // After clearing, output()[0] is the first sample of the next frame, here the one at 80 ms.
    f.mixer.ClearOutput();
    f.world.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.5f * (0.125f + 0.25f));
    // By now 160 ms have passed, so both one-shots are over and only the looping voice is left.
    f.world.StepFrames(3, 0.02f);
    f.mixer.ClearOutput();
    f.world.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.5f * 0.125f);
    EXPECT_TRUE(src.isPlaying());

    src.Stop();  // also silences one-shots
    // This shot is stopped before a frame was mixed, so not even its first sample may be heard.
    src.PlayOneShot(Level("c", 0.25f, 1));
    src.Stop();
    f.mixer.ClearOutput();
    f.world.StepFrame(0.02f);
    EXPECT_EQ(FirstSound(f.mixer), -1);
}

TEST(AudioMixer, ListenerVolumeAndPause) {
    AudioFixture f;
    f.world.CreateObject("Camera").Add<AudioListener>();
    auto& sfx = f.Source("Sfx", Level("step", 0.5f, 1));
    auto& music = f.Source("Music", Level("song", 0.25f, 1));
    // Exempts this source from the listener's volume but not from its pause: further down both
    // sources fall silent.
    music.ignoreListenerVolume = true;
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    sfx.Play();
    music.Play();
    f.world.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(f.mixer.history()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(f.mixer.history()[1].volume, 1.0f);
    // The step is scaled by the listener, 0.5 x 0.5, and the song keeps its full 0.25, giving 0.5
    // together.
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.5f * 0.5f + 0.25f);

    AudioListener::SetPause(true);
    float before = sfx.time();
    f.mixer.ClearOutput();
    f.world.StepFrames(5, 0.02f);
    EXPECT_EQ(FirstSound(f.mixer), -1);
    // A paused listener also holds the position, so the sound goes on where it was and doesn't
    // skip ahead.
    EXPECT_FLOAT_EQ(sfx.time(), before);
    AudioListener::SetPause(false);
    f.world.StepFrame(0.02f);
    EXPECT_NEAR(sfx.time(), before + 0.02f, 1e-4f);

    AudioListener::SetVolume(3);
    // Values above 1 are limited to 1.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioMixer, SourcePauseStopAndEndOfClip) {
    AudioFixture f;
    auto& src = f.Source("Src", Level("blip", 0.5f, 0.1f));
    src.Play();
    f.world.StepFrames(2, 0.02f);
    src.Pause();
    // A paused source doesn't count as playing, but unlike a finished one it keeps its position.
    EXPECT_FALSE(src.isPlaying());
    float at = src.time();
    f.world.StepFrames(2, 0.02f);
    EXPECT_FLOAT_EQ(src.time(), at);
    src.UnPause();
    EXPECT_TRUE(src.isPlaying());
    // The clip lasts 100 ms and 40 ms have been played, so four more frames run past the end. The
    // source then stops and its position returns to 0.
    f.world.StepFrames(4, 0.02f);
    EXPECT_FALSE(src.isPlaying());  // ran out
    EXPECT_FLOAT_EQ(src.time(), 0.0f);

    src.loop = true;
    src.SetTime(0.05f);
    EXPECT_EQ(src.timeSamples(), kRate / 20);
    // Play on a stopped source begins at the position that was set. 0.05 s plus 0.2 s, wrapped at
    // 0.1 s, gives 0.05 s; starting from 0 would end at a wrap point instead.
    src.Play();
    f.world.StepFrames(10, 0.02f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), std::fmod(0.05f + 0.2f, 0.1f), 1e-3f);
}

TEST(AudioMixer, PitchChangesHowFastTheClipPlays) {
    AudioFixture f;
    auto& src = f.Source("Src", Level("tone", 0.5f, 1));
    src.pitch = 0.5f;
    src.Play();
    f.world.StepFrames(10, 0.02f);
    // 0.2 s at half speed moves 0.1 s through the clip.
    EXPECT_NEAR(src.time(), 0.1f, 1e-4f);
}

TEST(AudioMixer, DistanceFallOffAndPanning) {
    struct Case {
        const char* name;
        AudioRolloffMode mode;
        float blend;
        Vector3 at;
        float expectedVolume;
    };
    // The listener is at the origin, with a minimum distance of 2 and a maximum of 11. Linear at
    // 6.5 gives (11 - 6.5) / (11 - 2) = 0.5, and logarithmic at 4 gives 2 / 4. The custom curve is
    // read at distance over maximum, so 5.5 is its middle, 0.75. Half spatial at 11 lies midway
    // between the full 1 and the faded 0.
    const Case cases[] = {
        {"linear half way", AudioRolloffMode::Linear, 1, Vector3(0, 0, 6.5f), 0.5f},
        {"linear inside min", AudioRolloffMode::Linear, 1, Vector3(0, 0, 1), 1.0f},
        {"linear beyond max", AudioRolloffMode::Linear, 1, Vector3(0, 0, 50), 0.0f},
        {"logarithmic", AudioRolloffMode::Logarithmic, 1, Vector3(0, 0, 4), 0.5f},
        {"custom curve", AudioRolloffMode::Custom, 1, Vector3(0, 0, 5.5f), 0.75f},
        {"half spatial", AudioRolloffMode::Linear, 0.5f, Vector3(0, 0, 11), 0.5f},
        {"plain stereo ignores distance", AudioRolloffMode::Linear, 0, Vector3(0, 0, 50), 1.0f},
    };
    for (const Case& c : cases) {
        AudioFixture f;
        f.world.CreateObject("Ears").Add<AudioListener>();
        auto& src = f.Source("Src", Level("s", 1, 1));
        src.rolloffMode = c.mode;
        src.customRolloff = AnimationCurve::Linear(0, 1, 1, 0.5f);
        src.spatialBlend = c.blend;
        src.minDistance = 2;
        src.maxDistance = 11;
        src.dopplerLevel = 0;
        src.transform().SetPosition(c.at);
        src.Play();
        f.world.StepFrame(0.02f);
        // Stops the test here if nothing started, because the next line reads the first entry.
        ASSERT_EQ(f.mixer.history().size(), 1u) << c.name;
        EXPECT_NEAR(f.mixer.history()[0].volume, c.expectedVolume, 1e-4f) << c.name;
    }

    AudioFixture f;
    f.world.CreateObject("Ears").Add<AudioListener>();
    auto& right = f.Source("Right", Level("r", 1, 1));
    right.spatialBlend = 1;
    // One unit away causes no fall-off with the default distances, so the right ear gets the full
    // level and the left ear nothing.
    right.transform().SetPosition(Vector3(1, 0, 0));
    right.Play();
    f.world.StepFrame(0.02f);
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.0f);  // left ear
    EXPECT_FLOAT_EQ(f.mixer.output()[1], 1.0f);  // right ear
}

TEST(AudioMixer, ClipsAtAPointAndMixerOneShots) {
    AudioFixture f;
    f.world.CreateObject("Ears").Add<AudioListener>();
    AudioSource::PlayClipAtPoint(Level("crash", 1, 0.1f), Vector3(0, 0, 4), 0.8f);
    f.mixer.PlayOneShot(Level("click", 1, 0.1f), 0.5f);
    f.world.StepFrame(0.02f);
    ASSERT_EQ(f.mixer.history().size(), 2u);
    EXPECT_EQ(f.mixer.history()[0].clip, "crash");
    // With the default fall-off, distance 4 leaves a quarter of the volume: 0.8 / 4 = 0.2. The
    // mixer's own one-shot has no position, so it keeps its 0.5.
    EXPECT_NEAR(f.mixer.history()[0].volume, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(f.mixer.history()[1].volume, 0.5f);
    // Both clips last 0.1 s, so after these frames nothing may be left sounding.
    f.world.StepFrames(10, 0.02f);
    f.mixer.ClearOutput();
    f.world.StepFrame(0.02f);
    EXPECT_EQ(FirstSound(f.mixer), -1);
}

TEST(AudioSource, PlaysOnEnableStopsOnDisableAndRefusesWhileDisabled) {
    AudioFixture f;
    auto& o = f.world.CreateObject("Ambience");
    auto& src = o.AddWith<AudioSource>([](AudioSource& s) {
        s.clip = Level("wind", 0.5f, 1);
        s.loop = true;
    });
    // No Play call is needed: the clip and loop were set in the callback before the source was
    // enabled, and it starts then.
    EXPECT_TRUE(src.isPlaying());
    o.SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    src.Play();
    EXPECT_TRUE(f.world.log().Contains("Cannot play a disabled audio source on 'Ambience'"));
    EXPECT_FALSE(src.isPlaying());
    // Play was refused while the object was inactive, so it is the activation itself that starts
    // the sound again.
    o.SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_TRUE(src.Call("Stop"));
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, ACloneTakesTheSettingsButNotThePlayback) {
    AudioFixture f;
    auto& src = f.Source("Horn", Level("horn", 0.5f, 1));
    src.volume = 0.3f;
    src.Play();
    f.world.StepFrames(5, 0.02f);
    auto& copy = f.world.Instantiate(src.sceneObject());
    auto* clone = copy.Get<AudioSource>();
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->volume, 0.3f);
    // Both sources point to the same clip object; its samples aren't copied.
    EXPECT_EQ(clone->clip, src.clip);
    // The source was made with playOnAwake off and the clone takes that setting too, so it stays
    // silent until it is played.
    EXPECT_FALSE(clone->isPlaying());
    EXPECT_FLOAT_EQ(clone->time(), 0.0f);
}

// ---- WAV files ------------------------------------------------------------------------------------

std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    // Builds a WAV file with a 44-byte header in front of the data. Numbers are written one byte
    // at a time, lowest first, so the result doesn't depend on the machine's byte order. The
    // arguments aren't checked, which lets the tests make headers that must be refused.
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // This size counts everything after itself: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, and then the data.
    u32(36 + static_cast<uint32_t>(data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The length of the format chunk's body, made up of the six fields that follow.
    u32(16);
    u16(static_cast<uint16_t>(format));
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClip, MadeInCodeOnItsFirstPlayOnlyAndToItsStatedLength) {
    AudioFixture f;
    int made = 0;
    // The maker gives less than the stated second: the rest is silence.
    auto clip = std::make_shared<AudioClip>("later", 1, kRate, kRate, [&made] {
        ++made;
        return std::vector<float>(static_cast<size_t>(kRate / 2), 0.25f);
    });
    // Length and sample count come from the constructor's numbers, so asking for them doesn't run
    // the maker.
    EXPECT_EQ(clip->samples(), kRate);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    auto& src = f.Source("Music", clip);
    f.world.StepFrames(3, 0.02f);
    EXPECT_EQ(made, 0) << "a clip nobody plays is never made";

    f.mixer.ClearOutput();
    src.Play();
    f.world.StepFrame(0.02f);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(f.mixer.output()[0], 0.25f);
    // The maker filled only the first half second, so 0.75 s lies in the part padded with silence.
    src.SetTime(0.75f);
    f.mixer.ClearOutput();
    f.world.StepFrame(0.02f);
    EXPECT_EQ(FirstSound(f.mixer), -1) << "past what the maker gave";
    EXPECT_EQ(clip->data().size(), static_cast<size_t>(kRate));
    EXPECT_EQ(made, 1) << "made once";

    // A maker that gives more is cut to the stated length.
    auto longer =
        std::make_shared<AudioClip>("longer", 2, kRate, 10, [] { return std::vector<float>(50, 1.0f); });
    // 10 frames in 2 channels need 20 values, so 30 of the 50 are dropped. Reading the data runs
    // the maker too, without a play.
    EXPECT_EQ(longer->data().size(), 20u);
}

TEST(AudioClip, LoadsPcmWavFromAFile) {
    const char* tmp = std::getenv("OLVEX_TEST_TMP");
    std::string dir = tmp ? tmp : "/tmp";
    // The process id keeps test runs at the same time from using each other's file.
    std::string path = dir + "/olvex_wav_test_" + std::to_string(::getpid()) + ".wav";
    // Two stereo frames of 16-bit PCM: (0.5, -0.5), (-1, 0).
    auto bytes = Wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0x00, 0x00});
    {
        // The block closes the file at its end, so all bytes are written before LoadWav opens it.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto clip = AudioClip::LoadWav(path);
    // Removed before the checks, so that a failing ASSERT doesn't leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(clip);
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(clip->name, "olvex_wav_test_" + std::to_string(::getpid()));
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 2);
    // 16-bit samples are signed and divided by 32768: 0x4000 is 16384, giving 0.5, and 0x8000 is
    // -32768, giving -1.
    EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), -0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 22050);
}

TEST(AudioClip, ReadsOtherSampleFormatsAndRefusesBadFiles) {
    LogCapture log;
    // 8-bit samples are unsigned with silence at 0x80, so 0xC0 gives (192 - 128) / 128 = 0.5.
    auto eight = AudioClip::FromWav("u8", Wav(1, 1, 8000, 8, {0x80, 0xC0}));
    ASSERT_TRUE(eight);
    EXPECT_FLOAT_EQ(eight->Sample(1, 0), 0.5f);
    auto f32 = AudioClip::FromWav("f32", Wav(3, 1, 8000, 32, {0x00, 0x00, 0x80, 0x3E}));  // 0.25f
    ASSERT_TRUE(f32);
    EXPECT_FLOAT_EQ(f32->Sample(0, 0), 0.25f);

    auto shortData = Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0x40});
    shortData.resize(shortData.size() - 1);  // the data chunk claims more than the file holds
    auto cut = AudioClip::FromWav("cut", shortData);
    ASSERT_TRUE(cut);
    // Three data bytes remain: one whole 16-bit sample and half of another, which is dropped. A
    // short file is still read as far as it goes.
    EXPECT_EQ(cut->samples(), 1);

    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    auto noChannels = Wav(1, 0, 8000, 16, {0, 0});
    auto compressed = Wav(2, 1, 8000, 4, {0, 0});
    auto headerOnly = Wav(1, 1, 8000, 16, {});
    // 20 bytes end right after the format chunk's length field, so the chunk promises 16 bytes and
    // has none.
    headerOnly.resize(20);
    const Bad bad[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"no channels", noChannels, "0 channels"},
        {"compressed", compressed, "compressed format 2"},
        {"cut in the format chunk", headerOnly, "bad format chunk"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(AudioClip::FromWav(b.name, b.bytes)) << b.name;
        // Each refusal returns an empty pointer and logs the clip's name with its reason, so the
        // whole message is compared.
        EXPECT_TRUE(log.Contains(std::string("Cannot read WAV '") + b.name + "': " + b.why))
            << b.name << log.Dump();
    }
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/olvex.wav"));
    EXPECT_TRUE(log.Contains("Cannot open WAV '/nonexistent/olvex.wav'"));
}

// A device that does not open is one line of ours; what the sound library prints about it on the
// terminal (ALSA's own error lines) never shows.
TEST(AudioMixer, ADeviceThatDoesNotOpenIsOneLineAndTheSoundLibrarySaysNothing) {
    TestWorld world;
    auto& mixer = world.system<AudioMixer>();
    // Both variables must be set before OpenDevice, since SDL reads its choice of driver and
    // device from the environment.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "olvex_no_such_device", 1);
    testing::internal::CaptureStderr();
    const bool opened = mixer.OpenDevice();
    const std::string terminal = testing::internal::GetCapturedStderr();
    // Cleared before the checks, so that later tests in this process don't inherit the broken
    // device.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");
    EXPECT_FALSE(opened);
    EXPECT_FALSE(mixer.deviceOpen());
    EXPECT_EQ(terminal, "");
    // Has to hold before lines()[0] is read. The line count also shows that the failure isn't
    // reported twice.
    ASSERT_EQ(world.log().lines().size(), 1u) << world.log().Dump();
    EXPECT_EQ(world.log().lines()[0].level, LogLevel::Warning);
    // The text between the brackets is left open, so only the beginning and the end of the message
    // are compared.
    EXPECT_EQ(world.log().Count("No audio device ("), 1);
    EXPECT_EQ(world.log().Count("); playing silently"), 1);
}

}  // namespace
}  // namespace engine
