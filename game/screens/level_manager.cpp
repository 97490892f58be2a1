/*
 * Runs the book in which a chapter is chosen. OnStart settles which pages can be opened and which
 * one is open; turning a page then updates the animator, the arrow buttons, the music layer and
 * the bookmark beads. A newly unlocked chapter is first held back one page while the Unlock
 * routine plays the merge effect, and only then joins the book. selectedPage and maxPage are the
 * shared state the rest is derived from, so a page change has to be followed by SetMusic and
 * CorrectUI. Leaving stores the page in the progress record and loads the next scene after a short
 * delay.
 */
#include "game/screens/level_manager.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_sound.hpp"
#include "game/core/constants.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/records/music_queue.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

namespace {
// Returned by reference: assignments through it change the live record, which StartGame and Back
// then save.
SaveData& Progress() { return SaveGameManager::instance().saveData; }

// Seconds, in the order Unlock spends them: the new page joins the book after 5 + 0.25 + 1.75 = 7,
// and the music begins to return 1 later.
constexpr float kUnlockWait = 5.0f;
constexpr float kMergeSoundWait = 0.25f;
constexpr float kMergeWait = 1.75f;
constexpr float kTurnWait = 1.0f;
constexpr float kMusicFadeSeconds = 5.0f;
}  // namespace

void LevelManager::DescribeFields(engine::Fields<LevelManager> f) {
    f.add("selectedPage", &LevelManager::selectedPage, 1, 100)
        .add("minPage", &LevelManager::minPage, 1, 100)
        .add("maxPage", &LevelManager::maxPage, 1, 100)
        .add("maxPageOverride", &LevelManager::maxPageOverride)
        .add("justUnlockedTest", &LevelManager::justUnlockedTest)
        .add("pageAnimString", &LevelManager::pageAnimString)
        .add("bookmarkBeads", &LevelManager::bookmarkBeads)
        .add("huelingActive", &LevelManager::huelingActive)
        .add("heartActive", &LevelManager::heartActive)
        .add("puzzleActive", &LevelManager::puzzleActive)
        .add("stickmanActive", &LevelManager::stickmanActive)
        .add("huelingInactive", &LevelManager::huelingInactive)
        .add("heartInactive", &LevelManager::heartInactive)
        .add("puzzleInactive", &LevelManager::puzzleInactive)
        .add("stickmanInactive", &LevelManager::stickmanInactive)
        .add("startButton", &LevelManager::startButton)
        .add("left", &LevelManager::left)
        .add("right", &LevelManager::right)
        .add("pages", &LevelManager::pages)
        .add("pageMerge", &LevelManager::pageMerge)
        .add("pageMergeRenderer", &LevelManager::pageMergeRenderer)
        .add("pageMergeParticles", &LevelManager::pageMergeParticles)
        .add("pageMergeSound", &LevelManager::pageMergeSound)
        .add("pageFlips", &LevelManager::pageFlips);
}

