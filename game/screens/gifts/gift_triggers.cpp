/*
 * Checks at the first frame, against the saved progress, whether each gift volume still has
 * something to give, and destroys it if not. When the living player enters, the gift goes to the
 * in-level screen and the volume is destroyed. For the two stickman volumes OnStart prepares what
 * OnTriggerEnter tests, a picked name or a parsed drawing, so an entry without it does nothing.
 * Only the developer's volume writes to the progress record here.
 */
#include "game/screens/gifts/gift_triggers.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/core/assets/olvex2_asset_bundle_manager.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

namespace {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

SaveData& Progress() { return SaveGameManager::instance().saveData; }

}  // namespace

// The tag is read from the collider but life from the shared Player instance, so the answer is
// false while no player is registered.
bool IsLivingPlayer(const engine::Collider& other) {
    return other.CompareTag(TagConstants::Player) && Player::instance && !Player::instance->isDead;
}

// ---- the developer's stickman ----------------------------------------------------------------------

void DevStickmanShareTrigger::DescribeFields(engine::Fields<DevStickmanShareTrigger> f) {
    f.add("levelID", &DevStickmanShareTrigger::levelID);
}

// Returning early leaves _dataName empty, which OnTriggerEnter takes as nothing to give. Otherwise
// one uncollected name is drawn at random: with three names and one collected, Range(0, 2) chooses
// between the two left.
void DevStickmanShareTrigger::OnStart() {
    const SaveData& progress = Progress();
    if (Holds(progress.collectedDevStickmenLevels, levelID)) {
        world().Destroy(&sceneObject());
        return;
    }
    std::vector<std::string> candidates;
    for (const char* name : Constants::DevStickmen)
        if (!Holds(progress.collectedSecretStickmen, std::string(name))) candidates.emplace_back(name);
    // Every developer's stickman is in the book already: this level has nothing left to give.
    if (candidates.empty()) {
        world().Destroy(&sceneObject());
        return;
    }
    _dataName =
        candidates[static_cast<size_t>(world().random().Range(0, static_cast<int>(candidates.size())))];
}

void DevStickmanShareTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_dataName.empty() || !IsLivingPlayer(other)) return;
    // The level counts as given when the offer is made, whatever the answer.
    SaveData& progress = Progress();
    // A level is listed at most once, even if it is already there when the player enters.
    if (!Holds(progress.collectedDevStickmenLevels, levelID))
        progress.collectedDevStickmenLevels.push_back(levelID);
    const std::string path = std::string(kDataPath) + _dataName;
    auto asset = Olvex2AssetBundleManager::Load<engine::TextAsset>(world(), path);
    bool damaged = false;
    DrawingData gift;
    if (asset) gift = SaveGameManager::Parse<DrawingData>(asset->text, &damaged, path);
    // A missing asset never reaches Parse, so damaged is still false then and the null test must
    // come first.
    if (!asset || damaged || asset->text.empty()) {
        engine::Log::Error("No developer drawing to give at " + path);
    } else if (GameScreen::instance) {
        // The name it was picked under replaces whatever name the parsed text carried.
        gift.name = _dataName;
        GameScreen::instance->ShowRecieveDrawing(gift, true, false);
    }
    // With the name gone, a further entry stops at the first test and cannot make a second offer.
    _dataName.clear();
    world().Destroy(&sceneObject());
}

// ---- the secret drawing ----------------------------------------------------------------------------

void EasterEggDrawingShareTrigger::DescribeFields(engine::Fields<EasterEggDrawingShareTrigger> f) {
    f.add("drawing", &EasterEggDrawingShareTrigger::drawing);
}

// Both failures leave _parsed false: the object stays in the level but never offers anything.
void EasterEggDrawingShareTrigger::OnStart() {
    if (!drawing || drawing->text.empty()) {
        engine::Log::Error("Secret drawing on " + sceneObject().name + " has no drawing to give");
        return;
    }
    bool damaged = false;
    _data = SaveGameManager::Parse<DrawingData>(drawing->text, &damaged, sceneObject().name);
    if (damaged) {
        engine::Log::Error("Secret drawing on " + sceneObject().name + " is not a drawing");
        return;
    }
    _parsed = true;
    // Offered on every visit until the player takes it.
    if (_data.name && Holds(Progress().collectedSecretStickmen, *_data.name)) world().Destroy(&sceneObject());
}

void EasterEggDrawingShareTrigger::OnTriggerEnter(engine::Collider& other) {
    // Without an in-level screen the volume is kept, so a later entry can still make the offer.
    if (!enabled() || !_parsed || !IsLivingPlayer(other) || !GameScreen::instance) return;
    GameScreen::instance->ShowRecieveDrawing(_data, true, false);
    _parsed = false;
    world().Destroy(&sceneObject());
}

// ---- the sharing tutorial --------------------------------------------------------------------------

void SharingTutorialTrigger::OnStart() {
    if (Progress().sharingExplained) world().Destroy(&sceneObject());
}

void SharingTutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsLivingPlayer(other) || !GameScreen::instance) return;
    // The notice is about the pickaxe in the slot the player has selected.
    GameScreen::instance->ShowShareExplaination(DrawingType::Pickaxe, Progress().selectedPickaxe);
    world().Destroy(&sceneObject());
}

}  // namespace game
