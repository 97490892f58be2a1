/*
 * Holds the progress, drawing and expansion records in memory, reads them through FileService and
 * writes each back whole as JSON. Methods that record progress change a record and then call
 * SaveGameData, while the drawing methods work on sets of numbered slots and save through
 * SaveDrawingData. The selected slots lie in the progress record and the drawings in another, so a
 * deletion has to store both. A stored text that did not parse fully is remembered, and Write
 * keeps a copy of it aside before anything replaces it.
 */
#include "game/core/saving/save_game_manager.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/audio/audio_listener.hpp"
#include "engine/object/log.hpp"
#include "engine/object/text.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/constants.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_value.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/progress_reports.hpp"
#include "game/core/text/text_case.hpp"
#include "game/records/asset_bundle_info.hpp"

namespace game {

namespace {

constexpr int16_t kNoSlot = -1;
// The slot loops stop below this value, so the highest slot handed out is 32766.
constexpr int16_t kMaxSlot = 32767;  // never handed out; also "no slot" of GetMinNonEmptySlot

std::unique_ptr<SaveGameManager>& Slot() {
    static std::unique_ptr<SaveGameManager> manager;
    return manager;
}

// Keeps the collected lists free of duplicates, which matters where their size is used as a count,
// as in GetPlayerMaxHealth.
template <class List, class T>
void AddOnce(List& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class List, class T>
bool Holds(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsBlank(std::string_view text) { return engine::Trim(text).empty(); }

// Whole seconds as hh:mm:ss, or d.hh:mm:ss from one day on.
std::string FormatTimeSpan(int64_t seconds) {
    // 93784 s is 1 day and a rest of 7384 s, that is 2 h, 3 min and 4 s, so it prints as
    // 1.02:03:04; 7384 s alone prints as 02:03:04.
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    char buffer[48];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                      static_cast<long long>(rest % 60));
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                      static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    }
    return buffer;
}

}  // namespace

// ---- the instance ---------------------------------------------------------------------------------

SaveGameManager& SaveGameManager::instance() {
    // Making the manager loads nothing: the records hold their defaults until LoadFromPlayerPrefs
    // or one of the JSON setters runs.
    auto& manager = Slot();
    if (!manager) manager = std::make_unique<SaveGameManager>();
    return *manager;
}

void SaveGameManager::ResetForTests() { Slot().reset(); }

SaveGameManager::SaveGameManager() = default;

// ---- preference counters --------------------------------------------------------------------------

int SaveGameManager::timesOpenedSinceSkarrow() const {
    // Despite its name this is no running count: CheckForSkarrowReminder stores the value of
    // timesOpened here as its starting point, and 0 means that none has been stored yet.
    return engine::PlayerPrefs::GetInt("timesOpenedSinceSkarrow");
}
void SaveGameManager::SetTimesOpenedSinceSkarrow(int value) {
    engine::PlayerPrefs::SetInt("timesOpenedSinceSkarrow", value);
}
bool SaveGameManager::skarrowVisited() const {
    return engine::PlayerPrefs::GetInt("skarrowScreenVisited") > 0;
}
void SaveGameManager::SetSkarrowVisited(bool value) {
    engine::PlayerPrefs::SetInt("skarrowScreenVisited", value ? 1 : 0);
}
bool SaveGameManager::skarrowReminderShown() const {
    return engine::PlayerPrefs::GetInt("skarrowReminderShown") > 0;
}
void SaveGameManager::SetSkarrowReminderShown(bool value) {
    engine::PlayerPrefs::SetInt("skarrowReminderShown", value ? 1 : 0);
}

// ---- loading and saving ---------------------------------------------------------------------------

template <class T>
T SaveGameManager::Parse(std::string_view text, bool* damaged, std::string_view entry) {
    if (damaged) *damaged = false;
    // No text means a first start: a default record, and not damaged, so nothing is kept aside for
    // it.
    if (text.empty()) return T{};
    std::string from = entry.empty() ? std::string() : " (" + std::string(entry) + ")";
    try {
        // The notes are not passed to the reader, yet they hold what it had to skip, so they must
        // exist before the read begins and until they are examined.
        JsonReadNotes notes;
        T record = JsonConvert::DeserializeObject<T>(text);
        for (const std::string& member : notes.members())
            engine::Log::Error("Save member read as its default" + from + ": " + member);
        // Text that is no JSON object reads as a fresh record without an error, yet it is not the
        // player's record either: count it as damaged so that it is kept aside.
        if (damaged) *damaged = notes.noObject() || !notes.members().empty();
        // A record with some members at their defaults is still returned, so the player keeps the
        // part that could be read, while the damaged flag makes sure the full text survives as a
        // copy.
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error parsing json: ") + e.what() + from);
        if (damaged) *damaged = true;
        return T{};
    }
}

// The template's body is in this .cpp, so callers elsewhere link against these instantiations. A
// further record type needs its own line here.
template SaveData SaveGameManager::Parse<SaveData>(std::string_view, bool*, std::string_view);
template SkarrowData SaveGameManager::Parse<SkarrowData>(std::string_view, bool*, std::string_view);
template DrawingSaveData SaveGameManager::Parse<DrawingSaveData>(std::string_view, bool*, std::string_view);
template DrawingData SaveGameManager::Parse<DrawingData>(std::string_view, bool*, std::string_view);
template AssetBundleInfo SaveGameManager::Parse<AssetBundleInfo>(std::string_view, bool*, std::string_view);

// The progress record has to come before the drawings: loading the drawings sets the friend's name
// from saveData.selectedFriend, which would still be the default slot otherwise. The callbacks run
// before Read returns, so capturing this is enough.
void SaveGameManager::LoadFromPlayerPrefs() {
    FileService& files = FileService::instance();
    files.Read(saveDataKey, [this](const std::string& text) { SetSaveDataFromJson(text); });
    files.Read(drawingSaveDataKey, [this](const std::string& text) { SetDrawingDataFromJson(text); });
    files.Read(skarrowDataKey, [this](const std::string& text) { SetDLC001DataFromJson(text); });
}

void SaveGameManager::SetSaveDataFromJson(const std::string& text) {
    bool damaged = false;
    saveData = Parse<SaveData>(text, &damaged, FileService::instance().Describe(saveDataKey));
    NoteDamaged(saveDataKey, text, damaged);
    saveData.timesOpened += 1;  // reaches the store with the next save
    // The volume is set only while a world exists; without one the value just stays in the record.
    if (engine::World::current()) engine::AudioListener::SetVolume(saveData.soundVolume);
    triedToLoadSaveData = true;
}

void SaveGameManager::SetDrawingDataFromJson(const std::string& text) {
    // The starting point for RefreshDrawingData, which ignores a text equal to this one.
    _lastJson = text;
    bool damaged = false;
    drawingSaveData =
        Parse<DrawingSaveData>(text, &damaged, FileService::instance().Describe(drawingSaveDataKey));
    NoteDamaged(drawingSaveDataKey, text, damaged);
    // A blank name makes the manager look up the selected friend's own name, so this must follow
    // the assignment of drawingSaveData.
    SetFriendName("");
    triedToLoadDrawingData = true;
}

void SaveGameManager::SetDLC001DataFromJson(const std::string& text) {
    bool damaged = false;
    skarrowData = Parse<SkarrowData>(text, &damaged, FileService::instance().Describe(skarrowDataKey));
    NoteDamaged(skarrowDataKey, text, damaged);
}

// Remembers the text by key for the next Write of that key. Reading the same damaged text twice,
// as repeated refreshes can do, leaves one entry and so leads to one copy.
void SaveGameManager::NoteDamaged(const char* key, std::string_view text, bool damaged) {
    if (!damaged) return;
    // Each damaged text read waits for its own copy: a later one does not stand for an earlier one.
    for (const auto& [k, t] : _damagedTexts)
        if (k == key && t == text) return;
    _damagedTexts.emplace_back(key, std::string(text));
}

// Stores a text under a key in three steps: the size test, then the copies of damaged texts, then
// the write itself. A failure in any step returns false before the stored text is replaced, and
// the record in memory stays for the next try.
bool SaveGameManager::Write(const char* key, const std::string& text) {
    // The reader refuses a text past its limit and starts afresh, so such a save would lose every
    // record in it on the next load: the earlier save stays instead.
    if (text.size() > JsonText::kMaxTextBytes) {
        ReportSaveFailure(key, "its text of " + std::to_string(text.size()) + " bytes is past the " +
                                   std::to_string(JsonText::kMaxTextBytes >> 20) +
                                   " MiB a save may hold, so the earlier save is kept");
        return false;
    }
    FileService& files = FileService::instance();
    for (auto it = _damagedTexts.begin(); it != _damagedTexts.end();) {
        if (it->first != key) {
            ++it;
            continue;
        }
        std::string error;
        auto aside = files.KeepAside(it->first, it->second, &error);
        // Stopping here protects the damaged text, which is still the stored one and would be
        // overwritten below.
        if (!aside) {
            ReportSaveFailure(
                key, "its damaged text could not be kept aside, so it is not replaced (" + error + ")");
            return false;
        }
        engine::Log::Warning("The stored " + files.Describe(it->first) +
                             " could not be read; its text is kept as " + *aside);
        // An entry goes as soon as its own copy is kept. If a second copy then fails, the next
        // save does not keep the first one again.
        it = _damagedTexts.erase(it);
    }
    std::string error;
    if (!files.Write(key, text, &error)) {
        ReportSaveFailure(key, error);
        return false;
    }
    // Forgetting the failure after a success lets the same cause be logged again should it come
    // back later.
    _saveFailures.erase(std::string(key));
    return true;
}

// Logs a cause once per key until it changes or a save succeeds. Three saves that fail for the
// same reason give one line; a different reason on the fourth gives another.
void SaveGameManager::ReportSaveFailure(const std::string& key, const std::string& cause) {
    auto [it, fresh] = _saveFailures.try_emplace(key, cause);
    if (!fresh && it->second == cause) return;  // said already; every save still tries again
    it->second = cause;
    engine::Log::Error("Could not save " + key + ": " + cause + "; the next save tries again");
}

bool SaveGameManager::SaveGameData() {
    // The result is held in a variable rather than joined by && at once, so that the expansion
    // record is still written when this write fails.
    bool progress = Write(saveDataKey, JsonConvert::SerializeObject(saveData));
    if (isDLC()) {
        // Must run before the record is serialised below, or the stored text would carry the
        // earlier time.
        skarrowData.CalculateGameTimeSeconds();
        engine::Log::Info("DLC Game Time: " +
                          FormatTimeSpan(static_cast<int64_t>(skarrowData.gameTimeSeconds)));
    }
    bool expansion = Write(skarrowDataKey, JsonConvert::SerializeObject(skarrowData));
    return progress && expansion;
}

bool SaveGameManager::SaveDrawingData() {
    std::string text = JsonConvert::SerializeObject(drawingSaveData);
    // Only a text that is stored counts as the last one: a refresh must not take the older stored
    // text for news and replace the unsaved drawings with it.
    if (!Write(drawingSaveDataKey, text)) return false;
    _lastJson = std::move(text);
    return true;
}

// Takes over a drawing text that was changed in the store. An empty text, one equal to the last
// one loaded or stored, and a damaged one leave the drawings in memory as they are.
void SaveGameManager::RefreshDrawingData(const std::string& text) {
    if (text.empty()) return;
    try {
        if (text == _lastJson) {
            engine::Log::Info("Did Not Refresh Drawing Data. Hashes Matched");
            return;
        }
        engine::Log::Info("Refreshing Drawing Data");
        bool damaged = false;
        DrawingSaveData record =
            Parse<DrawingSaveData>(text, &damaged, FileService::instance().Describe(drawingSaveDataKey));
        if (damaged) {
            // Replacing the drawings in memory with empty sets would lose them with the next save.
            engine::Log::Error(
                "Could not refresh the drawing data: the stored text is damaged; kept the drawings in "
                "memory");
            // Noted so that the next SaveDrawingData, which replaces the stored text with the
            // drawings in memory, first keeps a copy of it. _lastJson is not changed, so the same
            // text would be parsed again on the next refresh.
            NoteDamaged(drawingSaveDataKey, text, true);
            return;
        }
        drawingSaveData = std::move(record);
        _lastJson = text;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Could not refresh the drawing data: ") + e.what());
    }
}

bool SaveGameManager::isDLC() { return InExpansion(); }

// ---- progress -------------------------------------------------------------------------------------

void SaveGameManager::CollectPuzzlePiece(PuzzlePieceID id) {
    AddOnce(saveData.collectedPuzzlePieces, id);
    SaveGameData();
}

void SaveGameManager::CollectHeartCrystal(LevelID id) {
    AddOnce(isDLC() ? skarrowData.collectedHeartCrystals : saveData.collectedHeartCrystals, id);
    SaveGameData();
}

void SaveGameManager::CollectPencil(DrawingType type) {
    // The event is sent before the list is looked at, so collecting a pencil that is already held
    // reports it again.
    if (auto* analytics = engine::Ask<ProgressAnalytics>()) analytics->PencilCollected(type);
    AddOnce(isDLC() ? skarrowData.collectedPencils : saveData.collectedPencils, type);
    SaveGameData();
}

std::vector<DrawingType> SaveGameManager::collectedPencils() const {
    return isDLC() ? skarrowData.collectedPencils : saveData.collectedPencils;
}

void SaveGameManager::CollectHueling(OlvexColor color) {
    AddOnce(saveData.collectedHuelings, color);
    SaveGameData();
}

int32_t SaveGameManager::GetPlayerMaxHealth() const {
    const auto& crystals = isDLC() ? skarrowData.collectedHeartCrystals : saveData.collectedHeartCrystals;
    // Three to start with and one for each crystal of the game being played: 7 crystals give 10.
    // Crystals of the main game do not count in the expansion.
    return 3 + static_cast<int32_t>(crystals.size());
}

bool SaveGameManager::CheckCollectionsJustCompleted() const {
    // The flag is read but not set here, so the answer stays true on later calls until
    // collectionsComplete is set elsewhere.
    return !saveData.collectionsComplete && saveData.collectedHuelings.size() >= 14 &&
           saveData.collectedPuzzlePieces.size() >= 14 && saveData.collectedHeartCrystals.size() >= 7;
}

bool SaveGameManager::CheckSkarrowCollectionsCompleted() const {
    return skarrowData.collectedPencils.size() >= 8 && skarrowData.collectedHeartCrystals.size() >= 7;
}

void SaveGameManager::BackupAndClearSkarrowData() {
    // The copy must be taken before the reset below. SaveGameData then stores the cleared record
    // over the full one, which from there on is held in _skarrowBackup.
    _skarrowBackup = skarrowData.CopyOf();
    skarrowData = SkarrowData{};
    skarrowData.isHardCore = true;
    SaveGameData();
}

// Starts the progress record afresh but carries the achievements over: they are moved out before
// the reset and put back before the save. The drawings and the expansion record are not touched.
void SaveGameManager::NewGame() {
    FileService::instance().Delete(saveDataKey);
    std::vector<GameAchievement> achievements = std::move(saveData.collectedAchievements);
    saveData = SaveData{};
    saveData.collectedAchievements = std::move(achievements);
    SaveGameData();
}

// Returns true only when the achievement is new. With save false the change stays in memory, which
// lets a caller that adds several store them with one save.
bool SaveGameManager::EarnAchievement(GameAchievement achievement, bool save) {
    if (Holds(saveData.collectedAchievements, achievement)) return false;
    engine::Log::Info("Achievement Earned: " + ToString(achievement));
    saveData.collectedAchievements.push_back(achievement);
    if (save) SaveGameData();
    return true;
}

// Awards what the progress record already proves, for a player who made that progress earlier. It
// needs a signed-in service and a last check no later than lastPass; the pass ends by storing the
// present time, so with a clock that runs past that moment it is not repeated.
void SaveGameManager::CheckForAllAchievements() {
    AchievementReports* service = engine::Ask<AchievementReports>();
    const bool loggedIn = service && service->signedIn();
    static const DateTime lastPass = *DateTime::FromFields({2015, 8, 12, 0, 0, 0, 0});
    if (!loggedIn || saveData.lastCheckedForAchievements > lastPass) {
        engine::Log::Info(std::string("Is logged in: ") + (loggedIn ? "True" : "False"));
        engine::Log::Info("Last Checked in achievement time: " +
                          saveData.lastCheckedForAchievements.ToString());
        return;
    }
    // A reference and not a copy, so the tests below see the record as it stands after the
    // achievements added on the way.
    const SaveData& d = saveData;
    if (!d.collectedHuelings.empty()) EarnAchievement(GameAchievement::FirstHueling, false);
    if (!d.collectedPuzzlePieces.empty()) EarnAchievement(GameAchievement::FirstPuzzlePiece, false);
    if (!d.collectedHeartCrystals.empty()) EarnAchievement(GameAchievement::FirstHeartContainer, false);
    if (d.levelsUnlocked > 1) EarnAchievement(GameAchievement::BeatFirstBoss, false);
    if (d.evilDefeated) EarnAchievement(GameAchievement::DefeatEvilInk, false);
    if (d.friendSaved) EarnAchievement(GameAchievement::SaveFriend, false);
    if (d.collectionsComplete) {
        EarnAchievement(GameAchievement::CollectionComplete, false);
        EarnAchievement(GameAchievement::BacktrackForItem, false);
    }
    // Looks at the list afresh on each call, so both loops stop as soon as one find has earned the
    // achievement, and do nothing if it was held before.
    auto backtracked = [this] {
        return Holds(saveData.collectedAchievements, GameAchievement::BacktrackForItem);
    };
    for (PuzzlePieceID piece : Constants::backTrackPuzzlePieces) {
        if (backtracked()) break;
        if (Holds(d.collectedPuzzlePieces, piece)) EarnAchievement(GameAchievement::BacktrackForItem, false);
    }
    for (HuelingID hueling : Constants::backTrackHuelings) {
        if (backtracked()) break;
        // The constants name single huelings while the record stores colours, hence the conversion
        // before the search.
        if (Holds(d.collectedHuelings, Constants::GetHuelingFromID(hueling))) {
            EarnAchievement(GameAchievement::BacktrackForItem, false);
        }
    }
    saveData.lastCheckedForAchievements = DateTime::UtcNow();
    // The record with the new check time is saved before the service hears of it. The full list is
    // then sent, not just the additions; service is not null here, because loggedIn was true.
    SaveGameData();
    service->EarnAchievements(saveData.collectedAchievements);
}

bool SaveGameManager::CheckForReview() {
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt(reviewCompleteKey) > 0) return false;
    int checks = PlayerPrefs::GetInt(reviewChecksMadeKey) + 1;
    // The first two checks give false. The third asks, if the reminder was shown or the screen
    // visited, and sets the count back to 0, so the next request takes three more checks. While
    // neither holds, the count goes on rising and the first check after that changes asks at once.
    bool ask = checks > 2 && (skarrowReminderShown() || skarrowVisited());
    PlayerPrefs::SetInt(reviewChecksMadeKey, ask ? 0 : checks);
    PlayerPrefs::Save();
    return ask;
}

