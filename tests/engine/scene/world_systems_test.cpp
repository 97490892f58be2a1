// Systems made while the world runs a phase: the phase finishes on the systems it began with.
#include <gtest/gtest.h>

#include <utility>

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
