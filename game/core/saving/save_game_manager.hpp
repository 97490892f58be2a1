#pragma once
// The owner of everything the game keeps between runs: the progress record, the expansion record and
// the drawing record. It loads them at start-up, writes them back through the file service as JSON,
// and offers the operations every subsystem changes progress with: collecting, achievements, the
// drawing slots and the display names that follow the selected drawings. It also keeps the expansion
// reminder and rate-prompt counters in the player preferences.
//
// Nothing here runs per frame. Records are replaced whole by loads and new games, so components never
// keep a record across such a replacement; they always go through instance().
//
// A stored text that exists but cannot be read gives a fresh record, as every load must go on; the
// damaged text is copied under the first free one of "<key>.damaged", "<key>.damaged-2", ... before
// the first save replaces it, so nothing the player made is lost to a read error. A text that reads,
// but with members of the wrong kind read as their defaults, is kept aside the same way. When the
// copy cannot be written, the damaged text is not replaced either. A save that does not reach the
// device says so to its caller and is logged once per cause; the next save tries again.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/drawing_data.hpp"
#include "game/records/drawing_save_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/records/save_data.hpp"
#include "game/records/skarrow_data.hpp"

namespace game {

class SaveGameManager {
public:
    // The one manager, made on first use.
    static SaveGameManager& instance();
    // Drops the manager so that the next use makes a fresh one (tests only).
    static void ResetForTests();

    static inline bool fpsEnabled = false;  // the developer menu's frame counter

    static constexpr const char* reviewCompleteKey = "needReview";
    static constexpr const char* reviewChecksMadeKey = "reviewChecksMade";
    static constexpr const char* saveDataKey = "saveData";
    static constexpr const char* skarrowDataKey = "dlc001Data";
    static constexpr const char* drawingSaveDataKey = "drawingSaveData";
    static constexpr const char* kDamagedSuffix = ".damaged";

    // Whether the expansion runs, as its running state tells (false in the main game).
    static bool isDLC();

    SaveData saveData;
    SkarrowData skarrowData;
    DrawingSaveData drawingSaveData;
    std::string friendName;
    std::string playerName;
    bool triedToLoadSaveData = false;
    bool triedToLoadDrawingData = false;
    // Expansion progress changed without a save; flushed by the expansion at its next room change.
    bool DLCneedsToSave = false;
    // Seconds elapsed of the heart-refill cooldown, carried across scene loads; far above the cooldown
    // means none is running.
    float heartFillTimeProgress = 999999.0f;

    SaveGameManager();

    // --- preference counters (stored, not flushed) --------------------------------------------
    int timesOpenedSinceSkarrow() const;
    void SetTimesOpenedSinceSkarrow(int value);
    bool skarrowVisited() const;
    void SetSkarrowVisited(bool value);
    bool skarrowReminderShown() const;
    void SetSkarrowReminderShown(bool value);

    // --- loading and saving --------------------------------------------------------------------
    // Reads "saveData", "drawingSaveData" and "dlc001Data", in that order; all three are in place when
    // it returns.
    void LoadFromPlayerPrefs();
    void SetSaveDataFromJson(const std::string& text);
    void SetDrawingDataFromJson(const std::string& text);
    void SetDLC001DataFromJson(const std::string& text);
    // The tolerant read: a fresh record for empty or damaged text ("Error parsing json: " logged when a
    // read fails, followed by `entry`, where the text came from). `damaged` is set when the text was
    // there but gave no record of its own, or had members read as their defaults (each logged). Made
    // for the five saved record types.
    template <class T>
    static T Parse(std::string_view text, bool* damaged = nullptr, std::string_view entry = {});
    // Writes the progress and the expansion records; true when both reached the device.
    bool SaveGameData();
    // Writes the drawing record; true when it reached the device.
    bool SaveDrawingData();
    // Re-reads the drawing record on return from the background. Damaged text keeps the record in memory.
    void RefreshDrawingData(const std::string& text);