void SaveGameManager::ReviewComplete() {
    engine::PlayerPrefs::SetInt(reviewCompleteKey, 1);
    engine::PlayerPrefs::Save();
}

bool SaveGameManager::CheckForSkarrowWarning() const { return !saveData.evilDefeated; }

bool SaveGameManager::CheckForSkarrowReminder() {
    // The first call fixes the starting point. If timesOpened is 5 then, the differences at 5 and
    // 6 are 0 and 1 and give false; at 7 the difference is 2 and the reminder is due, once,
    // because the flag set below blocks it afterwards.
    if (timesOpenedSinceSkarrow() == 0) SetTimesOpenedSinceSkarrow(saveData.timesOpened);
    if (skarrowReminderShown() || skarrowVisited()) return false;
    if (saveData.timesOpened - timesOpenedSinceSkarrow() < 2) return false;
    SetSkarrowReminderShown(true);
    return true;
}

// ---- drawing slots --------------------------------------------------------------------------------

namespace {
// The record's set for a drawing kind (const or not), or null for kinds that have none.
template <class Record>
auto SetSlot(Record& record, DrawingType type) -> decltype(&record.stickmen) {
    // The same five kinds must appear in SelectedOf: callers dereference its result once they know
    // that a kind has a set.
    switch (type) {
        case DrawingType::Stickman:
            return &record.stickmen;
        case DrawingType::Friend:
            return &record.friends;
        case DrawingType::Pickaxe:
            return &record.pickaxes;
        case DrawingType::Sword:
            return &record.swords;
        case DrawingType::Key:
            return &record.keys;
        default:
            return nullptr;
    }
}
}  // namespace

