/*
 * Tests the music controller on a simulated audio clock, advanced in fixed frames, so that starts
 * can be compared to the sample and fades to exact volumes. MusicRig builds the world, registers
 * test clips, then creates the controller and the layers parented to it. A test queues or dequeues
 * music and reads the result in two places: the layers' volumes and the mixer's history of voices.
 * The usual order is rig, Controller, Layer, first frame, and only then the clock helpers, because
 * these measure from the controller's start. Triggers and the track loader are tested at the end.
 */
#include "game/core/music/music_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/load_music.hpp"
#include "game/core/music/music_trigger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using game::DynamicMusic;
using game::MusicController;
using game::MusicQueue;
using game::SaveGameManager;

// A fade of 0.5 a second moves 0.0625 in one frame, also exact in binary.
constexpr float kFrame = 0.125f;  // exact in binary, so fades land on exact values
// Turns seconds into sample numbers, the unit in which the mixer's history records starts.
constexpr int64_t kRate = AudioMixer::kSampleRate;

struct MusicRig {
    engine::TestWorld world;
    engine::SceneObject* root = nullptr;
    MusicController* music = nullptr;

    // The save manager is shared by the whole process, so it is reset here and again in the
    // destructor; otherwise one test's volume would reach the next. The lengths matter to the
    // jingle tests: 3 s for the item jingle and 2 s for the secret. Without jingles their paths
    // stay unregistered and fail to load.
    MusicRig(bool jingles = true) {
        SaveGameManager::ResetForTests();
        SaveGameManager::instance().saveData.musicVolume = 1;
        Register("Music/Calm", 4);
        Register("Music/Combat", 4);
        Register("Music/Boss", 4);
        if (jingles) {
            Register(MusicController::kItemCollectPath, 3);
            Register(MusicController::kSecretPath, 2);
        }
    }
    ~MusicRig() { SaveGameManager::ResetForTests(); }

    void Register(const std::string& path, float seconds) {
        world.resources().Register<engine::AudioClip>(path,
                                                      engine::AudioClip::Tone(path, 220, seconds, 8000));
    }

    // Call this before Layer, which parents to root, and before clock, which reads music. The
    // source is added ahead of the controller with playOnAwake off. It is the voice for the
    // jingles, and its object name "Music" is what the history shows for them.
    MusicController& Controller(bool withSource = true) {
        root = &world.CreateObject("Music");
        if (withSource) root->AddWith<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
        music = &root->Add<MusicController>();
        return *music;
    }

    // The object is named after the track, so Starts can be asked for a layer by its track name.
    // Parent and audio source are in place before the DynamicMusic is added, and configure runs
    // last so that it can override the queue or any other setting.
    DynamicMusic& Layer(const std::string& track, MusicQueue queue,
                        const std::function<void(DynamicMusic&)>& configure = {}) {
        auto& o = world.CreateObject(track);
        o.transform().SetParent(&root->transform(), false);
        o.AddWith<AudioSource>([](AudioSource& s) { s.loop = true; });
        return o.AddWith<DynamicMusic>([&](DynamicMusic& d) {
            d.trackName = track;
            d.queue = queue;
            if (configure) configure(d);
        });
    }

    AudioMixer& mixer() { return world.system<AudioMixer>(); }
    // Seconds on the audio clock since the controller started.
    double clock() { return mixer().dspTime() - music->initialTime(); }
    // Advances whole frames, so a time that is not a multiple of an eighth of a second is overshot
    // by less than a frame. The small tolerance avoids an extra frame when rounding leaves the
    // clock just short of t. A time already reached steps nothing.
    void StepUntil(double t) {
        while (clock() < t - 1e-6) world.StepFrame(kFrame);
    }
    // Start samples of the history's entries for `source`'s main voice (stops left out).
    std::vector<int64_t> Starts(const std::string& source) {
        std::vector<int64_t> starts;
        for (const auto& r : mixer().history())
            if (r.source == source && !r.oneShot && !r.stop) starts.push_back(r.startSample);
        return starts;
    }
};

