#pragma once
// Localization: the interface's texts by language and key. Content loads the tables (in code, or
// from a CSV text whose first row names the languages). A key the current language does not hold
// gives the key itself; the empty key gives empty text. Choosing another language calls the entry
// point "OnLocalize" of every active component that has one, then runs `onLocalize`, so labels
// follow the change. Replacing placeholders in the texts is left to the caller.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/event_list.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class World;

class Localization final : public System {
public:
    // Set once a language has been chosen; the game clears it to choose again.
    bool languageChosen = false;
    EventList onLocalize;

    explicit Localization(World& world);
    static Localization& Of(World& world);
    static Localization& Current();

    // Adds or replaces one text; the language joins the known list on its first text.
    void Set(std::string_view language, std::string_view key, std::string_view text);
    void AddLanguage(std::string_view language, const std::map<std::string, std::string>& texts);
    // Rows of "key,text in language 1,text in language 2,..."; the first row holds the language
    // names after its first cell. Quoted cells may hold commas, newlines and doubled quotes.
    // False, with an error line, when there is no header with at least one language.
    bool LoadCSV(std::string_view csv);
    void Clear();

    // The known languages, in the order they were first loaded.
    const std::vector<std::string>& knownLanguages() const { return _languages; }
    // The chosen language; before any choice, the first known one (empty when none is loaded).
    const std::string& language() const;
    // Chooses a known language; an unknown one logs a warning and changes nothing.
    bool SetLanguage(std::string_view language);

    std::string Get(std::string_view key) const;
    bool Exists(std::string_view key) const;

private:
    void Broadcast();
    using Table = std::unordered_map<std::string, std::string>;
    Table* TableOf(std::string_view language);

    World& _world;
    std::vector<std::string> _languages;
    std::vector<Table> _tables;  // parallel to _languages
    std::string _language;
    static const std::string kEmpty;
};

}  // namespace engine