// For reading. Null means that the kind has no set at all, while a set that is absent reads as
// empty without being created, which a const method could not do.
const DrawingSet* SaveGameManager::SetOf(DrawingType type) const {
    // An absent set (after a damaged load) reads as an empty one.
    static const DrawingSet kEmpty;
    const std::optional<DrawingSet>* set = SetSlot(drawingSaveData, type);
    if (!set) return nullptr;
    return set->has_value() ? &**set : &kEmpty;
}

// For changing. Unlike SetOf it creates an absent set, so a first drawing has somewhere to go. The
// pointer leads into drawingSaveData and must not be kept past a load or refresh, which replaces
// that record.
DrawingSet* SaveGameManager::MutableSetOf(DrawingType type) {
    std::optional<DrawingSet>* set = SetSlot(drawingSaveData, type);
    if (!set) return nullptr;
    if (!set->has_value()) set->emplace();
    return &**set;
}

int16_t* SaveGameManager::SelectedOf(DrawingType type) {
    switch (type) {
        case DrawingType::Stickman:
            return &saveData.selectedStickman;
        case DrawingType::Friend:
            return &saveData.selectedFriend;
        case DrawingType::Pickaxe:
            return &saveData.selectedPickaxe;
        case DrawingType::Sword:
            return &saveData.selectedSword;
        case DrawingType::Key:
            return &saveData.selectedKey;
        default:
            return nullptr;
    }
}