TEST(MusicController, ScheduledLayersStartTogetherOneSecondAfterTheStartAndOthersAtTheirFirstQueue) {
    MusicRig rig;
    rig.Controller();
    rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) { d.queued = true; });
    rig.Layer("Combat", MusicQueue::Combat);
    // Left out of the common start, so it begins only when it is first queued.
    auto& boss = rig.Layer("Boss", MusicQueue::Boss, [](DynamicMusic& d) { d.playOnStart = false; });
    rig.world.StepFrames(3, kFrame);  // the controller starts in the first, at 0 on the audio clock
    ASSERT_EQ(rig.music->layers().size(), 3u);
    EXPECT_TRUE(boss.audioSource->ignoreListenerVolume);
    EXPECT_TRUE(rig.Starts("Calm").empty());
    EXPECT_TRUE(rig.world.Find<DynamicMusic>()->audioSource->isPlaying());  // waiting counts as playing

    rig.StepUntil(1.5);
    // Rounded, not truncated, so that a tiny floating-point error cannot move the expected start
    // by one sample.
    const int64_t start = std::llround((rig.music->initialTime() + 1.0) * kRate);
    EXPECT_EQ(rig.Starts("Calm"), (std::vector<int64_t>{start}));
    EXPECT_EQ(rig.Starts("Combat"), (std::vector<int64_t>{start}));  // silent, but playing in step
    EXPECT_TRUE(rig.Starts("Boss").empty());

    // Read before queueing: a voice started now begins at the next sample to be mixed, and that is
    // this count.
    const int64_t now = rig.mixer().samplesMixed();
    rig.music->QueueMusic(MusicQueue::Boss);    // not started yet: it starts now, out of step
    rig.music->QueueMusic(MusicQueue::Combat);  // playing already: it only fades up
    rig.world.StepFrame(kFrame);
    EXPECT_EQ(rig.Starts("Boss"), (std::vector<int64_t>{now}));
    EXPECT_EQ(rig.Starts("Combat").size(), 1u);
}

// One timeline on the audio clock, a frame each eighth of a second. Combat (no fade-out time) is
// queued from silence and let go after half a second; then queued twice a second apart and let go at
// once. Special1 (fade-out time 1) is queued once and lets itself go.
TEST(MusicController, QueueDequeueMinimumPlayTimeAndFadeOutFollowOneTimeline) {
    MusicRig rig;
    rig.Controller();
    auto& combat = rig.Layer("Combat", MusicQueue::Combat);
    auto& special = rig.Layer("Special", MusicQueue::Special1, [](DynamicMusic& d) { d.fadeOutTime = 1; });
    rig.world.StepFrame(kFrame);
    // Row times count from here, after the frame in which the controller and the layers started.
    const double origin = rig.clock();

    enum Act { Nothing, QueueCombat, DequeueCombat, QueueSpecial };
    struct Row {
        double t;
        Act act;  // done after the volumes are read
        float combat, special;
    };
    // Combat rises 0.25 in the first half second and is then held. The frame that ends at 2.0
    // takes the first step down, 0.25 - 0.0625 = 0.1875, and three more reach 0. Special rises to
    // 0.5 in its one second and is released at 6.5, but holds until 5.5 + max(1, 2) = 7.5. Two
    // rows with the same time queue and dequeue with no frame in between.
    const Row rows[] = {
        {0.0, QueueCombat, 0, 0},
        {0.5, DequeueCombat, 0.25f, 0},  // stops rising at once
        {1.875, Nothing, 0.25f, 0},      // held until 2 s after the queue
        {2.0, Nothing, 0.1875f, 0},      // then down at 0.5 a second
        {2.5, QueueCombat, 0, 0},        // floored at minVolume
        {3.5, QueueCombat, 0.5f, 0},     // again: both counters restart
        {3.5, DequeueCombat, 0.5f, 0},
        {5.375, Nothing, 0.5f, 0},  // held 2 s from the second queue, not the first
        {5.5, QueueSpecial, 0.4375f, 0},
        {6.5, Nothing, 0, 0.5f},  // the fade-out time has run out: released
        {7.375, Nothing, 0, 0.5f},
        {7.5, Nothing, 0, 0.4375f},  // starts down max(fadeOutTime, minPlayTime) after the queue
        {8.5, Nothing, 0, 0},
    };
    for (const Row& row : rows) {
        rig.StepUntil(origin + row.t);
        SCOPED_TRACE("t = " + std::to_string(row.t));
        EXPECT_FLOAT_EQ(combat.volume, row.combat);
        EXPECT_FLOAT_EQ(special.volume, row.special);
        // With the master volume at 1 the source carries the layer's own volume unscaled.
        EXPECT_FLOAT_EQ(combat.audioSource->volume, row.combat);
        if (row.act == QueueCombat) rig.music->QueueMusic(MusicQueue::Combat);
        if (row.act == DequeueCombat) rig.music->DequeueMusic(MusicQueue::Combat);
        if (row.act == QueueSpecial) rig.music->QueueMusic(MusicQueue::Special1);
    }
    // Nothing in this test dequeues Special1, so the layer must have released itself.
    EXPECT_FALSE(special.queued);
}

