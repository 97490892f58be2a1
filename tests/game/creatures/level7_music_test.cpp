/*
 * Checks that the music script recounts the awake goblins when a message about them arrives and
 * queues the matching layer. State travels from the goblins' sleeping and currentAction fields,
 * through a text published on the messenger's "goblink" channel, to the queued flags of three
 * layers. The script is handed no references, so goblins and layers are created before it and one
 * frame runs before the first message.
 */
#include "game/creatures/level_scripts/level7_music.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/creatures/enemies/enemy_goblink.hpp"
#include "game/records/music_queue.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::MusicQueue;

TEST(Level7Music, TheLayerFollowsHowManyGoblinsAreAwakeAtEachWakingAndDeath) {
    engine::TestWorld world;
    auto& bus = world.CreateObject("Messenger").Add<game::Messenger>();
    auto& root = world.CreateObject("Music");
    auto& music = root.Add<game::MusicController>();
    // Layers hang under the controller's object, and the calm one starts out queued so that a
    // later switch away from it can be seen.
    auto layer = [&](MusicQueue queue, bool queued) -> game::DynamicMusic& {
        auto& o = world.CreateObject("Layer " + std::to_string(static_cast<int>(queue)));
        o.transform().SetParent(&root.transform(), false);
        o.Add<engine::AudioSource>();
        return o.AddWith<game::DynamicMusic>([&](game::DynamicMusic& d) {
            d.queue = queue;
            d.queued = queued;
        });
    };
    auto& calm = layer(MusicQueue::Calm, true);
    auto& few = layer(MusicQueue::Special1, false);
    auto& many = layer(MusicQueue::Special2, false);
    std::vector<game::EnemyGoblink*> goblinks(5);
    for (auto& goblink : goblinks) goblink = &world.CreateObject("Goblink").Add<game::EnemyGoblink>();
    auto& level = world.CreateObject("Level7Music").Add<game::Level7Music>();
    world.StepFrame();
    (void)music;

    auto say = [&](const char* text) { bus.Publish("goblink", game::Message(&bus, text)); };
    // Five goblins: two still asleep and one dead leave two awake.
    goblinks[0]->sleeping = goblinks[1]->sleeping = goblinks[2]->sleeping = false;
    goblinks[2]->currentAction = game::CreatureAction::Dead;
    say("wakedistance");
    EXPECT_EQ(level.goblinksAwake(), 2);
    // Two awake goblins select Special1, five select Special2 and none selects Calm; the
    // previously queued layer is cleared in the same recount.
    EXPECT_TRUE(few.queued);
    EXPECT_FALSE(calm.queued);
    EXPECT_FALSE(many.queued);

    goblinks[2]->currentAction = game::CreatureAction::None;
    // The fields now describe five awake goblins, yet the count stays at 2 until a text that
    // triggers a recount arrives.
    goblinks[3]->sleeping = goblinks[4]->sleeping = false;
    say("hello");  // other texts are not counted
    EXPECT_EQ(level.goblinksAwake(), 2);
    say("wake");
    EXPECT_EQ(level.goblinksAwake(), 5);
    EXPECT_TRUE(many.queued);
    EXPECT_FALSE(few.queued);

    // The pointers in this vector dangle once the frame has run, so they must not be used after
    // it.
    for (auto* g : goblinks) world.Destroy(&g->sceneObject());
    world.StepFrame();
    say("destroyed");  // gone goblins are not counted
    EXPECT_EQ(level.goblinksAwake(), 0);
    EXPECT_TRUE(calm.queued);
    EXPECT_FALSE(many.queued);
}

}  // namespace