void SaveGameManager::SetPlayerName(const std::string& name) { SetDisplayName(DrawingType::Stickman, name); }

void SaveGameManager::SetFriendName(const std::string& name) { SetDisplayName(DrawingType::Friend, name); }

// A name that is not blank is trimmed and taken as typed: " Zig " becomes "Zig". A blank one asks
// for the selected drawing's name, which is trimmed and put in capitals, "ZIG", or for the fixed
// name when there is none.
void SaveGameManager::SetDisplayName(DrawingType type, const std::string& name) {
    std::string& target = type == DrawingType::Stickman ? playerName : friendName;
    if (!IsBlank(name)) {
        target = engine::Trim(name);
        return;
    }
    DrawingData selected;
    if (GetSelectedData(selected, type) && selected.name && !IsBlank(*selected.name)) {
        target = engine::Trim(Text::ToUpper(*selected.name));
    } else {
        target = type == DrawingType::Stickman ? "STICKMAN" : "BOB";
    }
}

// Copies the selected drawing out and returns whether there was one. For the two figures it is
// more than a query: a selection that points at an empty slot is moved to the set's first drawing,
// and the display name changes with it. The move is not saved here.
bool SaveGameManager::GetSelectedData(DrawingData& drawing, DrawingType type) {
    const DrawingSet* set = SetOf(type);
    if (!set) {
        drawing = DrawingData{};
        drawing.lastModified = DateTime::UtcNow();
        return false;
    }
    int16_t& selected = *SelectedOf(type);
    if (const DrawingData* found = set->TryGet(selected)) {
        drawing = *found;
        return true;
    }
    const bool figure = type == DrawingType::Stickman || type == DrawingType::Friend;
    if (figure && !set->empty()) {
        const auto& [slot, first] = *set->First();
        drawing = first;
        // Must come before SetDisplayName. If this drawing's name is blank, that method calls back
        // into this one, which now finds the slot filled and returns above; with the old selection
        // the two would call each other without end.
        selected = slot;
        SetDisplayName(type, first.name.value_or(std::string()));
        return true;
    }
    drawing = DrawingData{};
    return false;
}