// The order matters: the last page must be known before the stored one is fitted to it, and
// PrepareUnlock may move both back, so music, buttons and beads are set after it.
void LevelManager::OnStart() {
    if (auto* bookObject = world().Find(kBookObject)) _book = bookObject->GetInChildren<engine::Animator>();
    FindLastPage();
    // The stored page may be one the book no longer has (an older record, a page past the last
    // unlocked one): the book opens on the nearest page it has.
    selectedPage = OpenablePage(Progress().lastLevel);
    if (justUnlockedTest || justUnlocked) PrepareUnlock();
    SetMusic();
    CorrectUI();
    GetBeadInfo();
    // Page n sits at index n - 1, so with maxPage 3 the loop starts at page 4. During an unlock
    // maxPage is already lowered, which hides the new page too, until Unlock switches it on.
    for (size_t i = static_cast<size_t>(std::max(maxPage, 0)); i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(false);
}

void LevelManager::FindLastPage() {
    if (!maxPageOverride)
        maxPage = Progress().evilDefeated ? kCreditsPage : std::clamp(Progress().levelsUnlocked, 1, 8);
    // The clamp above gives at least 1, so this catches an overridden maxPage of zero or less.
    if (maxPage <= 0) {
        maxPage = 1;
        Progress().levelsUnlocked = 1;
    }
    maxPage = std::min(maxPage, kCreditsPage);
}

// With pages 1 to 5, a stored 9 opens 5 and a stored 0 opens 1. The inner min keeps the lower
// bound from passing maxPage when minPage is set higher than the last page.
int LevelManager::OpenablePage(int page) const {
    return std::max(std::min(page, maxPage), std::min(minPage, maxPage));
}

// The book opens at the old last page; the new one waits in the merge effect. The first page has
// none before it: the book stays open at it while it merges in.
void LevelManager::PrepareUnlock() {
    // _newPage keeps the real last page while maxPage is lowered; Unlock restores both values from
    // it.
    selectedPage = _newPage = maxPage;
    if (pageMerge) pageMerge->SetActive(true);
    const auto index = static_cast<size_t>(selectedPage - 1);
    auto* newPage =
        index < pages.size() && pages[index] ? pages[index]->Get<engine::SkinnedMeshRenderer>() : nullptr;
    if (pageMergeRenderer && newPage) {
        // The merge effect wears the new page's own materials, so it shows the page that is about
        // to appear.
        pageMergeRenderer->SetSharedMaterials(newPage->sharedMaterials());
        if (selectedPage <= 3) {
            // Copies, so the page itself keeps its picture the right way round.
            auto materials = pageMergeRenderer->materials();
            for (size_t i = 0; i < std::min<size_t>(2, materials.size()); ++i)
                materials[i]->SetMainTextureScale({-1.0f, -1.0f});
        }
    }
    // Unlocking page 4 leaves both at 3; unlocking page 1 leaves them at 1.
    maxPage = selectedPage = std::max(_newPage - 1, 1);
    if (selectedPage > 1 && _book) _book->Play(pageAnimString + std::to_string(selectedPage));
    if (auto* camera = engine::Camera::main())
        if (auto* rig = camera->sceneObject().GetInParent<engine::Animator>()) rig->Play(kCameraDescend);
    SetInLevelScreenActive(false);
    justUnlocked = false;
    // Set before the routine starts, because OnFrame uses it to keep the in-level screen off
    // should that screen turn up later.
    _unlocking = true;
    StartRoutine(Unlock());
}

// The music volume is read before it is muted, as it is the level the closing fade climbs back to.
// Without a controller it is 0 and the fade is skipped.
engine::Routine LevelManager::Unlock() {
    auto* music = MusicController::instance.get();
    const float volume = music ? music->masterVolume() : 0.0f;
    if (music) music->SetVolume(0);
    co_await engine::Seconds(kUnlockWait);

    if (pageMergeParticles) pageMergeParticles->SetActive(true);
    if (pageMergeSound) {
        auto* camera = engine::Camera::main();
        engine::AudioSource::PlayClipAtPoint(pageMergeSound,
                                             camera ? camera->transform().position() : engine::Vector3(0.0f));
    }
    co_await engine::Seconds(kMergeSoundWait);

    if (pageMerge)
        if (auto* source = pageMerge->Get<engine::AudioSource>()) source->SetEnabled(false);
    co_await engine::Seconds(kMergeWait);

    if (pageMerge) pageMerge->SetActive(false);
    // Cleared before the screen is switched on, or OnFrame would switch it off again.
    _unlocking = false;
    SetInLevelScreenActive(true);
    // The book reaches the new page only now; the three calls below bring music, buttons and beads
    // into line with it.
    maxPage = selectedPage = _newPage;
    SetMusic();
    CorrectUI();
    GetBeadInfo();
    const auto index = static_cast<size_t>(selectedPage - 1);
    if (index < pages.size() && pages[index]) pages[index]->SetActive(true);
    co_await engine::Seconds(kTurnWait);

    // The step scales with the volume, so the fade takes 5 s for any level: at 0.8 it rises 0.16 a
    // second. The min lands exactly on the volume, which ends the loop without another wait. The
    // controller is looked up on each pass because it may go away between frames.
    for (float level = 0; volume > 0 && level < volume;) {
        level = std::min(level + time().deltaTime() * volume / kMusicFadeSeconds, volume);
        if (MusicController::instance) MusicController::instance->SetVolume(level);
        if (level < volume) co_await engine::NextFrame();
    }
}

void LevelManager::SetInLevelScreenActive(bool active) {
    // Does nothing while there is no in-level screen; OnFrame repeats the request during an
    // unlock.
    if (GameScreen::instance) GameScreen::instance->sceneObject().SetActive(active);
}

void LevelManager::AdvancePage() {
    if (selectedPage < maxPage) TurnTo(selectedPage + 1);
}

void LevelManager::RegressPage() {
    if (selectedPage > minPage) TurnTo(selectedPage - 1);
}

// Does no range check: AdvancePage and RegressPage test the bounds before they call it.
void LevelManager::TurnTo(int page) {
    selectedPage = page;
    CorrectUI();
    SetMusic();
    if (!pageFlips.empty()) {
        // The pick is used directly as an index, so Range has to exclude its upper bound.
        const int pick = world().random().Range(0, static_cast<int>(pageFlips.size()));
        engine::UISound::Play(world(), pageFlips[static_cast<size_t>(pick)]);
    }
}

void LevelManager::CorrectUI() {
    if (_book) _book->SetInteger("Page", selectedPage);
    if (startButton) startButton->SetIsEnabled(true);
    if (left && right) {
        // An arrow works only while there is a page on its side; with a single page both are off.
        right->SetIsEnabled(selectedPage < maxPage);
        left->SetIsEnabled(minPage < selectedPage);
    }
    // The beads follow after a delay. The routine reads selectedPage when it wakes, so after
    // several quick turns each pending read shows the page open by then.
    StartRoutine(ReadBeadsLater());
}

engine::Routine LevelManager::ReadBeadsLater() {
    co_await engine::Seconds(kBeadDelay);
    GetBeadInfo();
}

// Each page has its own layer, all playing in step; only the open page's is heard.
void LevelManager::SetMusic() {
    auto* music = MusicController::instance.get();
    if (!music) return;
    // Page 1 maps to LevelSelect1 and page 3 to the value two above it, so the queue's values must
    // stay consecutive and in page order.
    const int wanted = static_cast<int>(MusicQueue::LevelSelect1) - 1 + selectedPage;
    for (int q = static_cast<int>(MusicQueue::LevelSelect1);
         q <= static_cast<int>(MusicQueue::LevelSelectCredits); ++q) {
        if (q == wanted) {
            music->QueueMusic(static_cast<MusicQueue>(q));
        } else {
            music->DequeueMusic(static_cast<MusicQueue>(q));
        }
    }
}

// Collectible ids are built as text, such as "Level3x1" for the first of its kind on page 3. A
// name that parses to no id counts as not collected. Pages outside 1 to 7 leave the list empty,
// and SetBeads then hides the beads, except on the friend page.
void LevelManager::GetBeadInfo() {
    currentBeads.clear();
    const SaveData& save = Progress();
    const std::string level = "Level" + std::to_string(selectedPage);
    const auto hueling = [&](const char* which) {
        const auto id = ParseHuelingID(level + which);
        return id && std::ranges::find(save.collectedHuelings, Constants::GetHuelingFromID(*id)) !=
                         save.collectedHuelings.end();
    };
    const auto piece = [&](const char* which) {
        const auto id = ParsePuzzlePieceID(level + which);
        return id && std::ranges::find(save.collectedPuzzlePieces, *id) != save.collectedPuzzlePieces.end();
    };
    if (selectedPage >= 1 && selectedPage <= 7) {
        // Relies on the LevelID values of these chapters being equal to their page numbers.
        const auto heart = static_cast<LevelID>(selectedPage);
        currentBeads = {
            {hueling("x1"), CollectibleType::Hueling},
            {hueling("x2"), CollectibleType::Hueling},
            {std::ranges::find(save.collectedHeartCrystals, heart) != save.collectedHeartCrystals.end(),
             CollectibleType::HeartPiece},
            {piece("x1"), CollectibleType::PuzzlePiece},
            {piece("x2"), CollectibleType::PuzzlePiece},
        };
    }
    SetBeads();
}

void LevelManager::SetBeads() {
    // Groups the beads by kind, higher enum values first; being stable, the sort keeps x1 before
    // x2 within a kind.
    std::ranges::stable_sort(currentBeads,
                             [](const BeadInfo& a, const BeadInfo& b) { return a.type > b.type; });
    if (selectedPage == kFriendPage) {
        for (size_t i = 0; i < bookmarkBeads.size(); ++i) {
            engine::SkinnedMeshRenderer* bead = bookmarkBeads[i].get();
            if (!bead) continue;
            // The friend page uses only the last bookmark bead, lit once the friend is saved; the
            // others are hidden.
            const bool friendBead = i + 1 == bookmarkBeads.size();
            bead->sceneObject().SetActive(friendBead);
            if (friendBead) {
                const auto& material = Progress().friendSaved ? stickmanActive : stickmanInactive;
                if (material) bead->SetSharedMaterial(material);
            }
        }
        return;
    }
    for (size_t i = 0; i < bookmarkBeads.size(); ++i) {
        engine::SkinnedMeshRenderer* bead = bookmarkBeads[i].get();
        if (!bead) continue;
        // Beads beyond the list are switched off: with five entries, a sixth bead disappears.
        bead->sceneObject().SetActive(i < currentBeads.size());
        if (i < currentBeads.size()) ShowBead(*bead, currentBeads[i]);
    }
}

void LevelManager::ShowBead(engine::SkinnedMeshRenderer& bead, const BeadInfo& info) {
    std::shared_ptr<engine::Material> material;
    switch (info.type) {
        case CollectibleType::Hueling:
            material = info.active ? huelingActive : huelingInactive;
            break;
        case CollectibleType::HeartPiece:
            material = info.active ? heartActive : heartInactive;
            break;
        case CollectibleType::PuzzlePiece:
            material = info.active ? puzzleActive : puzzleInactive;
            break;
        default:
            break;
    }
    // A kind without a case, or an unassigned material, leaves the bead looking as it did.
    if (material) bead.SetSharedMaterial(material);
}

// Both saves come before the delayed load, so the choice is recorded when the scene changes. Page
// 8 loads "Level 8", page 9 "Credits".
void LevelManager::StartGame() {
    // Only an unlocked chapter starts, whatever set the page.
    selectedPage = OpenablePage(selectedPage);
    Progress().lastLevel = selectedPage;
    SaveGameManager::instance().SaveGameData();
    SaveGameManager::instance().SaveDrawingData();
    StartRoutine(
        LoadLater(selectedPage > 8 ? "Credits" : "Level " + std::to_string(selectedPage), kStartDelay));
}

void LevelManager::Back() {
    Progress().lastLevel = selectedPage;
    SaveGameManager::instance().SaveGameData();
    StartRoutine(LoadLater("TitleScreen", kBackDelay));
}

// The scene name is taken by value because the routine outlives the call; a reference to the
// caller's temporary string would dangle after the wait.
engine::Routine LevelManager::LoadLater(std::string scene, float delay) {
    co_await engine::Seconds(delay);
    SceneLoader::Load(scene);
}

void LevelManager::OnFrame() {
    // The in-level screen arrives beside the book a frame after it starts; it stays off while the
    // unlock runs.
    if (_unlocking && GameScreen::instance && GameScreen::instance->sceneObject().activeSelf())
        SetInLevelScreenActive(false);
    // Redraws the beads from the current list without reading the progress record again.
    if (updateBeadsTrigger) {
        SetBeads();
        updateBeadsTrigger = false;
    }
    // The in-level menus stop time, so the back key does not leave the book while one of them is
    // open.
    if (time().timeScale != 0 && world().system<engine::Input>().backPressed()) Back();
}

}  // namespace game
