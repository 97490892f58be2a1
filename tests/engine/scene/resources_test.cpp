/*
 * Checks that a component can be fetched from a stored template by path, that the template is
 * built a single time, and that later requests share that copy, even across a scene load. A
 * counter in the builder and one in the creation hook show what ran.
 */
#include "engine/scene/resources.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

struct Atlas : Component {
    int created = 0;
    std::string pixels;
    void OnCreate() override { ++created; }
};

struct Other : Component {};

TEST(Resources, ComponentsOfAStoredTemplateAreBuiltOnceAndShared) {
    TestWorld w;
    int builds = 0;
    w.resources().RegisterTemplate("Atlases/Paper", [&](SceneObject& root) {
        ++builds;
        SceneObject& sheet = w.CreateObject("Sheet", root.scene());
        sheet.transform().SetParent(&root.transform(), false);
        sheet.Add<Atlas>().pixels = "paper";
    });
    w.scenes().Register("Level", 0, [](Scene& scene) { scene.Create("ground"); });

    // The Atlas sits on the child "Sheet", so the lookup has to search below the template's root.
    Atlas* atlas = w.resources().LoadComponent<Atlas>(w, "Atlases/Paper");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->pixels, "paper");
    EXPECT_EQ(atlas->created, 0) << "the stored copy is inactive, so its hooks never run";
    EXPECT_EQ(w.resources().LoadComponent<Atlas>(w, "Atlases/Paper"), atlas);
    EXPECT_EQ(w.Find("Sheet"), nullptr) << "nor is it found among the scene's objects";

    ASSERT_TRUE(w.scenes().LoadScene("Level"));
    w.StepFrame();
    EXPECT_EQ(w.resources().LoadComponent<Atlas>(w, "Atlases/Paper"), atlas) << "kept across a load";
    EXPECT_EQ(builds, 1);

    // Null has two causes: the template exists without such a component, or the path has no
    // template, which is logged too.
    EXPECT_EQ(w.resources().LoadComponent<Other>(w, "Atlases/Paper"), nullptr);
    EXPECT_EQ(w.resources().LoadComponent<Atlas>(w, "Atlases/Missing"), nullptr);
    EXPECT_TRUE(w.log().Contains("No template at 'Atlases/Missing'"));
}

}  // namespace
}  // namespace engine
