// The content's scenes and templates as files: each file is as the writer writes it, each scene the
// content registers writes to a text that reads back to the same text, and --check-content's checker
// finds nothing wrong in the content and names what is wrong in a damaged copy of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/content.hpp"
#include "content/content_files.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "tests/support/test_world.hpp"

namespace content {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<const engine::SceneObject*> Children(const engine::SceneObject& holder) {
    std::vector<const engine::SceneObject*> out;
    for (engine::Transform* t : holder.transform().children()) out.push_back(&t->sceneObject());
    return out;
}

// Reads `text` as a scene file, builds it under an inactive holder and writes it again.
std::string ReadAndWrite(engine::World& w, const std::string& text, engine::ContentProblems& problems) {
    auto file = engine::SceneFile::Parse(text, "written.json", &problems);
    if (!file) return {};
    engine::SceneObject& holder = w.CreateObject("Holder");
    holder.SetActive(false);
    file->BuildScene(*holder.scene(), &holder.transform(), &problems);
    std::string again = engine::WriteSceneFile(file->name(), Children(holder), file->buildIndex());
    w.DestroyImmediate(&holder);
    return again;
}

TEST(ContentFiles, EachFileIsWhatTheWriterWritesOfIt) {
    engine::TestWorld w;
    RegisterAll(w);
    const std::filesystem::path folder = ContentFolder();
    int scenes = 0;
    // The expansion's scenes too, which the build packs into its bundle.
    for (const char* levels : {"levels", "expansion/levels"}) {
        for (auto& entry : std::filesystem::directory_iterator(folder / levels)) {
            SCOPED_TRACE(entry.path().string());
            engine::ContentProblems problems;
            const std::string text = ReadText(entry.path());
            EXPECT_EQ(ReadAndWrite(w, text, problems), text);
            EXPECT_TRUE(problems.empty()) << problems.front().Line();
            ++scenes;
        }
    }
    EXPECT_GE(scenes, 1);
    std::error_code none;  // no template files yet is fine
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder / "templates", none)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string text = ReadText(entry.path());
        auto file = engine::SceneFile::Parse(text, entry.path().string());
        ASSERT_NE(file, nullptr);
        // The stored copy, built but never run: a live instance's creation hooks change it (an atlas
        // fills itself in), and the file says what is built, not what running made of it.
        engine::SceneObject* made = w.resources().StoredTemplate(w, file->name());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(engine::WriteTemplateFile(*made, file->name()), text);
    }
}

// Every scene the content registers, written as it is built (before any of its hooks run), reads back
// to the same text. What the writer cannot say yet (classes not registered, meshes made in code) is
// left out of both texts alike.
TEST(ContentFiles, EveryRegisteredSceneWritesAndReadsBackTheSame) {
    engine::TestWorld w;
    RegisterAll(w);
    for (const std::string& name : w.scenes().RegisteredNames()) {
        SCOPED_TRACE(name);
        const engine::SceneBuilder* builder = w.scenes().FindBuilder(name);
        ASSERT_NE(builder, nullptr);
        const int buildIndex = w.scenes().BuildIndexOf(name);
        std::string written;
        engine::ContentProblems problems;
        const engine::SceneBuilder build = *builder;
        w.scenes().Register("Written " + name, -1, [&](engine::Scene& s) {
            build(s);
            std::vector<const engine::SceneObject*> roots(s.GetRootObjects().begin(),
                                                          s.GetRootObjects().end());
            written = engine::WriteSceneFile(name, roots, buildIndex, &problems);
        });
        ASSERT_TRUE(w.scenes().LoadScene("Written " + name));
        w.StepFrame();
        ASSERT_FALSE(written.empty());
        engine::ContentProblems reading;
        EXPECT_EQ(ReadAndWrite(w, written, reading), written);
        EXPECT_TRUE(reading.empty()) << reading.front().Line();
    }
}

TEST(ContentFiles, TheCheckerFindsNothingInTheContentAndNamesWhatIsWrongInADamagedCopy) {
    {
        engine::TestWorld w;
        RegisterAll(w);
        int files = 0;
        auto problems = CheckContent(w, &files);
        EXPECT_GE(files, 1);
        for (auto& p : problems) ADD_FAILURE() << p.Line();
    }
    auto copy = std::filesystem::temp_directory_path() /
                ("olvex-content-check-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(copy / "levels");
    std::filesystem::create_directories(copy / "templates/Prefabs");
    std::ofstream(copy / "levels/bad.json") << R"({"scene": "Bad", "roots": [
        {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 500, "colour": [1, 1, 1]}]}]})";
    std::ofstream(copy / "templates/Prefabs/Moved.json")
        << R"({"template": "Prefabs/Elsewhere", "root": {}})";
    setenv("OLVEX_CONTENT_DIR", copy.c_str(), 1);
    engine::TestWorld w;
    RegisterComponents(w.components());
    auto problems = CheckContent(w);
    unsetenv("OLVEX_CONTENT_DIR");
    std::filesystem::remove_all(copy);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].where, "roots[0].components[0].fieldOfView");
    EXPECT_NE(problems[0].message.find("500 is out of range"), std::string::npos);
    EXPECT_EQ(problems[1].where, "roots[0].components[0].colour");
    EXPECT_NE(problems[2].message.find("names itself 'Prefabs/Elsewhere' but lies at 'Prefabs/Moved'"),
              std::string::npos);
}

}  // namespace
}  // namespace content
