// Systems made while the world runs a phase: the phase finishes on the systems it began with; a frame
// profile times the phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/scene/frame_profile.hpp"
#include "engine/scene/system.hpp"
#include "tests/support/test_world.hpp"

namespace {

template <int N>
struct Late : engine::System {
    explicit Late(engine::World&) {}
    int inputs = 0;
    void OnInput() override { ++inputs; }
};

// Its input handler makes many systems at once, as a first ray cast from a touch makes the physics
// world; so many that the list of systems must grow its storage.
struct Maker : engine::System {
    explicit Maker(engine::World& w) : world(w) {}
    engine::World& world;
    template <int... N>
    void MakeAll(std::integer_sequence<int, N...>) {
        (world.system<Late<N>>(), ...);
    }
    void OnInput() override { MakeAll(std::make_integer_sequence<int, 40>{}); }
};

TEST(WorldSystems, SystemsMadeDuringAPhaseJoinFromTheNextOne) {
    engine::TestWorld world;
    world.system<Maker>();
    world.system<Late<-1>>();  // one after it in the list, which the phase still reaches
    world.StepFrame();
    EXPECT_EQ(world.findSystem<Late<-1>>()->inputs, 1);
    ASSERT_NE(world.findSystem<Late<39>>(), nullptr);
    const int first = world.findSystem<Late<39>>()->inputs;
    world.StepFrame();
    EXPECT_EQ(world.findSystem<Late<39>>()->inputs, first + 1);
}

}  // namespace

namespace {

// A system that spends a known moment in its render phase.
struct Slow : engine::System {
    explicit Slow(engine::World&) {}
    void OnRender() override {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
};

TEST(WorldSystems, AFrameProfileTimesEachStageAndEachSystemsShare) {
    engine::TestWorld world;
    world.system<Slow>();
    engine::FrameProfile profile;
    world.StepFrame();
    EXPECT_TRUE(profile.parts().empty()) << "timed without being asked";

    world.SetFrameProfile(&profile);
    world.StepFrame();
    world.StepFrame();
    const engine::FrameProfile::Part* slow = nullptr;
    for (const auto& p : profile.parts()) {
        EXPECT_GE(p.seconds, 0.0) << p.name;
        if (p.name == "render: Slow") slow = &p;
    }
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->stage, engine::FrameProfile::Stage::Render);
    EXPECT_GE(slow->seconds, 600e-6);  // two frames of it
    const auto named = [&](const char* name) {
        return std::any_of(profile.parts().begin(), profile.parts().end(),
                           [&](const auto& p) { return p.name == name; });
    };
    EXPECT_TRUE(named("frame hooks"));
    EXPECT_TRUE(named("destroys and loads"));

    profile.Clear();
    EXPECT_EQ(slow->seconds, 0.0);
    world.SetFrameProfile(nullptr);
    world.StepFrame();
    EXPECT_EQ(slow->seconds, 0.0) << "timed after being let go";
}

}  // namespace
