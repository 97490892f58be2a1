/*
 * Checks that template paths lose their suffix and that a component can be fetched from a
 * registered template by either spelling of its path.
 */
#include "game/core/assets/asset_loader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

struct Sheet : engine::Component {
    std::string name;
};

TEST(AssetLoader, TemplatePathsLoseEveryTemplateSuffix) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Each occurrence is removed, also inside a folder name, so Old.prefab/Paper.prefab gives
    // Old/Paper. A lone suffix leaves an empty path, and the cut-short .prefa is no match.
    for (const Case& c :
         {Case{"Atlases/Paper.prefab", "Atlases/Paper"}, Case{"Atlases/Paper", "Atlases/Paper"},
          Case{"Old.prefab/Paper.prefab", "Old/Paper"}, Case{".prefab", ""},
          Case{"Atlases/Paper.prefa", "Atlases/Paper.prefa"}, Case{"", ""}}) {
        EXPECT_EQ(AssetLoader::TemplatePath(c.path), c.expected) << c.path;
    }
}

TEST(AssetLoader, ComponentsComeFromTheTemplateAtThePathWithoutItsSuffix) {
    engine::TestWorld world;
    world.resources().RegisterTemplate("Atlases/Paper",
                                       [](engine::SceneObject& root) { root.Add<Sheet>().name = "paper"; });
    Sheet* plain = AssetLoader::LoadComponent<Sheet>(world, "Atlases/Paper");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name, "paper");
    // The same pointer comes back, so both spellings share one template object.
    EXPECT_EQ(AssetLoader::LoadComponent<Sheet>(world, "Atlases/Paper.prefab"), plain);
    // A missing template gives null and a log line that names the path without its suffix.
    EXPECT_EQ(AssetLoader::LoadComponent<Sheet>(world, "Atlases/Ink.prefab"), nullptr);
    EXPECT_TRUE(world.log().Contains("No template at 'Atlases/Ink'"));
}

}  // namespace
}  // namespace game