TEST(MusicController, ImmediateLayersJumpAndAValueNoLayerCarriesChangesNothing) {
    MusicRig rig;
    rig.Controller();
    auto& calm = rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) {
        d.immediate = true;
        d.maxVolume = 0.8f;
        d.minVolume = 0.1f;
    });
    rig.world.StepFrame(kFrame);
    // No frame is stepped from here on, so the volumes have to change inside the calls themselves.
    rig.music->QueueMusic(MusicQueue::Calm);
    EXPECT_FLOAT_EQ(calm.volume, 0.8f);
    // No layer carries Dialogue or Town; the queued Calm layer must not react to either.
    rig.music->QueueMusic(MusicQueue::Dialogue);
    rig.music->DequeueMusic(MusicQueue::Town);
    EXPECT_TRUE(calm.queued);
    rig.music->DequeueMusic(MusicQueue::Calm);
    EXPECT_FLOAT_EQ(calm.volume, 0.1f);  // at once, minimum play time or not
}

TEST(MusicController, VolumeComesFromTheSavedSettingsAndIsClampedAndScalesEveryLayer) {
    MusicRig rig;
    // Set before the controller is created, because it takes its master volume from the saved
    // settings.
    SaveGameManager::instance().saveData.musicVolume = 0.5f;
    rig.Controller();
    auto& calm = rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) {
        d.queued = true;
        // Starting at the ceiling leaves the fade nothing to do, so the source's volume shows only
        // the scaling: 0.8 * 0.5 = 0.4.
        d.volume = d.maxVolume = 0.8f;
    });
    rig.world.StepFrame(kFrame);
    EXPECT_FLOAT_EQ(rig.music->masterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(calm.audioSource->volume, 0.4f);
    const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}};
    for (auto [asked, stored] : cases) {
        // The sources follow within the call, without a frame. 1.7 is stored as 1 and gives 0.8;
        // -1 is stored as 0 and silences the layer.
        rig.music->SetVolume(asked);
        EXPECT_FLOAT_EQ(rig.music->masterVolume(), stored) << asked;
        EXPECT_FLOAT_EQ(calm.audioSource->volume, 0.8f * stored) << asked;
    }
}

