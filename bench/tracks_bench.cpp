// What the mine costs: 400 rail pieces finding their neighbours as a level starts, and a frame of 20
// drill carts running on them (straights, two curves in a row, the launch boost decaying).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/track_piece.hpp"

namespace {

using engine::Vector3;
using game::TrackType;

constexpr int kLines = 20;  // 20 pieces each: a launcher, 8 straights, two curves, 9 straights

struct Mine {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::DrillCart*> carts;

    void Piece(TrackType type, Vector3 at, float yaw = 0) {
        auto& o = world.CreateObject("piece");
        o.transform().SetPosition(at);
        o.transform().SetRotation(engine::Quat::Euler(0, yaw, 0));
        o.AddWith<game::TrackPiece>([&](game::TrackPiece& t) { t.trackType = type; });
    }
    void Lay(bool withCarts) {
        for (int l = 0; l < kLines; ++l) {
            const float z = 30.0f * static_cast<float>(l);
            Piece(TrackType::Launcher, {0, 0, z});
            for (int k = 1; k <= 8; ++k) Piece(TrackType::Straight, {7.5f * static_cast<float>(k), 0, z});
            Piece(TrackType::Curved, {67.5f, 0, z}, 90);
            Piece(TrackType::Curved, {67.5f, 0, z + 7.5f}, 270);
            for (int k = 0; k < 9; ++k)
                Piece(TrackType::Straight, {75.0f + 7.5f * static_cast<float>(k), 0, z + 7.5f});
            if (withCarts)
                carts.push_back(&world.CreateObject("cart").AddWith<game::DrillCart>([&](game::DrillCart& c) {
                    c.transform().SetPosition({0, 0, z});
                }));
        }
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The level's first frame: every piece takes the scene's pieces and looks up its neighbours.
void BM_400TrackPiecesLaidOutAtStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto mine = std::make_unique<Mine>();
        mine->Lay(false);
        state.ResumeTiming();
        mine->Frames(1);
        state.PauseTiming();
        mine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_400TrackPiecesLaidOutAtStart)->Unit(benchmark::kMillisecond);

// One frame of 20 carts running their lines; a cart that has come to rest is launched again.
void BM_20DrillCartsRunningAFrame(benchmark::State& state) {
    Mine mine;
    mine.Lay(true);
    mine.Frames(1);
    for (auto* c : mine.carts) c->moveTrigger = true;
    mine.Frames(30);
    for (auto _ : state) {
        for (auto* c : mine.carts) {
            if (!c->moving && !c->rotating) c->moveTrigger = true;
            c->OnFrame();
        }
        benchmark::ClobberMemory();
    }
    for (auto* c : mine.carts) {
        if (!c->moving && !c->rotating && c->currentTrack == nullptr)
            state.SkipWithError("a cart has no track");
    }
}
BENCHMARK(BM_20DrillCartsRunningAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