DrawingData SaveGameManager::GetData(DrawingType type, int16_t slot) const {
    const DrawingSet* set = SetOf(type);
    if (!set) {
        DrawingData none;
        none.lastModified = DateTime::UtcNow();
        return none;
    }
    // Unlike GetSelectedData this has no fallback to another slot and changes nothing: an empty
    // slot gives a default drawing.
    const DrawingData* found = set->TryGet(slot);
    return found ? *found : DrawingData{};
}

int16_t SaveGameManager::GetIndexOfSelected(DrawingType type) const {
    return saveData.GetIndexOfSelected(type);
}

void SaveGameManager::SaveDrawing(const DrawingData& drawing, int16_t slot) {
    // Replaces whatever the slot held. A kind without a set stores nothing, though the save below
    // still runs.
    if (DrawingSet* set = MutableSetOf(drawing.type)) set->Set(slot, drawing);
    SaveDrawingData();
}

int16_t SaveGameManager::SaveDrawingToFirstAvailable(const DrawingData& drawing, bool skipSave) {
    DrawingSet* set = MutableSetOf(drawing.type);
    if (!set) return kNoSlot;
    int16_t stored = kNoSlot;
    // The counter is an int so that it can reach the limit without wrapping an int16_t. With slots
    // 0, 1 and 3 in use the drawing goes to 2.
    for (int slot = 0; slot < kMaxSlot; ++slot) {
        if (!set->Contains(static_cast<int16_t>(slot))) {
            stored = static_cast<int16_t>(slot);
            set->Set(stored, drawing);
            break;
        }
    }
    // The returned slot says where the drawing is in memory; it is the same whether this save
    // succeeds, fails or is skipped.
    if (!skipSave) SaveDrawingData();
    return stored;
}

