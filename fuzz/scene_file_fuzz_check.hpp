#pragma once
// The checks every scene or template text must pass: shared by the libFuzzer target and by the test
// that runs the seed corpus on every test run. The text is built under an inactive holder, so no
// component's hooks run; what was built must write to a text that reads and writes back the same.
#include <string>
#include <string_view>

#include "engine/object/transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/world.hpp"

namespace engine::fuzz {

// Builds `file` under a new inactive holder in the active scene and returns the holder.
inline SceneObject& BuildHeld(World& world, const SceneFile& file, const char* holderName) {
    Scene& scene = world.scenes().EnsureActiveScene();
    SceneObject& holder = world.CreateObject(holderName, &scene);
    holder.SetActive(false);
    if (file.isTemplate()) {
        world.resources().RegisterTemplate("Fuzz/Held",
                                           [&file](SceneObject& root) { file.FillTemplate(root); });
        // Written out whole, not as an instance of a recipe that lives only for this check.
        if (SceneObject* made = world.Instantiate("Fuzz/Held", &holder.transform()))
            made->templatePath.clear();
        world.resources().RegisterTemplate("Fuzz/Held", [](SceneObject&) {});
    } else {
        file.BuildScene(scene, &holder.transform());
    }
    return holder;
}

// Empty when the text was handled; otherwise what went wrong.
inline std::string CheckSceneText(World& world, std::string_view text) {
    auto file = SceneFile::Parse(text, "fuzz.json");
    if (!file) return {};
    SceneObject& first = BuildHeld(world, *file, "Held");
    const std::string written = WriteTemplateFile(first, "Fuzz/Written");
    world.DestroyImmediate(&first);
    auto again = SceneFile::Parse(written, "written.json");
    if (!again || !again->isTemplate()) return "own text does not read: " + written;
    SceneObject& second = BuildHeld(world, *again, "Second");
    std::string rewritten;
    if (second.childCount() == 1) rewritten = WriteTemplateFile(*second.GetChild(0), "Fuzz/Written");
    world.DestroyImmediate(&second);
    if (rewritten != written) return "text changed on a second round:\n" + written + "\nthen\n" + rewritten;
    return {};
}

}  // namespace engine::fuzz