TEST(MusicController, PitchFollowsTheTimeScaleWithinItsRangeAndFadesStopWithTime) {
    MusicRig rig;
    rig.Controller();
    auto& combat = rig.Layer("Combat", MusicQueue::Combat);
    rig.world.StepFrame(kFrame);
    // Pitch equals the time scale held between 0.66 and 1: 0.33 is raised to 0.66 and 2 is lowered
    // to 1. Stopped time is a case of its own and gives 1, not the lower bound. Keep the 0 last,
    // as the fade check below relies on time still being stopped.
    const std::pair<float, float> cases[] = {
        {0.33f, 0.66f}, {0.8f, 0.8f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {0.0f, 1.0f}};
    for (auto [scale, pitch] : cases) {
        rig.world.time().timeScale = scale;
        rig.world.StepFrame(kFrame);
        EXPECT_FLOAT_EQ(combat.audioSource->pitch, pitch) << scale;
    }
    rig.music->QueueMusic(MusicQueue::Combat);
    rig.world.StepFrames(8, kFrame);  // time stopped, as under a menu
    EXPECT_FLOAT_EQ(combat.volume, 0);
    rig.world.time().timeScale = 1;
    rig.world.StepFrame(kFrame);
    // One frame after time resumes: 0.5 * 0.125. The eight frames of stopped time added nothing.
    EXPECT_FLOAT_EQ(combat.volume, 0.0625f);
}

// Each case: when the jingle (or jingles) come, in seconds on the audio clock, and when the layers
// that were playing start again. The layers first start at 1 s.
struct JingleCase {
    const char* name;
    // Each pair is the time of the call and the jingle to queue, in ascending order, because the
    // clock only moves forward.
    std::vector<std::pair<double, MusicQueue>> jingles;
    double restart;
};

// The last jingle decides the restart. A secret at 2.5 moves it from 2 + 3 - 1 = 4 to 2.5 + 2 =
// 4.5, and a second item jingle at 3 moves it to 3 + 3 - 1 = 5.
TEST(MusicController, JinglesStopTheLayersAndStartThePlayingOnesTogetherNearTheirEnd) {
    const JingleCase cases[] = {
        {"item: length - 1 s", {{2.0, MusicQueue::ItemCollect}}, 2.0 + 3 - 1},
        {"secret: its full length", {{2.0, MusicQueue::Secret}}, 2.0 + 2},
        {"before the first start", {{0.5, MusicQueue::Secret}}, 0.5 + 2},
        {"a secret during the item jingle", {{2.0, MusicQueue::ItemCollect}, {2.5, MusicQueue::Secret}}, 4.5},
        {"an item jingle during the item jingle",
         {{2.0, MusicQueue::ItemCollect}, {3.0, MusicQueue::ItemCollect}},
         5.0},
    };
    for (const JingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that neither the clock nor the history carries over.
        MusicRig rig;
        rig.Controller();
        rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) { d.queued = true; });
        auto& combat = rig.Layer("Combat", MusicQueue::Combat);  // silent: a volume, not a stopped source
        // Not playing when the jingle comes, so the restart has to leave it alone.
        auto& boss = rig.Layer("Boss", MusicQueue::Boss, [](DynamicMusic& d) { d.playOnStart = false; });
        rig.world.StepFrame(kFrame);
        for (auto [at, jingle] : c.jingles) {
            rig.StepUntil(at);
            rig.music->QueueMusic(jingle);
        }
        // Half a second past the restart, so that it is in the history and a wrong additional
        // start nearby would be seen.
        rig.StepUntil(c.restart + 0.5);
        const int64_t first = std::llround((rig.music->initialTime() + 1.0) * kRate);
        const int64_t again = std::llround((rig.music->initialTime() + c.restart) * kRate);
        std::vector<int64_t> expected{again};
        // The common start at 1 s happens only if the first jingle comes after it. A jingle at 0.5
        // cancels the waiting start, which leaves the one at 2.5.
        if (c.jingles.front().first > 1.0) expected.insert(expected.begin(), first);
        EXPECT_EQ(rig.Starts("Calm"), expected);
        EXPECT_EQ(rig.Starts("Combat"), expected);
        EXPECT_TRUE(rig.Starts("Boss").empty());
        EXPECT_FALSE(boss.audioSource->isPlaying());
        EXPECT_TRUE(combat.audioSource->isPlaying());
        int jingles = 0;
        for (const auto& r : rig.mixer().history())
            if (r.oneShot && r.source == "Music") ++jingles;
        // A jingle that comes during another is still played, not dropped.
        EXPECT_EQ(jingles, static_cast<int>(c.jingles.size()));
    }
}