bool SaveGameManager::CopyDrawing(DrawingType type, int16_t from, int16_t to) {
    const DrawingSet* set = SetOf(type);
    // An occupied target is refused, which also rules out copying a slot onto itself.
    if (!set || !set->Contains(from) || set->Contains(to)) return false;
    // Copied out before the insertion, so the drawing does not depend on a pointer into the set
    // that is being changed. The caller has to save afterwards.
    DrawingData copy = *set->TryGet(from);
    MutableSetOf(type)->Set(to, std::move(copy));
    return true;
}

bool SaveGameManager::DeleteDrawing(DrawingType type, int16_t slot) {
    bool deleted = false;
    const DrawingSet* set = SetOf(type);
    // The last drawing of a kind can never be deleted.
    if (set && set->size() >= 2) {
        MutableSetOf(type)->Remove(slot);
        int16_t& selected = *SelectedOf(type);
        if (selected == slot) {
            // With slots 1, 4 and 6 and 4 selected, deleting 4 selects 6, at distance 2 against 3.
            // The size test above guarantees that another drawing is left to select.
            selected = GetClosestNonEmptySlot(type, selected, true);
            // The name shown belonged to the deleted drawing; a blank one fetches that of the new
            // selection.
            if (type == DrawingType::Stickman) SetPlayerName("");
            if (type == DrawingType::Friend) SetFriendName("");
        }
        deleted = true;
    }
    // Both records are stored, since the drawings and the selected slot lie in different ones.
    // This also happens when the deletion was refused.
    SaveDrawingData();
    SaveGameData();
    return deleted;
}