    // --- progress --------------------------------------------------------------------------------
    void CollectPuzzlePiece(PuzzlePieceID id);
    void CollectHeartCrystal(LevelID id);
    void CollectPencil(DrawingType type);
    // The pencils of the current run: the expansion record's while the expansion runs, else the progress
    // record's.
    std::vector<DrawingType> collectedPencils() const;
    void CollectHueling(OlvexColor color);
    int32_t GetPlayerMaxHealth() const;
    bool CheckCollectionsJustCompleted() const;
    bool CheckSkarrowCollectionsCompleted() const;
    void BackupAndClearSkarrowData();
    void NewGame();
    bool EarnAchievement(GameAchievement achievement, bool save);
    void CheckForAllAchievements();
    bool CheckForReview();
    void ReviewComplete();
    bool CheckForSkarrowWarning() const;
    bool CheckForSkarrowReminder();

    // --- drawing slots and display names -----------------------------------------------------------
    // The five sets; an absent set (after a damaged load) reads as empty everywhere.
    const std::optional<DrawingSet>& stickmen() const { return drawingSaveData.stickmen; }
    const std::optional<DrawingSet>& friends() const { return drawingSaveData.friends; }
    const std::optional<DrawingSet>& pickaxes() const { return drawingSaveData.pickaxes; }
    const std::optional<DrawingSet>& swords() const { return drawingSaveData.swords; }
    const std::optional<DrawingSet>& keys() const { return drawingSaveData.keys; }

    void SetPlayerName(const std::string& name);
    void SetFriendName(const std::string& name);
    bool GetSelectedData(DrawingData& drawing, DrawingType type);
    DrawingData GetData(DrawingType type, int16_t slot) const;
    int16_t GetIndexOfSelected(DrawingType type) const;
    void SaveDrawing(const DrawingData& drawing, int16_t slot);
    int16_t SaveDrawingToFirstAvailable(const DrawingData& drawing, bool skipSave);
    bool CopyDrawing(DrawingType type, int16_t from, int16_t to);
    bool DeleteDrawing(DrawingType type, int16_t slot);
    int16_t GetFirstEmptySlot(DrawingType type, int16_t start) const;
    int16_t GetMaxNonEmptySlot(DrawingType type) const;
    int16_t GetMinNonEmptySlot(DrawingType type) const;
    int16_t GetClosestNonEmptySlot(DrawingType type, int16_t slot, bool ignoreExactMatch) const;
    void CorrectSelected(DrawingType type);
    // The built-in drawing text "Drawing Data/<name>"; an all-zero drawing (and a warning) when missing.
    static DrawingData LoadFromResources(const std::string& name);
    // The set of a slot kind (an absent one reads as empty); null for a kind without one.
    const DrawingSet* SetOf(DrawingType type) const;
    // The selected slot of a slot kind in the progress record; null for a kind without one.
    int16_t* SelectedOf(DrawingType type);
    // The file "<data folder>/DrawingData/<name><id>.json"; an all-zero drawing when missing or unsafe.
    static DrawingData LoadExternalDrawing(const std::string& name, const std::string& id);

private:
    bool Write(const char* key, const std::string& text);
    void ReportSaveFailure(const std::string& key, const std::string& cause);
    void NoteDamaged(const char* key, std::string_view text, bool damaged);
    // The mutable set of a slot kind, created when absent; null for a kind without one.
    DrawingSet* MutableSetOf(DrawingType type);
    void SetDisplayName(DrawingType type, const std::string& name);

    std::optional<SkarrowData> _skarrowBackup;
    std::string _lastJson;
    // Stored texts that could not be read, by key, waiting to be copied aside before their first save.
    std::vector<std::pair<std::string, std::string>> _damagedTexts;
    // The cause last logged for a key whose saves fail; cleared by its next good save.
    std::map<std::string, std::string, std::less<>> _saveFailures;
};

}  // namespace game
