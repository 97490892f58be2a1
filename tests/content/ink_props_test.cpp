// The ink props a level file places: each builds its mesh when its object first runs, in the
// renderer that was there from the start, so whoever gathered the renderers at creation (a rock that
// tints its wash) holds the one that shows the look.
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "content/props/ink_prop.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_file.hpp"
#include "tests/support/test_world.hpp"

namespace content {
namespace {

TEST(InkProps, AFileHoldsTheLookAsPointsAndTheMeshIsBuiltWhenTheObjectRuns) {
    engine::TestWorld w;
    RegisterAll(w);
    engine::ContentProblems problems;
    auto file = engine::SceneFile::Parse(R"({"scene": "Props", "roots": [
        {"name": "Post", "children": [
          {"name": "Fill", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
            {"type": "InkWash", "points": [[0, 0, 0], [2, 0, 0], [2, 2, 0], [0, 2, 0]],
             "color": [0.9, 0.8, 0.5, 1.0], "renderQueue": 1000}]},
          {"name": "Crack", "active": false, "components": [
            {"type": "InkLine", "points": [[0, 0, 0], [1, 1, 0]], "thickness": 0.1}]}]}]})",
                                         "props.json", &problems);
    ASSERT_NE(file, nullptr);
    w.scenes().Register("Props", -1, [file](engine::Scene& s) { file->BuildScene(s); });
    ASSERT_TRUE(w.scenes().LoadScene("Props"));
    w.StepFrame();
    EXPECT_TRUE(problems.empty());
    engine::SceneObject* post = static_cast<engine::World&>(w).Find("Post");
    ASSERT_NE(post, nullptr);
    engine::SceneObject& fill = post->transform().children()[0]->sceneObject();
    ASSERT_NE(fill.Get<engine::MeshFilter>()->sharedMesh, nullptr);
    EXPECT_EQ(fill.Get<engine::MeshFilter>()->sharedMesh->vertices().size(), 5u);  // the centre and 4
    EXPECT_EQ(fill.Get<engine::MeshRenderer>()->sharedMaterial()->renderQueue(), 1000);
    // An inactive stroke has no look yet; shown, it makes its own filter and renderer.
    engine::SceneObject& crack = post->transform().children()[1]->sceneObject();
    EXPECT_EQ(crack.Get<engine::MeshFilter>(), nullptr);
    crack.SetActive(true);
    ASSERT_NE(crack.Get<engine::MeshFilter>(), nullptr);
    EXPECT_FALSE(crack.Get<engine::MeshFilter>()->sharedMesh->vertices().empty());
    EXPECT_NE(crack.Get<engine::MeshRenderer>()->sharedMaterial(), nullptr);
}

}  // namespace
}  // namespace content
