/*
 * Runs the effects demo past its first round of requests and checks that every effect type has a
 * pooled object showing on the page, and that the particle systems hold particles. The templates
 * are registered before the scene is loaded, so they are in place when it starts.
 */
#include "content/scenes/effects_demo.hpp"

#include <gtest/gtest.h>

#include "content/templates/fx_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "game/fx/fx_manager.hpp"
#include "game/fx/fx_object.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::FXType;

TEST(EffectsDemo, BusRequestsPutEachInkEffectOnThePageAndParticlesRun) {
    engine::TestWorld world;
    content::RegisterFXTemplates(world);
    content::RegisterEffectsDemo(world.scenes());
    ASSERT_TRUE(world.scenes().LoadScene(content::kEffectsDemoScene));
    world.StepFrames(24);  // the first round of requests goes out at 0.3 s
    ASSERT_TRUE(game::FXManager::instance);
    // Each index is cast straight to an effect type, so the types must be numbered from 0 without
    // gaps.
    for (int i = 0; i < game::kFXTypeCount; ++i) {
        SCOPED_TRACE(i);
        game::FXObject* fx = game::FXManager::instance->pooled(static_cast<FXType>(i));
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->sprite()->activeSelf());
        // Being active is not enough: the object must also be scaled above 2 in height and moved
        // off the origin.
        EXPECT_GT(fx->transform().localScale().y, 2.0f);
        EXPECT_FALSE(engine::Approximately(fx->transform().position(), engine::Vector3(0.0f)));
    }
    EXPECT_EQ(world.log().Count("showfx text"), 0);
    // The dust was run ahead, so it is a full cloud on its first frames.
    auto* dust = world.Find("Dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_GT(dust->Get<engine::ParticleSystem>()->particleCount(), 40);
    EXPECT_GT(world.Find("Pen")->Get<engine::ParticleSystem>()->particleCount(), 10);
}

}  // namespace
