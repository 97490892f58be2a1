#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

TEST(Particles, EmitAtTheRateAndDieAtTheirLifetime) {
    TestWorld world;
    SceneObject& o = world.CreateObject("Sparks");
    auto& ps = o.AddWith<ParticleSystem>([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.startLifetime = 1.0f;
        p.startSpeed = 2.0f;
        p.looping = true;
    });
    world.StepFrame(0.1f);  // plays on its first frame
    EXPECT_TRUE(ps.isPlaying());
    world.StepFrames(4, 0.1f);
    EXPECT_EQ(ps.particleCount(), 5);
    // A particle moves with its speed: the first one is 0.4 s old and 0.8 units out.
    EXPECT_NEAR(Magnitude(ps.particles().front().position), 0.8f, 1e-4f);
    world.StepFrames(10, 0.1f);
    EXPECT_EQ(ps.particleCount(), 10);  // steady state: rate x lifetime

    // Emission off: no new particles; the live ones run out.
    ps.emissionEnabled = false;
    EXPECT_FALSE(ps.isEmitting());
    world.StepFrames(11, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
}

TEST(Particles, PauseStopClearAndSimulateAhead) {
    TestWorld world;
    SceneObject& o = world.CreateObject("Smoke");
    auto& ps = o.AddWith<ParticleSystem>([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.rateOverTime = 20;
        p.startLifetime = 2.0f;
    });
    world.StepFrames(3, 0.1f);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);

    // Simulating ahead shows the system in its running state at once.
    ps.Simulate(30.0f);
    EXPECT_EQ(ps.particleCount(), 40);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());

    ps.Pause();
    int before = ps.particleCount();
    auto first = ps.particles().front().position;
    world.StepFrames(5, 0.1f);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_EQ(ps.particleCount(), before);
    EXPECT_EQ(ps.particles().front().position, first);

    // Stop lets the live particles finish; the system is stopped and then empty.
    ps.Play();
    ps.Stop();
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isEmitting());
    world.StepFrames(21, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    world.StepFrames(5, 0.1f);
    EXPECT_GT(ps.particleCount(), 0);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps.isStopped());

    // A one-shot system stops by itself after its duration once its particles are gone.
    ps.looping = false;
    ps.duration = 0.5f;
    ps.startLifetime = 0.3f;
    ps.Play();
    world.StepFrames(10, 0.1f);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(Particles, SizeAndColourFollowTheirLifeAndChildrenPlayTogether) {
    TestWorld world;
    SceneObject& parent = world.CreateObject("Group");
    SceneObject& child = world.CreateObject("Child");
    child.transform().SetParent(&parent.transform());
    auto setup = [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startLifetime = 1.0f;
        p.startSpeed = 0.0f;
        p.colorOverLifetimeEnd = Color(1, 1, 1, 0);
        p.sizeOverLifetimeEnd = 3.0f;
        p.rateOverTime = 0.0f;
    };
    auto& a = parent.AddWith<ParticleSystem>(setup);
    auto& b = child.AddWith<ParticleSystem>(setup);
    a.Play();
    EXPECT_TRUE(b.isPlaying());
    a.Emit(1);
    world.StepFrames(5, 0.1f);

    SceneObject& camObj = world.CreateObject("Camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.Add<Camera>();
    Matrix4x4 m;
    const Mesh* quads = a.GetGeometry(&cam, m);
    ASSERT_NE(quads, nullptr);
    ASSERT_EQ(quads->vertexCount(), 4);
    // Halfway through life: half transparent and twice the start size (1 -> 3 over life).
    EXPECT_NEAR(quads->colors()[0].a, 0.5f, 1e-4f);
    EXPECT_NEAR(quads->bounds().size().x, 2.0f, 1e-4f);
}

TEST(Particles, MeshShapedEmitterStartsParticlesOnTheMesh) {
    TestWorld world;
    auto plane = std::make_shared<Mesh>();
    plane->SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
    plane->SetTriangles({0, 2, 1});
    SceneObject& o = world.CreateObject("Rain");
    auto& ps = o.AddWith<ParticleSystem>([&](ParticleSystem& p) {
        p.playOnAwake = false;
        p.shape = ParticleShape::Mesh;
        p.shapeMesh = plane;
        p.startSpeed = 1.0f;
    });
    ps.Emit(50);
    for (const Particle& p : ps.particles()) {
        EXPECT_FLOAT_EQ(p.position.y, 0.0f);
        EXPECT_LE(p.position.x + p.position.z, 4.0f + 1e-4f);
        EXPECT_NEAR(std::fabs(p.velocity.y), 1.0f, 1e-5f);  // along the triangle's normal
    }
}

TEST(LineRenderer, BandFollowsItsPointsWithWidthsAndColours) {
    TestWorld world;
    SceneObject& camObj = world.CreateObject("Camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.Add<Camera>();
    cam.orthographic = true;

    SceneObject& o = world.CreateObject("Rope");
    o.transform().SetPosition({0, 5, 0});
    auto& line = o.Add<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {10, 0, 0});
    line.SetPosition(2, {20, 0, 0});
    line.startWidth = 2.0f;
    line.endWidth = 0.0f;
    line.startColor = Color::red();
    line.endColor = Color::blue();
    line.SetPosition(7, {1, 1, 1});
    EXPECT_TRUE(world.log().Contains("no point 7 to set"));

    Matrix4x4 m;
    const Mesh* band = line.GetGeometry(&cam, m);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->vertexCount(), 6);
    EXPECT_EQ(band->triangles().size(), 12u);
    EXPECT_NEAR(band->vertices()[0].y - band->vertices()[1].y, 2.0f, 1e-5f);  // full width at the start
    EXPECT_NEAR(band->vertices()[2].y - band->vertices()[3].y, 1.0f, 1e-5f);  // half way
    EXPECT_NEAR(band->vertices()[4].y, band->vertices()[5].y, 1e-5f);         // a point at the end
    EXPECT_EQ(band->colors()[2], Lerp(Color::red(), Color::blue(), 0.5f));
    EXPECT_FLOAT_EQ(band->uv()[4].x, 1.0f);  // stretched once along the line

    // In the object's own space the band moves with the object; tiled, u counts world units.
    line.useWorldSpace = false;
    line.textureMode = LineTextureMode::Tile;
    band = line.GetGeometry(&cam, m);
    EXPECT_NEAR(band->vertices()[0].y + band->vertices()[1].y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(band->uv()[4].x, 20.0f);

    // The band is rebuilt in place: as the line loses and gains points its triangles follow, and
    // a changed band is a new version for the renderer's records.
    uint64_t before = band->version();
    line.SetPositionCount(2);
    band = line.GetGeometry(&cam, m);
    EXPECT_EQ(band->vertexCount(), 4);
    EXPECT_EQ(band->triangles(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_TRUE(band->drawable());
    EXPECT_NE(band->version(), before);
    line.SetPositionCount(4);
    line.SetPosition(3, {30, 0, 0});
    band = line.GetGeometry(&cam, m);
    EXPECT_EQ(band->vertexCount(), 8);
    EXPECT_EQ(band->triangles().size(), 18u);
    EXPECT_EQ(band->triangles().back(), 7u);
    EXPECT_NEAR(band->bounds().max().x, 30.0f, 1e-3f);

    // Fewer than two points draw nothing.
    line.SetPositionCount(1);
    EXPECT_EQ(line.GetGeometry(&cam, m), nullptr);
}

}  // namespace
}  // namespace engine
