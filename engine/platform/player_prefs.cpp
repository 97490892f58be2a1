/*
 * Forwards each static call to the preference store of the current platform, which is looked up
 * anew every time, so no reference is kept here. Setters and deletions change that store in
 * memory, and Save() is what puts them on disk.
 */
#include "engine/platform/player_prefs.hpp"

#include "engine/platform/platform.hpp"
#include "engine/platform/preference_store.hpp"

namespace engine {
namespace {
PreferenceStore& Store() { return Platform::current().preferences(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// Passes no error string, so a store that refuses to save logs the reason and the caller sees just
// false.
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