// Searches upwards from start, which should be 0 or more: a negative start would itself be
// returned as a free slot.
int16_t SaveGameManager::GetFirstEmptySlot(DrawingType type, int16_t start) const {
    const DrawingSet* set = SetOf(type);
    if (!set) return kNoSlot;
    for (int slot = start; slot < kMaxSlot; ++slot) {
        if (!set->Contains(static_cast<int16_t>(slot))) return static_cast<int16_t>(slot);
    }
    return kNoSlot;
}

int16_t SaveGameManager::GetMaxNonEmptySlot(DrawingType type) const {
    const DrawingSet* set = SetOf(type);
    if (!set) return kNoSlot;
    // An empty set gives 0, the same as a set that holds just slot 0, so a caller that needs the
    // difference must ask otherwise.
    int16_t result = 0;
    for (const auto& entry : *set) result = std::max(result, entry.first);
    return result;
}

int16_t SaveGameManager::GetMinNonEmptySlot(DrawingType type) const {
    const DrawingSet* set = SetOf(type);
    if (!set) return kMaxSlot;
    // Here an empty set gives 32767, which is never a real slot, so the caller can recognise it.
    int16_t result = kMaxSlot;
    for (const auto& entry : *set) result = std::min(result, entry.first);
    return result;
}

int16_t SaveGameManager::GetClosestNonEmptySlot(DrawingType type, int16_t slot, bool ignoreExactMatch) const {
    const DrawingSet* set = SetOf(type);
    if (!set) return kNoSlot;
    // Stays the result when no entry qualifies: for an empty set, or when the one drawing present
    // is the slot itself and exact matches are ignored. The caller then gets back a slot that may
    // be empty.
    int16_t result = slot;
    int best = kMaxSlot;
    for (const auto& entry : *set) {
        if (ignoreExactMatch && entry.first == slot) continue;
        int distance = std::abs(static_cast<int>(entry.first) - static_cast<int>(slot));
        // Strictly nearer only: ties go to the slot visited first.
        if (distance < best) {
            best = distance;
            result = entry.first;
        }
    }
    return result;
}

