/*
 * Holds one table of texts per language and looks keys up in the current one. Names and tables are
 * two vectors matched by index, so whatever adds a name must add a table with it. Set, AddLanguage
 * and LoadCSV fill them; Get and Exists read them through language(), which gives the first loaded
 * language until one is chosen. SetLanguage broadcasts only when the language in effect really
 * changes.
 */
#include "engine/ui/localization.hpp"

#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

const std::string Localization::kEmpty;

Localization::Localization(World& world) : _world(world) {}

Localization& Localization::Of(World& world) { return world.system<Localization>(); }
Localization& Localization::Current() { return Of(engine::world()); }

// The pointer leads into _tables, so it holds only until another language is added.
Localization::Table* Localization::TableOf(std::string_view language) {
    for (size_t i = 0; i < _languages.size(); ++i) {
        if (_languages[i] == language) return &_tables[i];
    }
    return nullptr;
}

void Localization::Set(std::string_view language, std::string_view key, std::string_view text) {
    if (language.empty()) {
        Log::Warning("Localization: a text without a language was ignored");
        return;
    }
    Table* t = TableOf(language);
    if (!t) {
        _languages.emplace_back(language);
        _tables.emplace_back();
        t = &_tables.back();
    }
    (*t)[std::string(key)] = std::string(text);
}

void Localization::AddLanguage(std::string_view language, const std::map<std::string, std::string>& texts) {
    // Done here as well as in Set, so that a language with an empty map still becomes known.
    if (!TableOf(language) && !language.empty()) {
        _languages.emplace_back(language);
        _tables.emplace_back();
    }
    for (auto& [k, v] : texts) Set(language, k, v);
}

namespace {
// Splits CSV text into rows of cells.
std::vector<std::vector<std::string>> ParseCSV(std::string_view s) {
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false, any = false;
    auto endCell = [&] {
        rows.back().push_back(std::move(cell));
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        cell.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        any = true;
        if (quoted) {
            if (c == '"') {
                // Inside quotes, two quotes stand for one: "say ""hi""" gives say "hi".
                if (i + 1 < s.size() && s[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // A carriage return followed by a newline counts as one line break.
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            endCell();
            rows.emplace_back();
            any = false;
        } else {
            cell += c;
        }
    }
    // Stores the last cell of a text that does not end in a line break. After a final break, any
    // is false and the row just opened is empty, so it is dropped below.
    if (any) endCell();
    if (rows.back().empty()) rows.pop_back();
    return rows;
}
}  // namespace

bool Localization::LoadCSV(std::string_view csv) {
    auto rows = ParseCSV(csv);
    if (rows.empty() || rows[0].size() < 2) {
        Log::Error("Localization: the table has no header naming its languages");
        return false;
    }
    const auto& header = rows[0];
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // A blank line parses as one empty cell and is skipped here.
        if (row.empty() || row[0].empty()) continue;
        // Short rows leave the remaining languages without that key, and surplus cells are
        // ignored. With the header "key,en,fr", the row "ok,OK" sets only en.
        for (size_t c = 1; c < header.size() && c < row.size(); ++c) {
            if (!header[c].empty()) Set(header[c], row[0], row[c]);
        }
    }
    // A column that no row reached, as in a table with only a header, still becomes a known
    // language.
    for (size_t c = 1; c < header.size(); ++c) {
        if (!header[c].empty() && !TableOf(header[c])) {
            _languages.push_back(header[c]);
            _tables.emplace_back();
        }
    }
    return true;
}

// Leaves the onLocalize handlers in place and does not run them.
void Localization::Clear() {
    _languages.clear();
    _tables.clear();
    _language.clear();
    languageChosen = false;
}

const std::string& Localization::language() const {
    if (!_language.empty()) return _language;
    return _languages.empty() ? kEmpty : _languages.front();
}

bool Localization::SetLanguage(std::string_view name) {
    if (!TableOf(name)) {
        Log::Warning("Localization: unknown language \"" + std::string(name) + "\"");
        return false;
    }
    // Copied, because language() may refer to _language, which is overwritten next. If en was in
    // effect only as the first language, choosing en sets languageChosen but broadcasts nothing.
    std::string before = language();
    _language = std::string(name);
    languageChosen = true;
    if (before != _language) Broadcast();
    return true;
}

std::string Localization::Get(std::string_view key) const {
    if (key.empty()) return {};
    const std::string& lang = language();
    for (size_t i = 0; i < _languages.size(); ++i) {
        if (_languages[i] != lang) continue;
        auto it = _tables[i].find(std::string(key));
        // A stored empty text is returned as it is; only a missing key gives the key.
        if (it != _tables[i].end()) return it->second;
        break;
    }
    return std::string(key);
}

bool Localization::Exists(std::string_view key) const {
    const std::string& lang = language();
    for (size_t i = 0; i < _languages.size(); ++i) {
        if (_languages[i] == lang) return _tables[i].count(std::string(key)) > 0;
    }
    return false;
}

void Localization::Broadcast() {
    // Components found now; one that a handler destroys is skipped by its liveness.
    std::vector<Ref<Component>> targets;
    for (Component* c : _world.FindObjectsOfType<Component>()) {
        if (c->HasEntryPoint("OnLocalize")) targets.emplace_back(c);
    }
    for (auto& ref : targets) {
        // Checked at the component's turn, since an earlier handler may have disabled it.
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->Call("OnLocalize");
    }
    onLocalize.Invoke();
}

}  // namespace engine
