/*
 * Dresses the loading screen for its target scene, then loads that scene. OnCreate takes the
 * target from SceneLoader::levelName, picks the decor through Dress and starts LoadRoutine, which
 * holds the bar, begins the load and hands the operation to ProgressRoutine to follow. The static
 * name is cleared once the load has been requested, so a later screen with no new target falls
 * back to the title screen.
 */
#include "game/screens/loading/scene_load_manager.hpp"

#include <charconv>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/constants.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/ui_drawing.hpp"

namespace game {

namespace {
constexpr int kDecoratedLevels = 10;

// n for "Level n" with n from 1 to the decorated levels; 0 for any other name.
int LevelNumber(const std::string& name) {
    constexpr std::string_view prefix = "Level ";
    // The size test also refuses a bare "Level " with nothing after it. Further down, "Level 3b"
    // fails because the parse stops before the end, and "Level 11" because it is out of range.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || n < 1 || n > kDecoratedLevels) return 0;
    return n;
}

// Alpha is left out. A sky of 0.4, 0.4, 0.6 sums to 1.4 and is dark against kDarkSky; 0.5, 0.5,
// 0.5 sums to exactly 1.5 and is not.
float Brightness(const engine::Color& c) { return c.r + c.g + c.b; }
}  // namespace

void SceneLoadManager::OnCreate() {
    levelName = SceneLoader::levelName.empty() ? std::string("TitleScreen") : SceneLoader::levelName;
    if (auto* l = label.get()) l->text = Constants::GetChapterTitleFromSceneName(levelName);
    // The camera must be settled before Dress, which sets the sky through it. One assigned by
    // content is kept.
    if (!mainCamera) mainCamera = engine::Camera::main();
    Dress();
    StartRoutine(LoadRoutine());
}

void SceneLoadManager::Dress() {
    // Done ahead of the choice of decor, because the branch for numbered levels returns without
    // hiding the stickman.
    if (levelName == "Level 8") HideStickman();
    if (int n = LevelNumber(levelName)) {
        auto i = static_cast<size_t>(n - 1);
        // A table shorter than the levels the game loads would be read past its end; such a level
        // gets the level-select dress instead.
        if (i < levelObjects.size() && i < levelGroundColors.size() && i < levelSkyColors.size()) {
            DressFor(levelObjects[i], levelGroundColors[i], levelSkyColors[i],
                     n == 1 ? Title::White : Title::WhiteOnDarkSky);
            return;
        }
        engine::Log::Warning("Loading screen has no decor for " + levelName + "; using the level select's");
    } else if (levelName == "Intro") {
        DressFor(introObjects, introGroundColor, introSkyColor, Title::Unchanged);
        HideStickman();
        return;
    } else if (levelName == "SketchbookLevel") {
        DressFor(sketchbookLevelObjects, sketchbookLevelGroundColor, sketchbookLevelSkyColor, Title::White);
        HideStickman();
        return;
    }
    DressFor(levelSelectObjects, levelSelectGroundColor, levelSelectSkyColor, Title::WhiteOnDarkSky);
    HideStickman();
}

void SceneLoadManager::DressFor(const std::string& decor, const engine::Color& groundColor,
                                const engine::Color& sky, Title title) {
    if (!decor.empty()) world().Instantiate(decor);
    if (auto* g = ground.get()) g->material()->SetColor(groundColor);
    if (auto* camera = mainCamera.get()) camera->backgroundColor = sky;
    // Unchanged leaves the label's colour as content set it, and so does WhiteOnDarkSky when the
    // sky is bright; nothing here turns the title dark.
    bool white = title == Title::White || (title == Title::WhiteOnDarkSky && Brightness(sky) < kDarkSky);
    if (auto* l = label.get(); l && white) l->SetColor(engine::Color::white());
}

void SceneLoadManager::HideStickman() {
    if (auto* s = stickman.get()) s->sceneObject().SetActive(false);
}

void SceneLoadManager::SetProgress(float value) {
    if (auto* bar = slider.get()) {
        bar->SetValue(value);
        bar->ForceUpdate();
    }
}

engine::Routine SceneLoadManager::LoadRoutine() {
    // The bar stands at its start for a second of play first, so the screen is seen even when the
    // target loads at once.
    float timer = 0.0f;
    // The time is added after the wait, so the bar is drawn at its start for at least one frame,
    // even when that frame alone lasts longer than kHoldSeconds.
    do {
        SetProgress(kStartProgress);
        co_await engine::NextFrame();
        timer += time().deltaTime();
    } while (timer < kHoldSeconds);

    // A developer's trace of where the load stands: nothing for the player to act on.
    engine::Log::Debug("Loading " + levelName + " in the background");
    async = world().scenes().LoadSceneAsync(levelName, engine::LoadSceneMode::Single);
    SceneLoader::levelName.clear();
    if (!async) co_return;  // not a scene of the build; the scene manager has said so
    // The follower runs as a routine of its own beside the wait below, both sharing one operation.
    StartRoutine(ProgressRoutine(async));
    co_await engine::Wait(async);
}

engine::Routine SceneLoadManager::ProgressRoutine(std::shared_ptr<engine::SceneLoadOperation> op) {
    for (;;) {
        // Tested before the wait, so a load that is already complete fills the bar at once and the
        // routine ends without another frame.
        if (op->progress() >= 1.0f) {
            SetProgress(1.0f);
            co_return;
        }
        SetProgress(op->progress());
        co_await engine::NextFrame();
    }
}

// The strings are the names scene files use for these settings, so a change to one has to be made
// in those files too. levelName and async are left out because they are set at run time.
void SceneLoadManager::DescribeFields(engine::Fields<SceneLoadManager> f) {
    f.add("slider", &SceneLoadManager::slider).add("label", &SceneLoadManager::label);
    f.add("ground", &SceneLoadManager::ground).add("mainCamera", &SceneLoadManager::mainCamera);
    f.add("stickman", &SceneLoadManager::stickman).add("levelObjects", &SceneLoadManager::levelObjects);
    f.add("levelGroundColors", &SceneLoadManager::levelGroundColors);
    f.add("levelSkyColors", &SceneLoadManager::levelSkyColors);
    f.add("levelSelectObjects", &SceneLoadManager::levelSelectObjects);
    f.add("levelSelectGroundColor", &SceneLoadManager::levelSelectGroundColor);
    f.add("levelSelectSkyColor", &SceneLoadManager::levelSelectSkyColor);
    f.add("introObjects", &SceneLoadManager::introObjects);
    f.add("introGroundColor", &SceneLoadManager::introGroundColor);
    f.add("introSkyColor", &SceneLoadManager::introSkyColor);
    f.add("sketchbookLevelObjects", &SceneLoadManager::sketchbookLevelObjects);
    f.add("sketchbookLevelGroundColor", &SceneLoadManager::sketchbookLevelGroundColor);
    f.add("sketchbookLevelSkyColor", &SceneLoadManager::sketchbookLevelSkyColor);
}

}  // namespace game
