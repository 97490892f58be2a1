/*
 * Reads drawing records from JSON files, checks them, and writes them back as text. A path becomes
 * a file name in PictureFile, ReadPictureFile loads the bytes, and ParsePicture checks them with
 * Checker before the game's record reader sees them. LoadPicture keeps its result in the world's
 * resources, while ReadPicture goes to the file each time and falls back to an empty record.
 * Damage to one stroke costs that stroke; damage to the record's frame costs the whole picture.
 */
#include "content/pictures/picture_files.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/content_files.hpp"
#include "engine/object/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/json/json_convert.hpp"

namespace content {

namespace {

using Json = nlohmann::json;

// 8 MiB, tested before parsing so that an oversized text is never built into a JSON tree.
constexpr size_t kMaxPictureFileBytes = size_t(8) << 20;
constexpr const char* kResourcePrefix = "Pictures/";

// Reports problems and tests the parts of a stroke. The tests return false after reporting, and
// the caller decides what to drop.
class Checker {
public:
    // Keeps a reference to the file name, so that string must outlive the checker. With null
    // problems, the log alone gets the reports.
    Checker(const std::string& file, engine::ContentProblems* problems) : _file(file), _problems(problems) {}

    void Problem(const std::string& where, const std::string& what) {
        engine::ContentProblem p{_file, where, what};
        // Logged first, because the problem is moved into the list next.
        engine::Log::Warning(p.Line());
        if (_problems) _problems->push_back(std::move(p));
    }

    // A number the record reader takes as a float: written with a point, finite, within ±limit.
    bool Float(const Json& v, const std::string& where, float lo, float hi) {
        // Whole numbers are refused too: 1 fails where 1.0 passes.
        if (!v.is_number_float()) {
            Problem(where, v.is_number() ? v.dump() + " should be written with a decimal point"
                                         : "should be a number but is " + std::string(v.type_name()));
            return false;
        }
        // The range is tested as a double, before anything is narrowed to float.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) {
            Problem(where, v.dump() + " is not a finite number from " + Number(lo) + " to " + Number(hi));
            return false;
        }
        return true;
    }

    // An absent member passes. A present one is checked under its longer place name, such as
    // "lines[3].color" and then "lines[3].color.w".
    bool Member(const Json& line, const char* key, const std::string& where, auto check) {
        auto it = line.find(key);
        if (it == line.end()) return true;
        return check(*it, where + "." + key);
    }

    bool Boolean(const Json& v, const std::string& where) {
        if (v.is_boolean()) return true;
        Problem(where, "should be true or false but is " + std::string(v.type_name()));
        return false;
    }

