#pragma once
// LevelManager: the level-select book. Its pages are the chapters (page 9 the credits); the player
// turns them within minPage..maxPage, hears each page's own music layer, sees on the bookmark which
// of the chapter's collectibles are found, and starts the chapter of the open page. When a page has
// just been unlocked the book plays the unlock on its next start: the camera descends, the new page
// merges into the book, the book turns to it and the music fades back in.
//
// It runs its set-up when it starts, so the scene's music controller, created before it, has
// gathered its layers by then.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Animator;
class AudioClip;
class Material;
class SceneObject;
class SkinnedMeshRenderer;
class UIButton;
}  // namespace engine

namespace game {

struct BeadInfo {
    bool active = false;  // found
    CollectibleType type = CollectibleType::Hueling;
};

class LevelManager : public engine::Component {
public:
    static constexpr int kFriendPage = 8;
    static constexpr int kCreditsPage = 9;
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kBackDelay = 0.5f;
    static constexpr float kBeadDelay = 0.5f;
    static constexpr const char* kBookObject = "Book";
    static constexpr const char* kCameraDescend = "camera_levelselectdescend";

    // Set at a chapter's end and when the final antagonist falls; cleared when the unlock starts.
    static inline bool justUnlocked = false;

    // --- content --------------------------------------------------------------------------------
    int selectedPage = 1;
    int minPage = 1;
    int maxPage = 10;
    bool maxPageOverride = false;
    bool justUnlockedTest = false;
    std::string pageAnimString = "LevelSelect2_Page";
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> bookmarkBeads;  // the last one is the friend bead
    std::shared_ptr<engine::Material> huelingActive, heartActive, puzzleActive, stickmanActive;
    std::shared_ptr<engine::Material> huelingInactive, heartInactive, puzzleInactive, stickmanInactive;
    engine::Ref<engine::UIButton> startButton, left, right;
    std::vector<engine::Ref<engine::SceneObject>> pages;  // page n is element n - 1
    engine::Ref<engine::SceneObject> pageMerge;
    engine::Ref<engine::SkinnedMeshRenderer> pageMergeRenderer;
    engine::Ref<engine::SceneObject> pageMergeParticles;
    std::shared_ptr<const engine::AudioClip> pageMergeSound;
    std::vector<std::shared_ptr<const engine::AudioClip>> pageFlips;
    bool updateBeadsTrigger = false;

    std::vector<BeadInfo> currentBeads;

    static void DescribeFields(engine::Fields<LevelManager> f);

    void OnStart() override;
    void OnFrame() override;

    void AdvancePage();
    void RegressPage();
    void StartGame();
    void Back();

    bool unlocking() const { return _unlocking; }
    engine::Animator* book() const { return _book.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<LevelManager> e) {
        e.add("AdvancePage", &LevelManager::AdvancePage);
        e.add("RegressPage", &LevelManager::RegressPage);
        e.add("StartGame", &LevelManager::StartGame);
        e.add("Back", &LevelManager::Back);
    }

private:
    engine::Ref<engine::Animator> _book;
    bool _unlocking = false;  // from the start of the unlock until the new page is in the book
    int _newPage = 1;         // the page the unlock brings in

    void FindLastPage();
    int OpenablePage(int page) const;  // `page` brought within the pages the book has open
    void PrepareUnlock();
    engine::Routine Unlock();
    void TurnTo(int page);
    void CorrectUI();
    void SetMusic();
    void GetBeadInfo();
    void SetBeads();
    void ShowBead(engine::SkinnedMeshRenderer& bead, const BeadInfo& info);
    void SetInLevelScreenActive(bool active);
    engine::Routine ReadBeadsLater();
    engine::Routine LoadLater(std::string scene, float delay);
};

}  // namespace game