TEST(MusicController, AJingleThatDidNotLoadLeavesTheLayersAndOneWithoutASourceIsOnlyNotHeard) {
    {
        // The inner scope ends this rig before the next one is built, since both reset the shared
        // save manager.
        MusicRig rig(false);
        rig.Controller();
        rig.Layer("Calm", MusicQueue::Calm);
        rig.world.StepFrame(kFrame);
        rig.StepUntil(2);
        rig.music->ItemCollect();
        rig.music->SecretFind();
        // Well past 4 s, where a loaded item jingle would have restarted the layer, so a single
        // start shows that it was never stopped.
        rig.StepUntil(6);
        EXPECT_EQ(rig.Starts("Calm").size(), 1u);
        EXPECT_TRUE(rig.world.Find<DynamicMusic>()->audioSource->isPlaying());
    }
    MusicRig rig;
    rig.Controller(false);
    rig.Layer("Calm", MusicQueue::Calm);
    rig.world.StepFrame(kFrame);
    rig.StepUntil(2);
    rig.music->SecretFind();
    rig.StepUntil(5);
    // The starts at 1 s and at 2 + 2 = 4 s: the layer pauses for the length of the jingle even
    // though there is no source to play it.
    EXPECT_EQ(rig.Starts("Calm").size(), 2u);
    for (const auto& r : rig.mixer().history()) EXPECT_FALSE(r.oneShot);
}

TEST(MusicController, BossTakesOverTheOtherLayersOnlyInTheExpansion) {
    for (bool dlc : {false, true}) {
        SCOPED_TRACE(dlc ? "expansion" : "main game");
        MusicRig rig;
        engine::FakeExpansion expansion{rig.world};
        // Set before the controller exists, so that it already starts with the right answer.
        expansion.running = dlc;
        rig.Controller();
        auto& calm = rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) { d.queued = true; });
        auto& boss = rig.Layer("Boss", MusicQueue::Boss);
        rig.world.StepFrame(kFrame);
        rig.music->QueueMusic(MusicQueue::Boss);
        EXPECT_TRUE(boss.queued);
        EXPECT_EQ(calm.queued, !dlc);
        // The expansion's controller plays on through room changes.
        EXPECT_EQ(rig.root->scene() == rig.world.scenes().GetActiveScene(), !dlc);
    }
}

// The opposite of a bus where the newest takes over: the later controller is removed together with
// its whole object, and the first keeps the registration.
TEST(MusicController, TheFirstControllerWinsAndInstanceClearsWithIt) {
    MusicRig rig;
    auto& first = rig.Controller();
    auto& second = rig.world.CreateObject("Music 2").Add<MusicController>();
    rig.world.StepFrame(kFrame);
    EXPECT_EQ(MusicController::instance.get(), &first);
    EXPECT_FALSE(rig.world.Find("Music 2"));
    (void)second;
    rig.world.Destroy(rig.root);
    rig.world.StepFrame(kFrame);
    EXPECT_FALSE(MusicController::instance);
}