    // Uses &= rather than &&, so one bad member does not hide problems in the next. `points` runs
    // on across the picture's strokes.
    bool Stroke(const Json& line, const std::string& where, size_t& points) {
        if (!line.is_object()) {
            Problem(where, "should be a stroke object but is " + std::string(line.type_name()));
            return false;
        }
        bool ok = true;
        ok &= Member(line, "color", where, [&](const Json& c, const std::string& at) {
            if (!c.is_object()) {
                Problem(at, "should be a colour object but is " + std::string(c.type_name()));
                return false;
            }
            bool fine = true;
            for (const char* k : {"w", "x", "y", "z"})
                fine &= Member(c, k, at,
                               [&](const Json& v, const std::string& a) { return Float(v, a, 0.0f, 1.0f); });
            return fine;
        });
        ok &= Member(line, "thickness", where, [&](const Json& v, const std::string& at) {
            return Float(v, at, 0.0f, kMaxPictureThickness);
        });
        ok &= Member(line, "zIndex", where, [&](const Json& v, const std::string& at) {
            // Compared as a double, so a huge integer can't wrap into the allowed range.
            if (v.is_number_integer() && std::abs(v.get<double>()) <= 1e6) return true;
            Problem(at, v.dump() + " should be a whole number within a million");
            return false;
        });
        for (const char* k : {"simplified", "fill", "taper"})
            ok &=
                Member(line, k, where, [&](const Json& v, const std::string& at) { return Boolean(v, at); });
        ok &= Member(line, "points", where, [&](const Json& list, const std::string& at) {
            if (list.is_null()) return true;
            if (!list.is_array()) {
                Problem(at, "should be a list of points but is " + std::string(list.type_name()));
                return false;
            }
            // Counted before the points are looked at, so the points of a stroke that is later
            // dropped still count towards the limit.
            points += list.size();
            if (points > kMaxPicturePoints) return true;  // the whole picture is refused below
            bool fine = true;
            // Stops after the first bad point, so a long damaged list does not flood the log with
            // a warning for every entry.
            for (size_t i = 0; i < list.size() && fine; ++i) {
                const std::string pa = at + "[" + std::to_string(i) + "]";
                if (!list[i].is_object()) {
                    Problem(pa, "should be a point object but is " + std::string(list[i].type_name()));
                    fine = false;
                    continue;
                }
                for (const char* k : {"x", "y", "z"})
                    fine &= Member(list[i], k, pa, [&](const Json& v, const std::string& a) {
                        return Float(v, a, -kMaxPictureCoordinate, kMaxPictureCoordinate);
                    });
            }
            return fine;
        });
        return ok;
    }

    // Stream formatting keeps limits short in messages: 1000 rather than the 1000.000000 of
    // std::to_string.
    static std::string Number(float f) {
        std::ostringstream s;
        s << f;
        return s.str();
    }

private:
    const std::string& _file;
    engine::ContentProblems* _problems;
};

}  // namespace

std::string PictureFile(std::string_view path) {
    // The empty string stands for a refused path, and callers must test for it before opening a
    // file.
    if (!engine::Resources::IsSafeTemplatePath(path)) return {};
    return ContentFolder() + "/pictures/" + std::string(path) + ".json";
}

