/*
 * Runs the credits from the first page to the return to the title screen. The first enable either
 * starts one timed routine per entry of times or leaves the pace to "advance" messages. Both ways
 * meet in PlaySceneImmediate, which plays a page or, past the last one, shows the credit lines. A
 * "textfinished" message then closes the book and loads the title screen.
 */
#include "game/cinematics/credits/credits_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/time/time.hpp"
#include "game/cinematics/credits/credits_scene.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"

namespace game {

engine::Ref<CreditsController> CreditsController::instance;

namespace {
constexpr const char* kChannel = "credits";
constexpr const char* kNext = "Next";
}  // namespace

void CreditsController::DescribeFields(engine::Fields<CreditsController> f) {
    f.add("controller", &CreditsController::controller)
        .add("audioListener", &CreditsController::audioListener)
        .add("bookAnim", &CreditsController::bookAnim)
        .add("camAnim", &CreditsController::camAnim)
        .add("glowAnim", &CreditsController::glowAnim)
        .add("creditsContainer", &CreditsController::creditsContainer)
        .add("theEnd", &CreditsController::theEnd)
        .add("friendIsAlive", &CreditsController::friendIsAlive)
        .add("sceneCameras", &CreditsController::sceneCameras)
        .add("disableDelay", &CreditsController::disableDelay, 0.0f, 3600.0f)
        .add("scenes", &CreditsController::scenes)
        .add("times", &CreditsController::times)
        .add("advanceWithMessages", &CreditsController::advanceWithMessages)
        .add("compoundStartTimes", &CreditsController::compoundStartTimes)
        .add("textures", &CreditsController::textures);
}

void CreditsController::OnCreate() {
    // Credits figures read instance and friendIsAlive when they are enabled, so both must be set
    // by then. The save overrides a friendIsAlive value given in the content.
    instance = this;
    friendIsAlive = SaveGameManager::instance().saveData.friendSaved;
}

void CreditsController::OnEnable() {
    // Enabling again must not schedule the pages or subscribe a second time.
    if (_setUp) return;
    _setUp = true;
    // Too few times ends the set-up here, with no page scheduled and no subscription made. More
    // times than pages is normal: with 5 pages and 6 times, the routine for index 5 starts the
    // credit lines.
    if (times.size() < scenes.size()) {
        engine::Log::Error("Number of scenes and number of timestamps don't match!");
        return;
    }
    if (!advanceWithMessages)
        for (int i = 0; i < static_cast<int>(times.size()); ++i) StartRoutine(PlayPage(i));
    if (Messenger::instance) {
        Messenger::instance->Subscribe(kChannel, {this, &CreditsController::OnCreditsMessage});
        _subscribed = true;
    }
    if (bookAnim) bookAnim->speed = 0.5f;
    // Whatever speed the game ran at before, the credits start at normal speed.
    time().timeScale = 1;
}

void CreditsController::OnDestroy() {
    // Another controller may have taken over instance in its own OnCreate; that one must stay.
    if (instance.get() == this) instance = nullptr;
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &CreditsController::OnCreditsMessage});
}

engine::Routine CreditsController::PlayPage(int index) {
    if (finished) co_return;
    if (!compoundStartTimes) {
        co_await engine::Seconds(times[static_cast<size_t>(index)]);
        PlaySceneImmediate(index);
        co_return;
    }
    // All page routines start in the same frame, so each one's start is the sum of the durations
    // before it, after an opening of 3.5 s.
    float base = _compoundedTime;
    // A total of 0 means that no page has claimed its start yet. With durations 5 and 8, page 0
    // starts at 3.5 s, page 1 at 8.5 s, and the total ends at 16.5.
    if (base == 0) base = _compoundedTime = 3.5f;
    _compoundedTime = base + times[static_cast<size_t>(index)];
    // The wait is split so that the camera starts to move one second before the page does; the
    // first page has no such move.
    co_await engine::Seconds(base - 1);
    if (index > 0) Trigger(camAnim);
    co_await engine::Seconds(1);
    PlaySceneImmediate(index);
}

