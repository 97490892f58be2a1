#include "game/actors/pathfinding_component.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/game/actors/liquids_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {
using actors_test::Pond;
using actors_test::PondLiquids;
using engine::Vector3;

constexpr int kWallLayer = 0;
constexpr int kGroundLayer = 9;

struct Wall {
    Vector3 center;
    Vector3 size;
};

// A figure standing at `start` (capsule radius 0.5, height 2) on ground that does not block, with
// tall walls on the blocking layer and, when any ponds are given, the liquids answering for them.
struct PathScene {
    engine::TestWorld world;
    PathfindingComponent* finder = nullptr;
    PondLiquids* liquids = nullptr;

    PathScene(Vector3 start, const std::vector<Wall>& walls, const std::vector<Pond>& ponds = {}) {
        auto& ground = world.CreateObject("Ground");
        ground.layer = kGroundLayer;
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 200}); });
        for (const auto& w : walls) {
            auto& o = world.CreateObject("Wall");
            o.layer = kWallLayer;
            o.transform().SetPosition(w.center);
            o.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) { b.SetSize(w.size); });
        }
        if (!ponds.empty()) {
            liquids =
                &world.CreateObject("Liquids").AddWith<PondLiquids>([&](PondLiquids& l) { l.ponds = ponds; });
        }
        auto& figure = world.CreateObject("Figure");
        figure.transform().SetPosition(start);
        figure.Add<engine::CapsuleCollider>();
        finder = &figure.AddWith<PathfindingComponent>(
            [](PathfindingComponent& p) { p.collisionMask = engine::LayerMask::Of(kWallLayer); });
    }
};

std::string Show(const std::optional<std::deque<Vector3>>& path) {
    if (!path) return "none";
    std::string s;
    for (const auto& p : *path) {
        s += "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") ";
    }
    return s;
}

// Grid points seen from above: (x, z) at the figure's height.
std::deque<Vector3> Flat(std::initializer_list<std::pair<float, float>> points) {
    std::deque<Vector3> out;
    for (auto [x, z] : points) out.emplace_back(x, 1.0f, z);
    return out;
}

// Eight thin posts on the eight grid points around the origin.
std::vector<Wall> PostsAroundTheStart() {
    std::vector<Wall> posts;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx != 0 || dz != 0) posts.push_back({{float(dx), 10, float(dz)}, {0.3f, 20, 0.3f}});
        }
    }
    return posts;
}

struct PathCase {
    std::string name;
    Vector3 start;
    std::vector<Wall> walls;
    std::vector<Pond> ponds;
    Vector3 target;
    int calculationLimit;
    std::optional<std::deque<Vector3>> expected;
    int explorations;  // calls made, the one that finds the open list empty included
};

// A wall 1 wide and 3 long across the straight way, and the same wall reaching further to +z.
const Wall kWall{{3, 10, 0}, {1, 20, 3}};
const Wall kLongerToPlusZ{{3, 10, 1}, {1, 20, 5}};
// A pond 4 units wide: every step end whose x is within 4 of it has a water sample inside it.
const Pond kPond{0, -4, 4, 4};
const Wall kWallOnThePondsPlusZSide{{-5, 10, 7}, {1, 20, 3}};

const std::vector<PathCase> kPathCases = {
    {"TargetWithinOneStep", {0, 1, 0}, {}, {}, {0.5f, 1, 0.5f}, 100, Flat({{0, 0}, {0, 0}, {0.5f, 0.5f}}), 1},
    {"OpenGroundFoldsTheStraightRun",
     {0, 1, 0},
     {},
     {},
     {5.5f, 1, 0},
     100,
     Flat({{0, 0}, {1, 0}, {5.5f, 0}}),
     6},
    // Both ways round are as long: the side whose nodes joined the open list first wins.
    {"WallTieGoesRoundThePlusZSide",
     {0, 1, 0},
     {kWall},
     {},
     {6, 1, 0},
     100,
     Flat({{0, 0}, {1, 1}, {3, 3}, {6, 0}}),
     24},
    {"WallLongerToPlusZGoesRoundMinusZ",
     {0, 1, 0},
     {kLongerToPlusZ},
     {},
     {6, 1, 0},
     100,
     Flat({{0, 0}, {1, -1}, {3, -3}, {6, 0}}),
     20},
    {"PondTieGoesRoundThePlusZSide",
     {-10, 1, 0},
     {},
     {kPond},
     {14, 1, 0},
     2000,
     Flat({{-10, 0}, {-9, 1}, {0, 9}, {9, 8}, {14, 0}}),
     257},
    {"PondWithAWallOnPlusZGoesRoundMinusZ",
     {-10, 1, 0},
     {kWallOnThePondsPlusZSide},
     {kPond},
     {14, 1, 0},
     2000,
     Flat({{-10, 0}, {-9, -1}, {0, -9}, {9, -8}, {14, 0}}),
     211},
    {"TargetInThePondIsNeverReached", {-10, 1, 0}, {}, {kPond}, {2, 1, 0}, 300, std::nullopt, 300},
    {"EightBlockedNeighboursEmptyTheOpenList",
     {0, 1, 0},
     PostsAroundTheStart(),
     {},
     {5, 1, 0},
     100,
     std::nullopt,
     10},
    {"TargetBeyondTheLimit", {0, 1, 0}, {}, {}, {200, 1, 0}, 100, std::nullopt, 100},
};

class PathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCases, FindTheExpectedWayPoints) {
    const PathCase& c = GetParam();
    PathScene s(c.start, c.walls, c.ponds);
    s.finder->calculationLimit = c.calculationLimit;
    auto path = s.finder->GetPath(c.target);
    EXPECT_EQ(Show(path), Show(c.expected));
    EXPECT_EQ(s.finder->exploreCounter(), c.explorations);
    EXPECT_TRUE(s.world.log().lines().empty()) << s.world.log().Dump();
    if (!path) return;

    // Every step after the first (which the start takes unchecked) is clear of the walls, and
    // neither its end nor its middle has water within the liquids' reach.
    auto& physics = s.world.system<engine::PhysicsWorld>();
    for (size_t i = 1; i + 1 < path->size(); ++i) {
        Vector3 a = (*path)[i], b = (*path)[i + 1];
        EXPECT_TRUE(physics
                        .SphereCastAll(a, 0.5f, b - a, engine::Distance(a, b),
                                       engine::LayerMask::Of(kWallLayer),
                                       engine::QueryTriggerInteraction::Ignore)
                        .empty())
            << "step " << i;
        if (s.liquids) {
            EXPECT_FALSE(s.liquids->IsAdjacentToWater(b, 4)) << "step " << i;
            EXPECT_FALSE(s.liquids->IsAdjacentToWater((a + b) * 0.5f, 4)) << "step " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PathCases, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return info.param.name; });

TEST(Pathfinding, ARequestStartsFromNothingAtTheFiguresNewPlace) {
    PathScene s({0, 1, 0}, {kWall});
    EXPECT_FALSE(s.finder->GetPath({200, 1, 0}));
    s.finder->transform().SetPosition({0, 1, 4});
    EXPECT_EQ(Show(s.finder->GetPath({6, 1, 4})), Show(Flat({{0, 4}, {1, 4}, {6, 4}})));
    EXPECT_EQ(s.finder->exploreCounter(), 6);
}

struct ClearanceCase {
    std::string name;
    bool capsuleOnChild;
    bool boxOnSelf;
    float toleranceModifier;
    float radius;
    float height;
};

// The clearance comes from a capsule on the figure or below it when there is one, else from any
// collider's bounds (half-width and half-height).
TEST(Pathfinding, ClearanceComesFromTheCapsuleElseFromTheBounds) {
    const ClearanceCase cases[] = {
        {"capsule below, box on the figure", true, true, 0.25f, 0.4f + 0.25f, 1.6f},
        {"box only", false, true, 0.25f, 0.75f + 0.25f, 1.5f},
        {"nothing", false, false, 0.25f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        engine::TestWorld world;
        auto& figure = world.CreateObject("Figure");
        if (c.boxOnSelf)
            figure.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1.5f, 3, 1}); });
        if (c.capsuleOnChild) {
            auto& body = world.CreateObject("Body");
            body.transform().SetParent(&figure.transform());
            body.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& k) {
                k.SetRadius(0.4f);
                k.SetHeight(1.6f);
            });
        }
        auto& finder = figure.AddWith<PathfindingComponent>(
            [&](PathfindingComponent& p) { p.toleranceModifier = c.toleranceModifier; });
        EXPECT_FLOAT_EQ(finder.collisionRadius(), c.radius) << c.name;
        EXPECT_FLOAT_EQ(finder.collisionHeight(), c.height) << c.name;
        EXPECT_EQ(finder.collider.get(), figure.Get<engine::Collider>()) << c.name;
    }
}

}  // namespace
}  // namespace game