std::optional<game::DrawingData> ParsePicture(std::string_view text, const std::string& fileName,
                                              engine::ContentProblems* problems) {
    Checker check(fileName, problems);
    if (text.size() > kMaxPictureFileBytes) {
        check.Problem("", "larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        check.Problem("", doc.is_discarded() ? "is not JSON" : "is not a drawing record");
        return std::nullopt;
    }
    // A missing type passes, but a wrong one refuses the whole picture. Friend is the highest
    // value accepted, so a kind numbered above it would be refused until this bound is raised.
    if (auto type = doc.find("type"); type != doc.end()) {
        if (!type->is_number_integer() || type->get<double>() < 0 ||
            type->get<double>() > static_cast<double>(game::DrawingType::Friend)) {
            check.Problem("type", type->dump() + " is not a kind of drawing");
            return std::nullopt;
        }
    }
    if (auto name = doc.find("name"); name != doc.end() && !name->is_string() && !name->is_null()) {
        check.Problem("name", "should be a string but is " + std::string(name->type_name()));
        doc.erase("name");
    }
    bool dropped = false;
    if (auto lines = doc.find("lines"); lines != doc.end() && !lines->is_null()) {
        if (!lines->is_array()) {
            check.Problem("lines", "should be a list of strokes but is " + std::string(lines->type_name()));
            return std::nullopt;
        }
        // Tested before any stroke is checked, which bounds the work and the number of warnings;
        // exactly 4096 strokes still pass.
        if (lines->size() > kMaxPictureStrokes) {
            check.Problem("lines", std::to_string(lines->size()) + " strokes are more than " +
                                       std::to_string(kMaxPictureStrokes));
            return std::nullopt;
        }
        Json kept = Json::array();
        size_t points = 0;
        for (size_t i = 0; i < lines->size(); ++i) {
            if (check.Stroke((*lines)[i], "lines[" + std::to_string(i) + "]", points)) {
                // Moving a stroke leaves null in its place in doc, so doc's list is fit to be
                // written out only once `kept` has replaced it.
                kept.push_back(std::move((*lines)[i]));
            } else {
                dropped = true;
            }
        }
        // Has to come after the loop, when the total over all strokes is known.
        if (points > kMaxPicturePoints) {
            check.Problem("lines", std::to_string(points) + " points are more than " +
                                       std::to_string(kMaxPicturePoints));
            return std::nullopt;
        }
        if (dropped) *lines = std::move(kept);
    }
    // Only what passed is read, by the same reader as every saved drawing.
    const std::string checked = dropped ? doc.dump() : std::string();
    try {
        game::JsonReadNotes notes;
        game::DrawingData picture = game::JsonConvert::DeserializeDrawingData(dropped ? checked : text);
        // Notes from the reader are reported but the picture is still returned; an exception
        // refuses it.
        for (const std::string& note : notes.members()) check.Problem("", note);
        return picture;
    } catch (const std::exception& e) {
        check.Problem("", e.what());
        return std::nullopt;
    }
}

std::optional<game::DrawingData> ReadPictureFile(const std::string& file, engine::ContentProblems* problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Checker(file, problems).Problem("", "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which ParsePicture then reports as not JSON.
    text << in.rdbuf();
    return ParsePicture(text.str(), file, problems);
}

std::shared_ptr<const game::DrawingData> LoadPicture(engine::World& world, std::string_view path) {
    const std::string key = kResourcePrefix + std::string(path);
    // A hit skips the file altogether, so later edits to it don't show in this world. Callers
    // share the one record, hence the const.
    if (auto kept = world.resources().Load<game::DrawingData>(key)) return kept;
    const std::string file = PictureFile(path);
    if (file.empty()) {
        engine::Log::Warning("Picture '" + std::string(path) + "' is not a path inside the pictures folder");
        return nullptr;
    }
    std::optional<game::DrawingData> picture = ReadPictureFile(file);
    // Failures are not kept: the next call for this path reads the file and warns again.
    if (!picture) return nullptr;
    auto shared = std::make_shared<game::DrawingData>(std::move(*picture));
    world.resources().Register<game::DrawingData>(key, shared);
    return shared;
}

game::DrawingData ReadPicture(std::string_view path, game::DrawingType type) {
    const std::string file = PictureFile(path);
    std::optional<game::DrawingData> picture;
    if (!file.empty()) picture = ReadPictureFile(file);
    if (picture) return std::move(*picture);
    // `type` matters only here, as a picture that was read keeps its own. The list is made present
    // but empty, so callers get a record with lines that draws nothing.
    game::DrawingData empty;
    empty.type = type;
    empty.lines.emplace();
    return empty;
}

std::string WritePicture(const game::DrawingData& picture) {
    std::string text = game::JsonConvert::SerializeObject(picture);
    // The writer's text has no line breaks; one goes before each stroke and before the date.
    std::string out;
    out.reserve(text.size() + 64);
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Text inside quotes is copied untouched, so a bracket or comma in a name can't upset the
        // depth.
        if (inString) {
            out += c;
            // An escaped character is copied along with its backslash; otherwise the quote in \"
            // would seem to end the string.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        // Depth is 1 in the record, 2 in its stroke list and 3 or more inside a stroke, so a
        // stroke's own commas add no breaks.
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        out += c;
        // Depth 2 is inside the stroke list: break after its '[' and after each stroke's comma.
        if ((c == '[' && depth == 2 && out.ends_with("\"lines\":[")) ||
            (c == ',' && depth == 2 && i + 1 < text.size() && text[i + 1] == '{'))
            out += '\n';
        if (c == ']' && depth == 1 && i + 1 < text.size() && text[i + 1] == ',') {
            // Writes the comma that follows the closed list together with the break, then steps
            // over it so it isn't written twice.
            out += ",\n";
            ++i;
        }
    }
    return out + "\n";
}

}  // namespace content