void CreditsController::PlaySceneImmediate(int index) {
    if (index < 0) return;
    if (index < static_cast<int>(scenes.size())) {
        StartPage(index);
        return;
    }
    // The timetable's extra entry and an "advance" after the last page both land here, so the
    // pages end the same way in either mode.
    finished = true;
    ++instructionIndex;
    if (creditsContainer) creditsContainer->SetActive(true);
    Trigger(bookAnim);
}

void CreditsController::StartPage(int index) {
    // Without cameras or textures the page still plays; there is just nothing to film it with.
    cameraIndex = sceneCameras.empty() ? 0 : index % static_cast<int>(sceneCameras.size());
    CreditsScene* page = scenes[static_cast<size_t>(index)].get();
    if (page) {
        page->sceneObject().SetActive(true);
        page->Play();
        if (audioListener) audioListener->transform().SetPosition(page->transform().position());
    }
    engine::Camera* camera = SceneCamera(cameraIndex);
    if (camera) camera->SetEnabled(true);
    // The first page has no predecessor, so no page is turned and none is switched off. Its camera
    // keeps the texture it already has, and instructionIndex stays as it was.
    if (index == 0) {
        if (bookAnim) bookAnim->SetEnabled(true);
        if (glowAnim) glowAnim->SetEnabled(true);
        return;
    }
    if (bookAnim) bookAnim->speed = 1;
    ++instructionIndex;
    // Cameras and textures wrap separately: with 2 cameras and 3 textures, page 3 is filmed by
    // camera 1 into texture 0.
    if (camera && !textures.empty())
        camera->targetTexture = textures[static_cast<size_t>(index) % textures.size()];
    StartRoutine(DisablePreviousPage(index, cameraIndex));
    Trigger(bookAnim);
}

engine::Routine CreditsController::DisablePreviousPage(int index, int camera) {
    // The old page stays active for disableDelay after the new one starts, so both exist while the
    // book turns.
    co_await engine::Seconds(disableDelay);
    if (CreditsScene* previous = scenes[static_cast<size_t>(index - 1)].get())
        previous->sceneObject().SetActive(false);
    if (!sceneCameras.empty()) {
        if (engine::Camera* c = SceneCamera((camera + 1) % static_cast<int>(sceneCameras.size())))
            c->SetEnabled(false);
    }
}

void CreditsController::OnCreditsMessage(const Message& message) {
    if (message.message == "advance") {
        // The first page moves no index of its own; moving on past it here keeps a second "advance"
        // from showing the first page again.
        const int page = instructionIndex;
        PlaySceneImmediate(page);
        if (page == 0) instructionIndex = 1;
    } else if (message.message == "textfinished")
        StartRoutine(CloseBook());
}

// Counted from the "textfinished" message, the book and glow are triggered at 1 s, the closing
// picture appears at 5 s and the title screen loads at 8 s.
engine::Routine CreditsController::CloseBook() {
    Trigger(camAnim);
    co_await engine::Seconds(1);
    if (bookAnim) bookAnim->speed = 0.5f;
    Trigger(bookAnim);
    Trigger(glowAnim);
    co_await engine::Seconds(4);
    if (theEnd) theEnd->SetActive(true);
    co_await engine::Seconds(3);
    SceneLoader::Load("TitleScreen");
}

void CreditsController::Trigger(engine::Ref<engine::Animator>& animator) {
    if (animator) animator->SetTrigger(kNext);
}

// Gives null for an index outside the list, which lets StartPage ask for camera 0 even when there
// are no cameras.
engine::Camera* CreditsController::SceneCamera(int index) const {
    if (index < 0 || index >= static_cast<int>(sceneCameras.size())) return nullptr;
    return sceneCameras[static_cast<size_t>(index)].get();
}

}  // namespace game
