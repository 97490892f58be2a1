// A placeholder word in the world reads as ink from its first frame, whatever colour it was made in.
#include "game/screens/placeholder_text.hpp"

#include <gtest/gtest.h>

#include "engine/render/text_mesh.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(PlaceholderText, TurnsItsTextBlackOnItsFirstFrame) {
    engine::TestWorld world;
    auto& sign = world.CreateObject("Sign");
    auto& text = sign.AddWith<engine::TextMesh>([](engine::TextMesh& t) {
        t.text = "Soon";
        t.color = engine::Color(0.9f, 0.2f, 0.2f, 1);
    });
    sign.Add<game::PlaceholderText>();
    EXPECT_FLOAT_EQ(text.color.r, 0.9f);  // not yet: on its first frame
    world.StepFrame();
    EXPECT_EQ(text.color, engine::Color::black());

    // Made switched off, it waits for its first frame switched on.
    auto& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& later =
        hidden.AddWith<engine::TextMesh>([](engine::TextMesh& t) { t.color = engine::Color::white(); });
    hidden.Add<game::PlaceholderText>();
    world.StepFrame();
    EXPECT_EQ(later.color, engine::Color::white());
    hidden.SetActive(true);
    world.StepFrame();
    EXPECT_EQ(later.color, engine::Color::black());

    // Without a text it makes none and reports nothing; a text that comes after its first frame keeps
    // its colour.
    auto& bare = world.CreateObject("Bare");
    bare.Add<game::PlaceholderText>();
    world.StepFrame();
    EXPECT_EQ(bare.Get<engine::TextMesh>(), nullptr);
    auto& added =
        bare.AddWith<engine::TextMesh>([](engine::TextMesh& t) { t.color = engine::Color::white(); });
    world.StepFrame();
    EXPECT_EQ(added.color, engine::Color::white());
    EXPECT_TRUE(world.log().lines().empty()) << world.log().Dump();
}

}  // namespace
