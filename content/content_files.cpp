#include "content/content_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/pictures/picture_files.hpp"
#include "engine/app/engine_components.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/world.hpp"
#include "game/core/text_localize.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/startup/android_pre_start.hpp"
#include "game/startup/first_scene_picker.hpp"
#include "game/startup/startup.hpp"

#ifndef OLVEX_CONTENT_DIR
#define OLVEX_CONTENT_DIR "content"
#endif

namespace content {

std::string ContentFolder() {
    const char* set = std::getenv("OLVEX_CONTENT_DIR");
    return (set && *set) ? std::string(set) : std::string(OLVEX_CONTENT_DIR);
}

void RegisterComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    registry.Add<game::AndroidPreStart>();
    registry.Add<game::DLCManager>();
    registry.Add<game::FirstScenePicker>();
    registry.Add<game::Startup>();
    registry.Add<game::TextLocalize>();
}

void RegisterContentFiles(engine::World& world) {
    const std::string folder = ContentFolder();
    world.resources().SetContentFolder(folder);
    world.scenes().RegisterFolder(folder + "/levels");
}

namespace {
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, bool recursive) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    auto take = [&](const std::filesystem::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().extension() == ".json") out.push_back(e.path());
    };
    if (recursive) {
        for (auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) take(e);
    } else {
        for (auto& e : std::filesystem::directory_iterator(folder, ec)) take(e);
    }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

engine::ContentProblems CheckContent(engine::World& world, int* files) {
    engine::ContentProblems problems;
    const std::filesystem::path folder = ContentFolder();
    engine::Scene& scratch = world.scenes().EnsureActiveScene();
    int count = 0;
    auto held = [&]() -> engine::SceneObject& {
        engine::SceneObject& holder = world.CreateObject("Content check", &scratch);
        holder.SetActive(false);
        return holder;
    };
    for (const auto& path : FilesUnder(folder / "levels", false)) {
        ++count;
        auto file = engine::SceneFile::Load(path.string(), &problems);
        if (!file) continue;
        if (file->isTemplate()) {
            problems.push_back({path.string(), "", "a template file among the scenes"});
            continue;
        }
        engine::SceneObject& holder = held();
        file->BuildScene(scratch, &holder.transform(), &problems);
        world.DestroyImmediate(&holder);
    }
    const std::filesystem::path templates = folder / "templates";
    for (const auto& path : FilesUnder(templates, true)) {
        ++count;
        auto file = engine::SceneFile::Load(path.string(), &problems);
        if (!file) continue;
        std::string expected =
            std::filesystem::relative(path, templates).replace_extension().generic_string();
        if (!file->isTemplate()) {
            problems.push_back({path.string(), "", "a scene file among the templates"});
            continue;
        }
        if (file->name() != expected) {
            problems.push_back({path.string(), "template",
                                "names itself '" + file->name() + "' but lies at '" + expected + "'"});
        }
        engine::SceneObject& holder = held();
        engine::SceneObject& root = world.CreateObject(file->name(), &scratch);
        root.transform().SetParent(&holder.transform(), false);
        world.BeginBuild();
        file->FillTemplate(root, &problems);
        world.EndBuild();
        world.DestroyImmediate(&holder);
    }
    // Pictures are read as the painters and the ink props read them, so what passes here paints.
    for (const auto& path : FilesUnder(folder / "pictures", true)) {
        ++count;
        ReadPictureFile(path.string(), &problems);
    }
    if (files) *files = count;
    return problems;
}

}  // namespace content