TEST(MusicController, ALayerWithoutItsSourceOrControllerWarnsAndChangesNothing) {
    MusicRig rig;
    rig.Controller();
    auto& combat = rig.Layer("Combat", MusicQueue::Combat);
    rig.world.StepFrame(kFrame);
    rig.music->QueueMusic(MusicQueue::Combat);
    rig.world.StepFrame(kFrame);
    rig.world.Destroy(combat.audioSource.get());
    rig.world.StepFrames(2, kFrame);  // gone at the end of the first; the fade up of the second finds it so
    // Compared literally with the log, so this text and the one that the layer writes have to
    // change together.
    const std::string gone = "Audiosource on Combat, track name: Combat, is null or its been destroyed.";
    EXPECT_GE(rig.world.log().Count(gone), 1);
    const float held = combat.volume;
    // Cleared so that the next check can only be met by the warning from SetVolume.
    rig.world.log().Clear();
    rig.music->SetVolume(0.5f);
    EXPECT_TRUE(rig.world.log().Has(engine::LogLevel::Warning, gone));
    rig.music->ItemCollect();  // the jingle passes the layer by
    rig.world.StepFrames(4, kFrame);
    // Neither the jingle nor four more frames move the volume: without its source the layer's fade
    // stands still.
    EXPECT_FLOAT_EQ(combat.volume, held);

    auto& calm = rig.Layer("Calm", MusicQueue::Calm);
    // Destroys the component only; its object stays, and with it the layer. After the next frame
    // rig.music must not be used, which rules out clock and StepUntil as well.
    rig.world.Destroy(rig.music);
    rig.world.StepFrame(kFrame);
    rig.world.log().Clear();
    // Taken once the controller is gone, so the last line can show that the failed sync left the
    // source as it was.
    const float before = calm.audioSource->volume;
    calm.volume = 0.5f;
    calm.SyncAudioSource();
    EXPECT_TRUE(rig.world.log().Has(
        engine::LogLevel::Warning,
        "Calm, track name: Calm, is trying to sync and MusicControlle.instance is null."));
    EXPECT_FLOAT_EQ(calm.audioSource->volume, before);
}

// Calls the trigger methods directly, without relying on physics. Leaving swaps the two lists:
// what entry queued is dequeued, and what it dequeued is queued again.
TEST(MusicController, TriggersQueueOnPlayerEntryAndReverseOnExit) {
    MusicRig rig;
    rig.Controller();
    auto& calm = rig.Layer("Calm", MusicQueue::Calm, [](DynamicMusic& d) { d.queued = true; });
    auto& combat = rig.Layer("Combat", MusicQueue::Combat);
    auto& zone = rig.world.CreateObject("Zone").AddWith<game::MusicTrigger>([](game::MusicTrigger& t) {
        t.queueMusic = {MusicQueue::Combat};
        t.dequeueMusic = {MusicQueue::Calm};
    });
    auto& player = rig.world.CreateObject("Player");
    // The tag on the object is what tells the player's collider from the rock's.
    player.tag = "Player";
    auto& playerBody = player.Add<engine::BoxCollider>();
    auto& rock = rig.world.CreateObject("Rock").Add<engine::BoxCollider>();
    rig.world.StepFrame(kFrame);

    zone.OnTriggerEnter(rock);
    EXPECT_FALSE(combat.queued);
    zone.OnTriggerEnter(playerBody);
    EXPECT_TRUE(combat.queued);
    EXPECT_FALSE(calm.queued);
    zone.OnTriggerExit(playerBody);
    EXPECT_FALSE(combat.queued);
    EXPECT_TRUE(calm.queued);

    // With oneShot set, an entry also destroys the trigger's object, which is gone after the next
    // frame.
    zone.oneShot = true;
    zone.OnTriggerEnter(playerBody);
    rig.world.StepFrame(kFrame);
    EXPECT_FALSE(rig.world.Find("Zone"));
}

TEST(LoadMusic, LoadsTheTrackIntoTheFirstSourceBelowItAndStartsIt) {
    MusicRig rig;
    auto& holder = rig.world.CreateObject("Radio");
    auto& speaker = rig.world.CreateObject("Speaker");
    // The child and its source have to be in place before LoadMusic is added, because it searches
    // and loads right then: the checks below run without a frame.
    speaker.transform().SetParent(&holder.transform(), false);
    auto& source = speaker.Add<AudioSource>();
    holder.AddWith<game::LoadMusic>([](game::LoadMusic& m) { m.trackName = "Calm"; });
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name, "Music/Calm");
    EXPECT_TRUE(source.isPlaying());
    // No source here or below. There is nothing to check afterwards; adding the component simply
    // has to get through.
    rig.world.CreateObject("Silent").AddWith<game::LoadMusic>(
        [](game::LoadMusic& m) { m.trackName = "Calm"; });
}

}  // namespace