void SaveGameManager::CorrectSelected(DrawingType type) {
    DrawingData selected;
    // GetSelectedData has already moved a figure's selection if that was needed. For pickaxes,
    // swords and keys it reports false and leaves the selection alone, and the move is made below.
    if (GetSelectedData(selected, type)) return;
    const DrawingSet* set = SetOf(type);
    if (!set || set->empty()) return;
    *SelectedOf(type) = set->First()->first;
    if (type == DrawingType::Stickman) SetPlayerName("");
    if (type == DrawingType::Friend) SetFriendName("");
}

DrawingData SaveGameManager::LoadFromResources(const std::string& name) {
    std::string path = "Drawing Data/" + name;
    std::shared_ptr<engine::TextAsset> asset;
    // Without a world there are no resources to ask, and the result is the same warning and
    // default drawing as for an unknown name.
    if (engine::World* world = engine::World::current())
        asset = world->resources().Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Warning("No built-in drawing " + path);
        return DrawingData{};
    }
    return Parse<DrawingData>(asset->text);
}

DrawingData SaveGameManager::LoadExternalDrawing(const std::string& name, const std::string& id) {
    engine::Files& files = engine::Platform::current().files();
    // Name and id are joined without a separator: "sword" and "12" give sword12.json in the
    // DrawingData folder.
    auto file = files.FileForKey(files.dataFolder() / "DrawingData", name + id + ".json");
    if (!file) return DrawingData{};
    // A file that yields no text is parsed as "", which gives a default drawing and logs no parse
    // error.
    return Parse<DrawingData>(files.ReadText(*file).value_or(std::string()));
}

}  // namespace game
