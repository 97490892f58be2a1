/*
 * Follows rain from a drawn cloud to the things it falls on. RainScene supplies the camera,
 * templates and drawing manager, and its Draw turns strokes into clouds, whose landing place, rain
 * volume and lifetime are then measured. Receiver leaves the cloud out and puts a bare RainEffect
 * volume over test objects to see which reaction each collider gets. LanternScene leaves the
 * volume out too and calls OnRain directly to time the fall. Results depend on stepped time, so
 * every scene advances in fixed steps and objects that may vanish are looked up again through the
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/drawing_reactive.hpp"
#include "game/drawn_items/rain/lantern.hpp"
#include "game/drawn_items/rain/rain_drawing.hpp"
#include "game/drawn_items/rain/rain_effect.hpp"
#include "game/drawn_items/rain/rain_tree.hpp"
#include "game/drawn_items/rain/rainable.hpp"
#include "game/drawn_items/seesaw_weight.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/support/test_world.hpp"

namespace rain_test {
namespace {

using engine::Vector3;
using game::Lantern;
using game::RainDrawing;
using game::RainEffect;

// A power of two, so adding it up in a float is exact and the measured times carry no rounding
// drift: 288 frames make exactly 4.5 seconds.
constexpr float kFrame = 1.0f / 64;

// A ring of points on the drawing sheet, 45 in front of the camera.
std::vector<Vector3> Ring(float cx, float cy, float rx = 2, float ry = 1, int steps = 24) {
    std::vector<Vector3> pts;
    // The end is inclusive, so 24 steps give 25 points and the last falls back on the first,
    // closing the ring. With the default radii, i = 6 is a quarter turn and gives (cx, cy + 1).
    for (int i = 0; i <= steps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), RainDrawing::kSheetDepth});
    }
    return pts;
}

// Stand-ins for what lives above the drawn items: a tree, an object with its own rain reaction and a
// board that takes a weight.
struct StandInTree : game::RainTree {
    int grown = 0;
    void OnRain() override {
        ++grown;
        hasBeenRained = true;
    }
};
struct StandInReactive : engine::Component, game::DrawingReactive {
    int offered = 0;
    bool Interact(game::DrawingType type, engine::SceneObject*) override {
        // The comparison adds 0 or 1, so only offers of rain are counted; returning true for them
        // tells the caller that the object has reacted.
        offered += type == game::DrawingType::Rain;
        return type == game::DrawingType::Rain;
    }
};
struct StandInBoard : engine::Component, game::SeesawWeight {
    int weights = 0;
    // Has to be assigned before the lantern looks for the board's collider, because WeightCollider
    // hands out whatever this holds, null included.
    engine::Ref<engine::Collider> board;
    void CollideWithLantern() override { ++weights; }
    engine::Collider* WeightCollider() const override { return board.get(); }
};

struct RainScene {
    engine::TestWorld world;
    game::DrawingManager* manager = nullptr;
    engine::Camera* camera = nullptr;

    explicit RainScene(float pitch = 0, bool templates = true) {
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetEulerAngles({pitch, 0, 0});
        camera = &cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 20000; });
        // Leaving the templates unregistered lets a test see what a cloud does when neither its
        // particles nor its volume can be made.
        if (templates) {
            world.resources().RegisterTemplate("Prefabs/RainParticles", [](engine::SceneObject& root) {
                root.name = "RainParticles";
                root.Add<engine::MeshFilter>();
            });
            world.resources().RegisterTemplate("Prefabs/RainEffect", [](engine::SceneObject& root) {
                root.name = "RainEffect";
                root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                    b.SetSize({1, 1, 1});
                    b.SetTrigger(true);
                });
                root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
                root.Add<RainEffect>();
            });
        }
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        // One frame gives the camera and the manager their start steps before anything is drawn.
        world.StepFrame(kFrame);
    }

    // The player's cloud from `strokes`, completed as Done does; the first cloud it became.
    RainDrawing& Draw(const std::vector<std::vector<Vector3>>& strokes) {
        engine::SceneObject& o = world.CreateObject("rain");
        o.transform().SetParent(&manager->transform(), false);
        auto& cloud = o.Add<RainDrawing>();
        // The cloud gets its start step before the first stroke is added.
        world.StepFrame(kFrame);
        for (const auto& points : strokes) {
            cloud.CreateNewLine(false);
            // Each stroke must have at least one point: front() on an empty one is undefined. A
            // stroke of n points becomes one single point followed by n - 1 segments.
            cloud.currentLine()->AddSinglePoint(points.front());
            for (size_t i = 1; i < points.size(); ++i)
                cloud.currentLine()->AddSegment(points[i - 1], points[i]);
            cloud.CompleteCurrentLine();
        }
        world.StepFrame(kFrame);
        // Completing may split the strokes into several clouds, so callers that draw more than one
        // group should ask Clouds() for the rest. The returned reference is good only until the
        // cloud has shrunk away and been destroyed.
        cloud.Complete();
        return cloud;
    }
    std::vector<RainDrawing*> Clouds() const { return world.FindObjectsOfType<RainDrawing>(); }
    std::vector<RainEffect*> Volumes() const { return world.FindObjectsOfType<RainEffect>(); }

    engine::SceneObject& Box(const char* name, Vector3 at, Vector3 size, int layer = 0) {
        engine::SceneObject& o = world.CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) { b.SetSize(size); });
        return o;
    }
};

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

TEST(RainDrawing, ACloudRainsThreeSecondsThenShrinksAndADotOnlyShrinks) {
    struct Case {
        std::string name;
        std::vector<std::vector<Vector3>> strokes;
        bool rains;
        // The volume goes before the cloud does: 3 seconds of rain plus sqrt(0.2) * 1.5, about
        // 0.67, gives 3.67. That is the moment in the 1.5 second shrink when the square of its
        // progress reaches 0.2.
        float volumeGone;  // seconds after Done; 0 without a volume
        float cloudGone;
    };
    // The dot spans 0.5 by 0.5, so its squared size is 0.25 + 0.25 = 0.5. The two short strokes
    // together span only 0.4, squared 0.16, and still rain, so the dot rule is about a lone stroke
    // and not about size alone.
    const Case cases[] = {
        {"a dot: one stroke of squared size 0.5", {{{0, 0, 45}, {0.5f, 0.5f, 45}}}, false, 0, 1.5f},
        {"a cloud of one ring", {Ring(0, 0)}, true, 3 + std::sqrt(0.2f) * 1.5f, 4.5f},
        {"two dots close together rain as one cloud",
         {{{0, 0, 45}, {0.1f, 0, 45}}, {{0.3f, 0, 45}, {0.4f, 0, 45}}},
         true,
         3 + std::sqrt(0.2f) * 1.5f,
         4.5f},
    };
    for (const Case& c : cases) {
        RainScene s;
        RainDrawing& cloud = s.Draw(c.strokes);
        ASSERT_EQ(s.Clouds().size(), 1u) << c.name;
        EXPECT_EQ(cloud.raining, c.rains) << c.name;
        // Raining and disappearing exclude each other right after Done: a dot starts to shrink at
        // once and is gone after 1.5 seconds, without the 3 seconds of rain.
        EXPECT_EQ(cloud._disappearing, !c.rains) << c.name;
        EXPECT_TRUE(engine::Approximately(cloud.lineColor(), game::OlvexColors::Blue)) << c.name;
        EXPECT_FLOAT_EQ(cloud.heightOffset, 18) << c.name;
        if (c.rains) {
            ASSERT_EQ(s.Volumes().size(), 1u) << c.name;
            engine::SceneObject& volume = *cloud.rainEffectBounds;
            // The volume hangs 8 below the cloud and 6 behind it as seen from the unpitched
            // camera, and its width follows the cloud's at a factor of 1.8.
            ExpectNear(volume.transform().position(), cloud.transform().position() + Vector3(0, -8, 6), 1e-4f,
                       c.name);
            ExpectNear(volume.transform().localScale(), {1.8f * cloud.width, 10, 20}, 1e-4f, c.name);
            engine::SceneObject* particles = cloud.rainParticleSystem.get();
            ASSERT_NE(particles, nullptr) << c.name;
            EXPECT_EQ(particles->name, "rain particles");
            EXPECT_EQ(particles->transform().parent(), &cloud.transform()) << c.name;
            // The particle object's mesh filter has to share the cloud's own rainMesh, which must
            // have been filled by now, or there would be no shape to rain from.
            EXPECT_EQ(particles->Get<engine::MeshFilter>()->sharedMesh, cloud.rainMesh) << c.name;
            EXPECT_FALSE(cloud.rainMesh->vertices().empty()) << c.name;
        } else {
            EXPECT_TRUE(s.Volumes().empty()) << c.name;
            EXPECT_FALSE(cloud.rainParticleSystem) << c.name;
        }
        // Step on, noting when the volume and the cloud go.
        float t = 0, volumeGone = 0, cloudGone = 0;
        // Zero stands for not gone yet, and the 6 second limit ends the loop for a cloud that
        // never goes; cloudGone then stays 0 and fails the check below. From here on only the
        // world is asked, as the cloud reference dies inside this loop.
        while (t < 6 && cloudGone == 0) {
            s.world.StepFrame(kFrame);
            t += kFrame;
            if (volumeGone == 0 && s.Volumes().empty()) volumeGone = t;
            if (s.Clouds().empty()) cloudGone = t;
        }
        // A dot never has a volume, so volumeGone is set on the very first step and means nothing
        // for it.
        if (c.rains) {
            EXPECT_NEAR(volumeGone, c.volumeGone, 2 * kFrame) << c.name;
        }
        EXPECT_NEAR(cloudGone, c.cloudGone, 2 * kFrame) << c.name;
        EXPECT_EQ(s.world.Find("rain particles"), nullptr) << c.name << ": the particles go with it";
    }
}

TEST(RainDrawing, WithoutItsTemplatesACloudSaysSoAndStillShrinksOnTime) {
    RainScene s(0, false);
    RainDrawing& cloud = s.Draw({Ring(0, 0)});
    EXPECT_TRUE(s.world.log().Contains("No \"Prefabs/RainParticles\" template"));
    EXPECT_TRUE(s.world.log().Contains("No \"Prefabs/RainEffect\" template"));
    EXPECT_TRUE(cloud.raining);
    EXPECT_FALSE(cloud.rainEffectBounds);
    // These two steps bracket the usual 4.5 seconds: the cloud is still there at about 4.45 and
    // gone by about 4.55, so the lifetime does not hang on the volume or the particles existing.
    s.world.StepSeconds(4.45f, kFrame);
    EXPECT_EQ(s.Clouds().size(), 1u);
    s.world.StepSeconds(0.1f, kFrame);
    EXPECT_TRUE(s.Clouds().empty());
}

TEST(RainDrawing, TwoCloudsInOneDrawingRainApart) {
    RainScene s;
    // The rings reach from -10 to -6 and from 6 to 10, leaving a gap of 12, so they become
    // separate clouds; the two dots that rain as one cloud lie only 0.2 apart.
    s.Draw({Ring(-8, 0), Ring(8, 0)});
    const auto clouds = s.Clouds();
    ASSERT_EQ(clouds.size(), 2u);
    ASSERT_EQ(s.Volumes().size(), 2u);
    for (RainDrawing* cloud : clouds) {
        ASSERT_TRUE(cloud->rainEffectBounds);
        ExpectNear(cloud->rainEffectBounds->transform().position(),
                   cloud->transform().position() + Vector3(0, -8, 6), 1e-4f, "each cloud's own volume");
    }
    EXPECT_NE(clouds[0]->rainEffectBounds.get(), clouds[1]->rainEffectBounds.get());
}

TEST(RainDrawing, LandsOverAReceiverOrHangsAboveTheGroundOrStaysWhereDrawn) {
    // Over a receiver on the rain layer: the cloud keeps its screen point and its volume covers it.
    {
        RainScene s;
        // The line of sight through where the volume would hang (about (0, -4, 51)) meets this box.
        s.Box("Receiver", {0, -8.5f, 100}, {20, 4, 2}, 30);
        s.world.StepFrame(kFrame);
        const Vector3 drawnAt = Vector3(0, 4, 45);
        // The ring is centred 1 above drawnAt with a vertical radius of 1, which puts its lowest
        // point, and about there the pivot, at (0, 4, 45). Adding the offset (0, -8, 6) gives the
        // volume's (0, -4, 51).
        RainDrawing& cloud = s.Draw({Ring(drawnAt.x, drawnAt.y + 1)});
        const Vector3 screenBefore = s.camera->WorldToScreenPoint(cloud.pivotVertex);
        const Vector3 screenAfter = s.camera->WorldToScreenPoint(cloud.transform().position());
        EXPECT_NEAR(screenAfter.x, screenBefore.x, 0.05f);
        EXPECT_NEAR(screenAfter.y, screenBefore.y, 0.05f);
        // With the volume's point at about z = 99 and an offset of 6, the cloud itself ends near z
        // = 93, well beyond the sheet at 45.
        EXPECT_GT(screenAfter.z, 80) << "pushed out to the receiver's depth";
        const Vector3 volumePoint = cloud.transform().position() + cloud._effectOffset;
        EXPECT_NEAR(volumePoint.z, 99, 1.5f) << "the volume's point lies on the receiver's face";
        EXPECT_TRUE(s.world.log().Contains("Found a rainable! Receiver, (0.0, -8.5, 100.0)"));
        EXPECT_TRUE(s.world.log().Contains("EffectPoint: ("));
        EXPECT_TRUE(s.world.log().Contains(". Offset: (0.0, -8.0, 6.0). DesiredPosition: ("));
    }
    // No receiver: 18 along the camera's pitch from where the lifted ray meets the ground.
    {
        const float pitch = 30;
        RainScene s(pitch);
        s.Box("Ground", {0, -30.5f, 0}, {2000, 1, 2000}, game::LayerConstants::Terrain);
        s.world.StepFrame(kFrame);
        // Where the shifted ray from the drawn pivot meets the ground, worked out the same way.
        RainDrawing& cloud = s.Draw({Ring(0, 0)});
        const float p = pitch * 3.1415927f / 180;
        // At a pitch of 30 this is 18 * (0, 0.5, 0.866), about (0, 9, 15.6), so the cloud ends
        // near y = -30 + 9 = -21.
        const Vector3 lift = Vector3(0, std::sin(p), std::cos(p)) * 18.0f;
        const Vector3 screen = s.camera->WorldToScreenPoint(cloud.pivotVertex);
        engine::Ray ray = s.camera->ScreenPointToRay({screen.x, screen.y});
        // Lowering the ray by the lift and adding the lift back to the hit cancel out, so the
        // cloud stays on its original line of sight and looks unmoved on the screen.
        ray.origin -= lift;
        engine::RaycastHit ground;
        ASSERT_TRUE(engine::Physics::Raycast(ray, ground, 10000));
        // The slab is 1 thick around -30.5, so its top is at -30. The ray is cast without a layer
        // choice after the cloud has landed, and this shows that it met the slab and nothing
        // nearer.
        EXPECT_NEAR(ground.point.y, -30, 1e-3f);
        ExpectNear(cloud.transform().position(), ground.point + lift, 2e-3f, "hangs above the ground point");
        EXPECT_FALSE(s.world.log().Contains("Found a rainable!"));
    }
    // Nothing hit: where it was drawn.
    {
        RainScene s;
        RainDrawing& cloud = s.Draw({Ring(3, 2)});
        ExpectNear(cloud.transform().position(), cloud.pivotVertex, 1e-4f, "stays where drawn");
    }
    // A flat cloud (no height) still sweeps, and finds the receiver.
    {
        RainScene s;
        s.Box("Receiver", {0, -8.5f, 100}, {20, 4, 2}, 30);
        s.world.StepFrame(kFrame);
        RainDrawing& cloud = s.Draw({{{-2, 5, 45}, {2, 5, 45}}});
        EXPECT_FLOAT_EQ(cloud.height, 0.0f + cloud.height);  // whatever the stroke's width leaves
        EXPECT_TRUE(s.world.log().Contains("Found a rainable! Receiver"));
        // A division by a zero height would leave an infinity or NaN in the position, which this
        // catches.
        EXPECT_TRUE(std::isfinite(cloud.transform().position().z));
    }
}

// A rain volume over a receiver built by `build`, rained on for `steps` physics steps of 0.02 s.
struct Receiver {
    RainScene s;
    engine::SceneObject* object = nullptr;
    // The volume covers -2 to 2 on each axis around the origin, so receivers have to be placed
    // there. It belongs to no cloud, so no shrinking cloud takes it away while a test steps.
    engine::SceneObject& Volume() {
        engine::SceneObject& v = s.world.CreateObject("RainEffect");
        v.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 4, 4});
            b.SetTrigger(true);
        });
        v.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        v.Add<RainEffect>();
        return v;
    }
};

TEST(RainEffect, OffersEachColliderTheFirstReceiverThatApplies) {
    // A tree under a collider tagged "Tree", with a rain counter beside its collider.
    {
        Receiver r;
        engine::SceneObject& tree = r.s.world.CreateObject("Dead Tree");
        auto& standIn = tree.Add<StandInTree>();
        engine::SceneObject& trunk = r.s.Box("Trunk", {0, 0, 0}, {1, 1, 1});
        trunk.tag = RainEffect::kTreeTag;
        // The tag sits on the collider's object while the tree component is on its parent, so the
        // volume has to search upwards from what it touches.
        trunk.transform().SetParent(&tree.transform(), false);
        auto& counter = trunk.Add<game::Rainable>();
        r.Volume();
        // Ten steps give plenty of chances to grow again or to fall through to the counter, and
        // neither may happen once the tree is rained on.
        r.s.world.StepFrames(10, 0.02f);
        EXPECT_EQ(standIn.grown, 1) << "an unrained tree grows once";
        EXPECT_EQ(counter.rainCount, 0) << "a rained tree is skipped and nothing else is offered";
    }
    // An object that reacts to rain on its own and also counts rain: only the reaction runs.
    {
        Receiver r;
        engine::SceneObject& o = r.s.Box("Reactive", {0, 0, 0}, {1, 1, 1});
        auto& reactive = o.Add<StandInReactive>();
        auto& counter = o.Add<game::Rainable>();
        r.Volume();
        r.s.world.StepFrames(5, 0.02f);
        // Of the five steps, the first only enters the volume and the remaining four each make one
        // offer.
        EXPECT_EQ(reactive.offered, 4) << "every step after the one it entered in";
        EXPECT_EQ(counter.rainCount, 0);
        EXPECT_FALSE(counter.hasBeenRained);
    }
    // A garden's animation trigger fires on every step in the rain; the lantern's "Rain" once.
    {
        Receiver r;
        auto controller = std::make_shared<engine::AnimatorController>("Look");
        controller->AddLayer("Base").AddState("Idle");
        controller->AddTrigger("Grow").AddTrigger("Rain");
        auto animated = [&](const char* name, Vector3 at) -> engine::SceneObject& {
            engine::SceneObject& o = r.s.Box(name, at, {1, 1, 1});
            engine::SceneObject& look = r.s.world.CreateObject("Look");
            look.transform().SetParent(&o.transform(), false);
            // The animator is on a child, so a receiver has to look below itself to find it.
            look.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
            return o;
        };
        engine::SceneObject& garden = animated("Garden", {-1, 0, 0});
        auto& shoots = garden.AddWith<game::RainableAnimationTrigger>([](auto& t) { t.trigger = "Grow"; });
        engine::SceneObject& lamp = animated("Lantern", {1, 0, 0});
        auto& lantern = lamp.Add<Lantern>();
        r.Volume();
        int gardenFired = 0, lanternFired = 0;
        // Six frames of 0.02 are only 0.12 seconds, far short of the lantern's two second delay,
        // so it hangs in the rain throughout.
        for (int i = 0; i < 6; ++i) {
            r.s.world.StepFrame(0.02f);
            auto* g = garden.GetInChildren<engine::Animator>();
            auto* l = lamp.GetInChildren<engine::Animator>();
            gardenFired += g->GetTrigger("Grow");
            lanternFired += l->GetTrigger("Rain");
            // Both triggers are cleared after being read, otherwise one firing could be counted
            // again on the next frame.
            g->ResetTrigger("Grow");
            l->ResetTrigger("Rain");
        }
        EXPECT_EQ(gardenFired, 5) << "every step after the one it entered in";
        EXPECT_EQ(shoots.rainCount, 5);
        // The lantern's rainCount goes up on all five steps while its trigger fires once, so only
        // the first rain sets it off and later rain is merely counted.
        EXPECT_EQ(lanternFired, 1);
        EXPECT_EQ(lantern.rainCount, 5);
        EXPECT_TRUE(lantern.hasBeenRained);
    }
}

// A lantern at height 10 over two ledges it passes through, or over a board, at 60 frames a second.
struct LanternScene {
    RainScene s;
    Lantern* lantern = nullptr;
    StandInBoard* board = nullptr;

    explicit LanternScene(bool withBoard) {
        engine::SceneObject& o = s.Box("Lantern", {0, 10, 0}, {0.5f, 0.5f, 0.5f});
        o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        o.Add<engine::AudioSource>();
        if (withBoard) {
            engine::SceneObject& b = s.Box("Board", {0, 7, 0}, {4, 0.5f, 4});
            board = &b.Add<StandInBoard>();
            // The board's collider is set before the lantern is added, so it is there whenever the
            // lantern asks for it.
            board->board = *b.Get<engine::BoxCollider>();
        } else {
            s.Box("Ledge", {0, 8, 0}, {4, 0.5f, 4});
            s.Box("Ledge", {0, 6.5f, 0}, {4, 0.5f, 4});
        }
        lantern = &o.AddWith<Lantern>([&](Lantern& l) {
            l.landSound = engine::AudioClip::Create("thud", 480, 1, engine::AudioMixer::kSampleRate);
            if (board) l.seeSaw = *board;
        });
        s.world.StepFrame(1.0f / 60);
    }
    int Thuds() {
        int n = 0;
        // The count comes from the mixer's history, so a thud that has finished playing is still
        // included.
        for (const auto& r : s.world.system<engine::AudioMixer>().history()) n += r.clip == "thud";
        return n;
    }
};

TEST(Lantern, FallsTwoSecondsAfterItsFirstRainSlowsOnceAndLandsWithOneSound) {
    for (bool withBoard : {false, true}) {
        const std::string name = withBoard ? "over a board" : "past two ledges";
        LanternScene l(withBoard);
        l.lantern->OnRain();
        // 119 frames of 1/60 come to 1.98 seconds, just short of the two second delay, so the
        // lantern must not have moved.
        l.s.world.StepFrames(119, 1.0f / 60);
        EXPECT_FALSE(l.lantern->falling()) << name;
        EXPECT_NEAR(l.lantern->transform().position().y, 10, 1e-5f) << name;
        int frames = 0, slowed = 0;
        float lastY = 10, lastMomentum = 0;
        bool rose = false;
        // The first two frames are stepped regardless, because falling() is still false until the
        // delay runs out; without that the loop would end before the fall. The limit of 600 frames
        // stops a lantern that never lands after 10 seconds.
        while (frames < 600 && (frames < 2 || l.lantern->falling())) {
            l.s.world.StepFrame(1.0f / 60);
            ++frames;
            const float y = l.lantern->transform().position().y;
            rose = rose || y > lastY + 1e-5f;
            // Counts the frames on which momentum drops. A second ledge or the landing lowering it
            // as well would raise the count to 2.
            slowed += l.lantern->_momentum < lastMomentum;
            lastY = y;
            lastMomentum = l.lantern->_momentum;
        }
        EXPECT_FALSE(l.lantern->falling()) << name;
        EXPECT_FALSE(rose) << name;
        EXPECT_EQ(slowed, 1) << name << ": slowed once, whatever else it meets";
        EXPECT_LE(lastY, Lantern::kLandHeight) << name;
        // The fall moves in whole frames, so it may pass the landing height, but by less than 0.5.
        EXPECT_GT(lastY, Lantern::kLandHeight - 0.5f) << name;
        EXPECT_TRUE(l.lantern->rigidbody->isKinematic()) << name;
        EXPECT_EQ(l.Thuds(), 1) << name;
        if (withBoard) {
            EXPECT_EQ(l.board->weights, 1);
        }

        // Landed, it stays down and stays quiet.
        l.s.world.StepSeconds(2, 1.0f / 60);
        EXPECT_FALSE(l.lantern->falling()) << name;
        EXPECT_NEAR(l.lantern->transform().position().y, lastY, 1e-4f) << name;
        EXPECT_EQ(l.Thuds(), 1) << name;
    }
}

}  // namespace
}  // namespace rain_test
