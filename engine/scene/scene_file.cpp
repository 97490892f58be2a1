/*
 * Reads scenes and templates from JSON into live objects, and writes live objects back as JSON.
 * Text is parsed into a document that building walks without changing it: objects and components
 * are made on the way, while references and event calls go on a list that is resolved once the
 * tree is whole. During a build, a value that cannot be used is reported with its place in the
 * file and the rest is still read. Writing goes the other way and leaves out what equals a
 * default, or for an instance what equals its template. Both directions must agree on paths,
 * component indexes and the defaults left out.
 */
#include "engine/scene/scene_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/math/quaternion.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
// Beyond these a file is refused as damaged: nothing the content needs comes near them, and a bundle
// from outside must not make the reader recurse or allocate without end.
constexpr int kMaxObjectDepth = 64;
// Counts the template files being built at one time, not the depth of objects: CanInclude compares
// it with the length of the shared list of templates being built.
constexpr size_t kMaxTemplateNesting = 16;
// 64 shifted left by 20 is 67,108,864 bytes. Parse compares the text with it before any of it is
// parsed.
constexpr size_t kMaxFileBytes = size_t(64) << 20;
constexpr int kMaxLayer = 31;
// The transform is named here and not through the registry, so reader and writer treat this one
// name apart from other components.
constexpr const char* kTransform = "Transform";

// Places are made for every object, component and field read, so each is one allocation.
std::string Join(const std::string& where, std::string_view part) {
    // At the top of a file there is no place yet, so the part stands alone, without a leading dot.
    if (where.empty()) return std::string(part);
    std::string out;
    out.reserve(where.size() + 1 + part.size());
    out += where;
    // An index follows its list directly and a member name gets a dot: "roots[0]" and "components"
    // give "roots[0].components", and adding "[1]" gives "roots[0].components[1]".
    if (part.front() != '[') out += '.';
    out += part;
    return out;
}
std::string Index(size_t i) {
    // A 64-bit number has at most 20 digits, so with both brackets 22 characters are used. The end
    // passed to to_chars stops one short of the buffer to keep room for the closing bracket.
    char buf[24];
    buf[0] = '[';
    auto r = std::to_chars(buf + 1, buf + sizeof buf - 1, i);
    *r.ptr++ = ']';
    return std::string(buf, r.ptr);
}

// The shortest text that reads back as the same float, as a double: files say 0.1, not
// 0.10000000149011612, and read back exactly.
double Tidy(float f) {
    // to_chars writes no terminator, and strtod needs one, hence the zero put at the end of the
    // digits. The shortest form of a float fits well inside 32 characters.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// For messages: gives the shortest text of a limit, so 0.1f is shown as 0.1 and not with padding
// zeros.
std::string Number(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
}

// The number test comes first because get on a string or list would throw. The caller may use the
// result only when this returns true.
bool AsFinite(const Json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out);
}

// A path segment "Name" or "Name[2]" (the third sibling of that name).
std::pair<std::string_view, int> SplitSegment(std::string_view segment) {
    // The shortest indexed segment is four characters, such as "A[2]". There the bracket is at 1,
    // and 1 + 2 < 4 leaves one digit between the brackets. "Ab[]" fails that test (2 + 2 is not
    // below 4), and "[12]" fails because nothing stands before the bracket; both are then taken as
    // plain names.
    if (segment.size() > 3 && segment.back() == ']') {
        size_t open = segment.rfind('[');
        if (open != std::string_view::npos && open > 0 && open + 2 < segment.size()) {
            int index = 0;
            auto digits = segment.substr(open + 1, segment.size() - open - 2);
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole text between the brackets must be a number. "Door[2b]" stops early, so it
            // is looked up as a name that happens to contain brackets, with index 0.
            if (ec == std::errc() && p == digits.data() + digits.size())
                return {segment.substr(0, open), index};
        }
    }
    return {segment, 0};
}

// Walks either a list of transforms (an object's children) or a list of objects, told apart at
// compile time, so both kinds of sibling follow the same counting rule.
template <class List>
SceneObject* NthNamed(const List& list, std::string_view name, int index) {
    for (auto* item : list) {
        SceneObject* o = nullptr;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(item)>, Transform*>) {
            o = &item->sceneObject();
        } else {
            o = item;
        }
        // The index is counted down only when the name matches, because && skips its right side
        // otherwise. Among "Lamp", "Door", "Lamp", index 1 passes the first lamp and returns the
        // third item.
        if (o->name == name && index-- == 0) return o;
    }
    return nullptr;
}

// The segment that names `o` among `siblings`.
template <class List>
std::string SegmentOf(const SceneObject& o, const List& siblings) {
    // The inverse of SplitSegment and NthNamed: it counts the siblings of the same name that come
    // before the object. The third "Lamp" gets "Lamp[2]", the first just "Lamp". The two sides
    // must count alike or references would come back to the wrong sibling.
    int before = 0;
    for (auto* item : siblings) {
        const SceneObject* s = nullptr;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(item)>, Transform*>) {
            s = &item->sceneObject();
        } else {
            s = item;
        }
        if (s == &o) break;
        if (s->name == o.name) ++before;
    }
    return before == 0 ? o.name : o.name + "[" + std::to_string(before) + "]";
}

// A tree references resolve in: a scene's roots, or one root (a template's, or an instance's).
struct Scope {
    // For a scene these are its roots and a path begins with a root's name. With single set there
    // is one root, which paths do not name: they begin at its children.
    std::vector<SceneObject*> roots;
    bool single = false;
    // The tree around this one, used by paths with a leading slash. It is a plain pointer, so the
    // outer scope must outlive this one.
    Scope* outer = nullptr;
    // The roots by name, made on the first look-up: a level of thousands of roots would otherwise
    // search them all for every reference.
    mutable std::unordered_map<std::string_view, std::vector<SceneObject*>> byName;
    // Set by the first look-up and not cleared, so roots added afterwards would not be found. A
    // scene's roots are therefore collected in full before its references are resolved.
    mutable bool indexed = false;

    SceneObject* Root(std::string_view name, int index) const {
        if (!indexed) {
            // The keys are views of the objects' own name strings, so no root may be renamed or
            // destroyed between the first look-up and the last. Roots of one name stay in file
            // order, which lets the index pick among them.
            for (SceneObject* r : roots) byName[r->name].push_back(r);
            indexed = true;
        }
        auto it = byName.find(name);
        if (it == byName.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
            return nullptr;
        return it->second[static_cast<size_t>(index)];
    }
};

// Follows the outer links to the outermost tree, however many scopes lie between.
const Scope& Top(const Scope& s) { return s.outer ? Top(*s.outer) : s; }

// Turns a path into an object. In a scene, "Lamp/Bulb[1]" takes the first root named Lamp and then
// its second child named Bulb. In a single-root scope the same child of a root Lamp is "Bulb[1]",
// and the root itself is ".".
SceneObject* ResolveObject(const Scope& scope, std::string_view path) {
    // The slash is cut off before the path is read again from the outermost tree. A lone "/" thus
    // becomes an empty path, which names nothing.
    if (!path.empty() && path.front() == '/') return ResolveObject(Top(scope), path.substr(1));
    if (path.empty()) return nullptr;
    SceneObject* at = nullptr;
    if (scope.single) {
        if (scope.roots.empty()) return nullptr;
        at = scope.roots.front();
        if (path == ".") return at;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto [name, index] = SplitSegment(path.substr(start, end - start));
        // Only the first step of a scene path goes through the root look-up. In a single-root
        // scope the walk already stands on the root, so the first step looks among its children.
        at = at ? NthNamed(at->transform().children(), name, index) : scope.Root(name, index);
        if (!at) return nullptr;
        start = end + 1;
    }
    return at;
}

// Counts live components registered under the given name, skipping others, so index 1 is the
// second of that type wherever it stands in the object's list. The writer works out its indexes by
// the same rule.
Component* FindComponent(const ComponentRegistry& registry, SceneObject& o, std::string_view type,
                         int index) {
    // An object has one transform, so an index above 0 can match nothing.
    if (type == kTransform) return index == 0 ? &o.transform() : nullptr;
    for (auto& c : o.components()) {
        if (!c->alive()) continue;
        if (registry.NameOf(*c) == type && index-- == 0) return c.get();
    }
    return nullptr;
}

// A reference waiting for its tree to be whole.
struct Fixup {
    // Held as a Ref and tested before use: a component may be gone by the time the list is
    // resolved, and then its entry is passed over.
    Ref<Component> owner;
    const Scope* scope = nullptr;  // the tree its path is read in
    std::string where;
    // A copy, since an event call is reshaped first and the reshaped value lives nowhere else.
    Json value;                           // what the file says
    std::function<bool(Object*)> assign;  // a field
    // Points straight at the list in the component, which therefore must stay at its address until
    // the references are resolved. When this is set, assign is empty.
    EventList* events = nullptr;          // or one call of an event list
};

// ---- reading ------------------------------------------------------------------------------------

class Reader;

// Lets a component's field code read JSON without knowing it is JSON. It is a cursor: one current
// value with its place, moved into list elements and record members and back by calls that must
// come in pairs. Plain values are read through the Reader, which also takes the problems.
class JsonFieldIn final : public FieldIn {
public:
    JsonFieldIn(Reader& r, Component& owner, const Json& value, std::string where)
        : _r(r), _owner(owner), _value(&value), _where(std::move(where)) {}

    bool Float(float& out, float min, float max) override;
    bool Int(int& out, int min, int max) override;
    bool Bool(bool& out) override;
    bool String(std::string& out) override;
    bool Enum(int& out, std::span<const FieldEnumName> names) override;
    // Reads through a pointer to x, so the vector's numbers must lie next to each other in memory
    // in the order x, y, z, w. The same holds for the larger vectors below.
    bool Vec2(Vector2& out) override { return Numbers(&out.x, 2, 2, "2 numbers"); }
    bool Vec3(Vector3& out) override { return Numbers(&out.x, 3, 3, "3 numbers"); }
    bool Vec4(Vector4& out) override { return Numbers(&out.x, 4, 4, "4 numbers"); }
    bool Rotation(Quaternion& out) override;
    bool Colour(Color& out) override;
    bool Reference(std::function<bool(Object*)> assign, const char* wanted) override;
    bool Asset(std::shared_ptr<void>& out, std::type_index type, const char* wanted) override;
    bool Events(EventList& out) override;
    int BeginList() override;
    void Element(int index) override;
    void EndElement() override;
    bool BeginRecord(std::span<const std::string_view> members) override;
    bool Member(std::string_view name) override;
    void EndMember() override;

private:
    bool Numbers(float* out, size_t minCount, size_t maxCount, const char* what);
    void Problem(std::string message);

    Reader& _r;
    Component& _owner;
    const Json* _value;
    std::string _where;
    // The values and places the cursor came from, innermost last. Leaving an element or member
    // restores the last pair.
    std::vector<std::pair<const Json*, std::string>> _stack;
};

// Builds objects from parsed JSON in two steps: ReadObject and what it calls make the tree and put
// references on the fixup list, then Resolve fills them in. Scope and fixups must be set before
// reading starts, as fields that hold references use both.
class Reader {
public:
    Reader(World& world, const std::string& file, ContentProblems* problems)
        : world(world), registry(world.components()), file(file), _problems(problems) {}

    World& world;
    ComponentRegistry& registry;
    const std::string& file;
    // The tree in which references read at this moment will be looked up. It changes while the
    // overrides of an instance are read, and a fixup remembers the one it was made under.
    Scope* scope = nullptr;
    std::vector<Fixup>* fixups = nullptr;

    void Problem(const std::string& where, std::string message) {
        ContentProblem p{file, where, std::move(message)};
        // Logged before the problem is moved into the caller's list, which is optional; after the
        // move its text would be gone.
        Log::Warning(p.Line());
        if (_problems) _problems->push_back(std::move(p));
    }

    // Members of `o` not in `known` are problems: a misspelt key must not pass unnoticed.
    void CheckMembers(const Json& o, const std::string& where,
                      std::initializer_list<std::string_view> known) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool ok = false;
            // Keeps the earlier result with ||, so one match among the known names is enough.
            for (auto k : known) ok = ok || it.key() == k;
            if (!ok) Problem(Join(where, it.key()), "unknown member '" + it.key() + "'");
        }
    }

    // An object (or a template's instance) under `parent`, or as a root of `scene`.
    SceneObject* ReadObject(const Json& j, const std::string& where, Transform* parent, Scene& scene,
                            int depth) {
        if (!j.is_object()) {
            Problem(where, "an object must be a JSON object");
            return nullptr;
        }
        // Roots start at depth 0, so depth 64 is still read and depth 65 is left out together with
        // everything below it.
        if (depth > kMaxObjectDepth) {
            Problem(where,
                    "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels; left out");
            return nullptr;
        }
        // The "template" member decides between an instance and a plain object. It is asked before
        // the members are checked, because the two allow different ones: an instance has
        // "overrides" but neither "components" nor "children".
        if (j.contains("template")) return ReadInstance(j, where, parent, scene);
        CheckMembers(
            j, where,
            {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        // Stays when the file gives no name or gives one that is not a string, since ReadString
        // leaves its output alone on failure.
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) ReadString(*it, Join(where, "name"), name);
        SceneObject& o = world.CreateObject(std::move(name), &scene);
        // Parented before its contents are read, so components and children are added to an object
        // that already has its place in the tree.
        if (parent) o.transform().SetParent(parent, false);
        FillObject(o, j, where, scene, depth);
        return &o;
    }

    // Everything of an object but its name; used for template roots too.
    void FillObject(SceneObject& o, const Json& j, const std::string& where, Scene& scene, int depth) {
        // Goes through header, components, children and active state in that order. The switch to
        // inactive thus comes after the whole subtree has been made, and a child is read the same
        // way in its turn.
        ReadHeader(o, j, where);
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                Problem(Join(where, "components"), "must be a list");
            } else {
                const std::string list = Join(where, "components");
                // One bad entry is reported under its own index and the loop goes on, so the other
                // components of the object are still made.
                for (size_t i = 0; i < it->size(); ++i) ReadComponent(o, (*it)[i], Join(list, Index(i)));
            }
        }
        ReadChildren(o, j, where, scene, depth);
        if (auto it = j.find("active"); it != j.end()) {
            bool active = true;
            if (ReadBool(*it, Join(where, "active"), active)) o.SetActive(active);
        }
    }

    void ReadChildren(SceneObject& o, const Json& j, const std::string& where, Scene& scene, int depth) {
        auto it = j.find("children");
        if (it == j.end()) return;
        if (!it->is_array()) {
            Problem(Join(where, "children"), "must be a list");
            return;
        }
        const std::string list = Join(where, "children");
        for (size_t i = 0; i < it->size(); ++i)
            ReadObject((*it)[i], Join(list, Index(i)), &o.transform(), scene, depth + 1);
    }

    void ReadHeader(SceneObject& o, const Json& j, const std::string& where) {
        // The tag is written straight into the object; a value of the wrong type leaves the
        // present tag.
        if (auto it = j.find("tag"); it != j.end()) ReadString(*it, Join(where, "tag"), o.tag);
        if (auto it = j.find("layer"); it != j.end()) {
            double d = 0;
            // The integer test is on how the number is written, so 3.0 is refused here although it
            // is whole. The range is tested before the cast to int.
            if (!it->is_number_integer() || !AsFinite(*it, d) || d < 0 || d > kMaxLayer) {
                Problem(Join(where, "layer"),
                        "must be a whole number from 0 to " + std::to_string(kMaxLayer));
            } else {
                o.layer = static_cast<int>(d);
            }
        }
        Transform& t = o.transform();
        if (auto it = j.find("position"); it != j.end()) {
            // Starts from the present value, and the setter runs only after a good read. On an
            // instance a missing or bad position therefore keeps the one its template gave.
            Vector3 p = t.localPosition();
            if (ReadVector(*it, Join(where, "position"), &p.x, 3)) t.SetLocalPosition(p);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            Quaternion q = t.localRotation();
            if (ReadRotation(*it, Join(where, "rotation"), q)) {
                // A unit quaternion as written is kept to the bit, so a file reads back to itself;
                // anything else is normalised.
                const float length = glm::dot(q, q);
                // The dot product is the squared length. [0, 0, 0, 1] gives 1 and is stored as it
                // stands; [0, 0, 0, 2] gives 4 and goes through the other setter. The size test
                // sends angles there as well, since they are computed and have no written form to
                // keep.
                if (it->size() == 4 && std::abs(length - 1.0f) < 1e-5f) {
                    t.SetLocalPose(nullptr, &q, nullptr);
                } else {
                    t.SetLocalRotation(q);
                }
            }
        }
        if (auto it = j.find("scale"); it != j.end()) {
            Vector3 s = t.localScale();
            if (ReadVector(*it, Join(where, "scale"), &s.x, 3)) t.SetLocalScale(s);
        }
    }

    void ReadComponent(SceneObject& o, const Json& j, const std::string& where) {
        if (!j.is_object()) {
            Problem(where, "a component must be a JSON object");
            return;
        }
        auto typeIt = j.find("type");
        // Without a type there is no telling which fields to expect, so the whole entry is dropped
        // before anything is added to the object.
        if (typeIt == j.end() || !typeIt->is_string()) {
            Problem(where, "a component needs its \"type\"; left out");
            return;
        }
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        // Refused with a message of its own, because placement comes from the object's header
        // members and a second way to set it could contradict them.
        if (typeName == kTransform) {
            Problem(where, "the transform is the object's own position, rotation and scale; left out");
            return;
        }
        const detail::ComponentType* type = registry.Find(typeName);
        if (!type) {
            Problem(where, "unknown component '" + typeName + "'; left out");
            return;
        }
        // The component is added first and its fields are then set in the order the file has them,
        // which the ordered JSON type keeps.
        Component* c = o.AddOfType(*type);
        if (!c) {
            Problem(where, "component '" + typeName + "' cannot be made from a file; left out");
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            // Handled apart because "type" and "enabled" belong to the file format, not to the
            // registered fields of the class.
            if (it.key() == "enabled") {
                bool enabled = true;
                if (ReadBool(*it, Join(where, "enabled"), enabled)) c->SetEnabled(enabled);
                continue;
            }
            ReadField(*c, *type, typeName, it.key(), *it, Join(where, it.key()));
        }
    }

    void ReadField(Component& c, const detail::ComponentType& type, const std::string& typeName,
                   const std::string& field, const Json& value, const std::string& where) {
        // Looks the name up among the registered fields of the type and hands that field's reader
        // a cursor placed on the value. The same path serves a component's own members and an
        // instance's overrides.
        for (const FieldInfo& f : type.fields) {
            if (f.name != field) continue;
            JsonFieldIn in(*this, c, value, where);
            f.read(c, in);
            return;
        }
        Problem(where, "unknown field '" + field + "' of " + typeName + "; left out");
    }

    SceneObject* ReadInstance(const Json& j, const std::string& where, Transform* parent, Scene& scene) {
        CheckMembers(
            j, where,
            {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides"});
        std::string path;
        // The callers have made sure that the member exists, which matters because indexing
        // constant JSON with a missing key is not allowed.
        if (!ReadString(j["template"], Join(where, "template"), path)) return nullptr;
        // Asked before instantiating, so a template that includes itself is reported at the place
        // in the file that asks for it.
        if (!CanInclude(path, Join(where, "template"))) return nullptr;
        SceneObject* root = parent ? world.Instantiate(path, parent) : world.Instantiate(path, scene);
        if (!root) {
            Problem(Join(where, "template"), "no template at '" + path + "'; left out");
            return nullptr;
        }
        ApplyInstance(*root, j, where);
        return root;
    }

    // The instance's own name, placement and overrides, over what its template built.
    void ApplyInstance(SceneObject& root, const Json& j, const std::string& where) {
        if (auto it = j.find("name"); it != j.end()) ReadString(*it, Join(where, "name"), root.name);
        // Runs after the template has built the object, so just the members present in the
        // instance replace what the template set.
        ReadHeader(root, j, where);
        if (auto it = j.find("overrides"); it != j.end()) {
            // Kept to the end of the read: the overrides' references are resolved with the rest.
            _instanceScopes.push_back(Scope{{&root}, true, scope});
            // The deque matters: adding to its end does not move the scopes already in it, and
            // fixups hold pointers to them until Resolve. The former scope is put back below so
            // that the next sibling's references are read in the right tree.
            Scope* saved = scope;
            scope = &_instanceScopes.back();
            if (!it->is_array()) {
                Problem(Join(where, "overrides"), "must be a list");
            } else {
                for (size_t i = 0; i < it->size(); ++i)
                    ReadOverride(root, (*it)[i], Join(Join(where, "overrides"), Index(i)));
            }
            scope = saved;
        }
        // Last, after the overrides, as for a plain object.
        if (auto it = j.find("active"); it != j.end()) {
            bool active = true;
            if (ReadBool(*it, Join(where, "active"), active)) root.SetActive(active);
        }
    }

    void ReadOverride(SceneObject& root, const Json& j, const std::string& where) {
        if (!j.is_object()) {
            Problem(where, "an override must be a JSON object");
            return;
        }
        CheckMembers(j, where, {"object", "type", "index", "fields"});
        // An override without "object" speaks of the instance's root.
        std::string path = ".";
        if (auto it = j.find("object"); it != j.end()) ReadString(*it, Join(where, "object"), path);
        // Resolved at once, since the template's objects already exist. This scope has no outer
        // one, so even a path with a leading slash stays within the instance.
        SceneObject* target = ResolveObject(Scope{{&root}, true, nullptr}, path);
        if (!target) {
            Problem(Join(where, "object"), "'" + path + "' names nothing in the instance; left out");
            return;
        }
        std::string typeName;
        // ReadString reports a wrong type itself, so only the missing member is reported here and
        // one mistake gives one message.
        if (auto it = j.find("type"); it == j.end() || !ReadString(*it, Join(where, "type"), typeName)) {
            if (it == j.end()) Problem(where, "an override needs the \"type\" of the component it changes");
            return;
        }
        int index = 0;
        if (auto it = j.find("index"); it != j.end()) {
            // Tested as a long long before the cast, so a large number cannot turn into a small
            // index on its way to int.
            if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000) {
                Problem(Join(where, "index"), "must be a whole number from 0 to 1000");
                return;
            }
            index = static_cast<int>(it->get<long long>());
        }
        Component* c = FindComponent(registry, *target, typeName, index);
        // FindComponent does return a transform when asked for one, so it must be turned away
        // here. The message is the same as for a component that is not there.
        if (!c || typeName == kTransform) {
            Problem(Join(where, "type"),
                    "'" + path + "' has no component '" + typeName + "' to change; left out");
            return;
        }
        auto fields = j.find("fields");
        if (fields == j.end()) return;
        if (!fields->is_object()) {
            Problem(Join(where, "fields"), "must be a JSON object of field values");
            return;
        }
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            if (it.key() == "enabled") {
                bool enabled = true;
                if (ReadBool(*it, Join(Join(where, "fields"), "enabled"), enabled)) c->SetEnabled(enabled);
                continue;
            }
            // Applies the field over the template's value. References inside it are noted under
            // the instance's scope, so they can name objects of the instance directly or use a
            // slash for the surrounding tree.
            ReadField(*c, *c->componentType(), typeName, it.key(), *it,
                      Join(Join(where, "fields"), it.key()));
        }
    }

    // Whether a template may be built from here: not one already being built (it would include
    // itself), and not nested beyond the limit.
    bool CanInclude(const std::string& path, const std::string& where) {
        // The list belongs to the world's resources and is shared by readers nested in one
        // another, which is what lets a loop through several files be seen: A includes B, B
        // includes A, and A is still on the list.
        auto& building = world.resources().templatesBeingBuilt();
        if (std::find(building.begin(), building.end(), path) != building.end()) {
            Problem(where, "template '" + path + "' includes itself; left out");
            return false;
        }
        // With 16 templates being built, a seventeenth is refused.
        if (building.size() >= kMaxTemplateNesting) {
            Problem(where,
                    "templates nest deeper than " + std::to_string(kMaxTemplateNesting) + "; left out");
            return false;
        }
        return true;
    }

    // Runs once the tree is whole, so a reference may name an object that comes later in the file.
    // Entries are taken in the order they were read, which keeps the calls of an event list in
    // file order.
    void Resolve(std::vector<Fixup>& list) {
        for (Fixup& f : list) {
            if (!f.owner) continue;
            if (f.events) {
                ResolveCall(f);
                continue;
            }
            Object* target = ResolveTarget(*f.scope, f.value, f.where);
            if (!target) continue;
            // The target exists but the field decides whether it fits: assign answers false when
            // the object is not of the kind it holds.
            if (!f.assign(target))
                Problem(f.where,
                        "refers to " + Describe(f.value) + ", which is not of the kind wanted; left out");
        }
    }

    std::string Describe(const Json& v) {
        return v.is_string() ? "'" + v.get<std::string>() + "'" : v.dump();
    }

    // A reference's target: "Path" or {"object": "Path", "component": "Type", "index": 1}.
    Object* ResolveTarget(const Scope& in, const Json& v, const std::string& where) {
        std::string path;
        const Json* comp = nullptr;
        int index = 0;
        // Needs a value that has passed CheckRefShape. That is why "object" is used without a
        // test, and why the component and index are converted without one.
        if (v.is_string()) {
            path = v.get<std::string>();
        } else {
            auto o = v.find("object");
            path = o->get<std::string>();
            if (auto c = v.find("component"); c != v.end()) comp = &*c;
            if (auto i = v.find("index"); i != v.end()) index = static_cast<int>(i->get<long long>());
        }
        SceneObject* o = ResolveObject(in, path);
        if (!o) {
            Problem(where, "refers to '" + path + "', which names nothing; left empty");
            return nullptr;
        }
        // Without a component the scene object itself is the target.
        if (!comp) return o;
        const std::string& typeName = comp->get_ref<const std::string&>();
        Component* c = FindComponent(registry, *o, typeName, index);
        if (!c) Problem(where, "'" + path + "' has no component '" + typeName + "'; left empty");
        return c;
    }

    // Checks that the method exists before adding the call, so a misspelt name is reported at load
    // time and not when the event fires.
    void ResolveCall(Fixup& f) {
        const Json& call = f.value;
        Object* target = ResolveTarget(*f.scope, call, f.where);
        if (!target) return;
        const std::string& method = call["method"].get_ref<const std::string&>();
        bool has = false;
        if (auto* c = dynamic_cast<Component*>(target)) {
            has = c->HasEntryPoint(method);
        } else if (auto* o = dynamic_cast<SceneObject*>(target)) {
            // For a scene object it is enough that one of its components has the entry point.
            for (auto& c : o->components()) has = has || c->HasEntryPoint(method);
        }
        if (!has) {
            Problem(Join(f.where, "method"), "no entry point '" + method + "' on " +
                                                 Describe(call.contains("object") ? call["object"] : call) +
                                                 "; call left out");
            return;
        }
        EventList::Call out{Ref<Object>(target), method, {}};
        if (auto a = call.find("arg"); a != call.end()) {
            // The JSON type picks the type of the argument: "3" is text, 3 an int, 3.0 a float,
            // and an object a reference. Events has already limited the kinds and ranges that get
            // this far.
            if (a->is_string()) {
                out.arg = a->get<std::string>();
            } else if (a->is_number_integer()) {
                out.arg = static_cast<int>(a->get<long long>());
            } else if (a->is_number_float()) {
                out.arg = static_cast<float>(a->get<double>());
            } else if (a->is_object()) {
                Object* argTarget = ResolveTarget(*f.scope, *a, Join(f.where, "arg"));
                // An argument that names nothing drops the whole call, because calling without it
                // would mean something else. ResolveTarget has reported the reason.
                if (!argTarget) return;
                out.arg = Ref<Object>(argTarget);
            }
        }
        f.events->calls.push_back(std::move(out));
    }

private:
    ContentProblems* _problems;
    // Must be a container that does not move its elements, because fixups point to these scopes.
    std::deque<Scope> _instanceScopes;

public:
    // ---- plain values, with their problems ------------------------------------------------------
    bool ReadString(const Json& v, const std::string& where, std::string& out) {
        if (!v.is_string()) {
            Problem(where, "must be a string");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    bool ReadBool(const Json& v, const std::string& where, bool& out) {
        if (!v.is_boolean()) {
            Problem(where, "must be true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    bool ReadVector(const Json& v, const std::string& where, float* out, size_t n) {
        if (!v.is_array() || v.size() != n) {
            Problem(where, "must be a list of " + std::to_string(n) + " numbers");
            return false;
        }
        // Numbers go into a scratch array and are copied out only when all have been read, so a
        // bad third number does not leave the first two changed. It has four places, so n must not
        // exceed 4.
        float tmp[4];
        for (size_t i = 0; i < n; ++i) {
            double d = 0;
            // The limit lies just under the largest float, about 3.4028e38. A value such as 1e39
            // is finite as a double but would not fit the cast below.
            if (!AsFinite(v[i], d) || std::abs(d) > 3.4e38) {
                Problem(Join(where, Index(i)), "must be a finite number");
                return false;
            }
            tmp[i] = static_cast<float>(d);
        }
        std::copy(tmp, tmp + n, out);
        return true;
    }
    // Three numbers are angles in degrees; four are the quaternion's x, y, z and w.
    bool ReadRotation(const Json& v, const std::string& where, Quaternion& out) {
        // The length of the list chooses the form: [0, 90, 0] is taken as angles, [0, 0, 0, 1] as
        // a quaternion.
        if (v.is_array() && v.size() == 3) {
            Vector3 e;
            if (!ReadVector(v, where, &e.x, 3)) return false;
            out = Quat::Euler(e);
            return true;
        }
        if (!v.is_array() || v.size() != 4) {
            Problem(where, "must be 3 angles in degrees or a quaternion's x, y, z and w");
            return false;
        }
        float q[4];
        if (!ReadVector(v, where, q, 4)) return false;
        // Four zeros have length 0, which cannot be brought to length 1 and describes no rotation.
        if (q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0) {
            Problem(where, "a rotation cannot be all zeros");
            return false;
        }
        // The constructor takes w first while the file has it last. [0, 0, 0, 1] becomes
        // Quaternion(1, 0, 0, 0), no rotation at all.
        out = Quaternion(q[3], q[0], q[1], q[2]);
        return true;
    }
};

void JsonFieldIn::Problem(std::string message) { _r.Problem(_where, std::move(message)); }

bool JsonFieldIn::Float(float& out, float min, float max) {
    double d = 0;
    // Tested apart from the range so the message can tell a wrong type from a number too large for
    // a float.
    if (!_value->is_number()) {
        Problem("must be a number");
        return false;
    }
    if (!AsFinite(*_value, d) || std::abs(d) > 3.4e38) {
        Problem(_value->dump() + " is not a finite number that fits a float");
        return false;
    }
    if (d < min || d > max) {
        Problem(_value->dump() + " is out of range (" + Number(min) + " to " + Number(max) + ")");
        return false;
    }
    // Written only after the checks have passed, so a refused value leaves the field at what it
    // was, be that the class's default or the template's value.
    out = static_cast<float>(d);
    return true;
}

bool JsonFieldIn::Int(int& out, int min, int max) {
    double d = 0;
    // Wholeness is judged by value, so 3.0 is accepted and 3.5 is not. That is looser than for a
    // layer or an index, which must be written as integers.
    if (!_value->is_number() || !AsFinite(*_value, d) || d != std::floor(d)) {
        Problem("must be a whole number");
        return false;
    }
    // Compared as doubles before the cast, since casting a double outside the range of int is
    // undefined.
    if (d < min || d > max) {
        Problem(_value->dump() + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) +
                ")");
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool JsonFieldIn::Bool(bool& out) { return _r.ReadBool(*_value, _where, out); }
bool JsonFieldIn::String(std::string& out) { return _r.ReadString(*_value, _where, out); }

bool JsonFieldIn::Enum(int& out, std::span<const FieldEnumName> names) {
    // Collects the names while searching, so a value that matches none can be answered with the
    // full list of choices.
    std::string known;
    for (auto& n : names) {
        if (_value->is_string() && _value->get_ref<const std::string&>() == n.name) {
            out = n.value;
            return true;
        }
        known += known.empty() ? "" : ", ";
        known += n.name;
    }
    Problem(
        (_value->is_string() ? "'" + _value->get<std::string>() + "' is not one of " : "must be one of ") +
        known);
    return false;
}

bool JsonFieldIn::Numbers(float* out, size_t minCount, size_t maxCount, const char*) {
    // A list of fitting length is read at its own length. In other cases ReadVector is called with
    // the smallest count; the value cannot match that, so the call serves to report the problem.
    if (_value->is_array() && _value->size() >= minCount && _value->size() <= maxCount)
        return _r.ReadVector(*_value, _where, out, _value->size());
    return _r.ReadVector(*_value, _where, out, minCount);
}

bool JsonFieldIn::Rotation(Quaternion& out) { return _r.ReadRotation(*_value, _where, out); }

bool JsonFieldIn::Colour(Color& out) {
    // Red, green, blue and an optional alpha (1 when left out).
    Color c = out;
    c.a = 1.0f;
    if (!Numbers(&c.r, 3, 4, "3 or 4 numbers")) return false;
    out = c;
    return true;
}

// Accepts a path, or an object with a text "object" and optionally a text "component" and an
// "index" from 0 to 1000. Other members are refused. ResolveTarget relies on this and does not
// check again.
bool CheckRefShape(const Json& v) {
    if (v.is_string()) return true;
    if (!v.is_object()) return false;
    auto o = v.find("object");
    if (o == v.end() || !o->is_string()) return false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "object") continue;
        if (it.key() == "component" && it->is_string()) continue;
        if (it.key() == "index" && it->is_number_integer() && it->get<long long>() >= 0 &&
            it->get<long long>() <= 1000)
            continue;
        return false;
    }
    return true;
}

bool JsonFieldIn::Reference(std::function<bool(Object*)> assign, const char*) {
    // Null needs no tree, so the field is emptied at once and not through the fixup list.
    if (_value->is_null()) return assign(nullptr);
    if (!CheckRefShape(*_value)) {
        Problem("a reference is null, a path, or {\"object\": path, \"component\": type, \"index\": n}");
        return false;
    }
    // True means that the reference is well formed and noted. Whether it names something is found
    // out in Resolve, after the caller has moved on.
    _r.fixups->push_back({Ref<Component>(&_owner), _r.scope, _where, *_value, std::move(assign), nullptr});
    return true;
}

bool JsonFieldIn::Asset(std::shared_ptr<void>& out, std::type_index type, const char*) {
    if (_value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!_value->is_string()) {
        Problem("an asset is named by its path");
        return false;
    }
    // The look-up is by path and type together, so a path registered for another type counts as
    // not found.
    auto found = _r.world.resources().Load(_value->get_ref<const std::string&>(), type);
    if (!found) {
        Problem("no asset '" + _value->get<std::string>() + "' of this kind; left empty");
        return false;
    }
    out = std::move(found);
    return true;
}

bool JsonFieldIn::Events(EventList& out) {
    if (!_value->is_array()) {
        Problem("an event list is a list of calls");
        return false;
    }
    // A list in the file replaces the calls already there; it does not add to them. The calls
    // themselves are added later, by ResolveCall.
    out.calls.clear();
    for (size_t i = 0; i < _value->size(); ++i) {
        const Json& call = (*_value)[i];
        std::string where = Join(_where, Index(i));
        bool ok = call.is_object() && call.contains("target") && call.contains("method") &&
                  call["method"].is_string();
        if (ok) {
            // Stops at the first member that does not belong, and the whole call is then left out.
            // Other calls in the list are still read.
            for (auto it = call.begin(); it != call.end() && ok; ++it) {
                const std::string& k = it.key();
                if (k == "arg") {
                    ok = it->is_string() || it->is_number() || (it->is_object() && CheckRefShape(*it));
                    if (it->is_number()) {
                        double d = 0;
                        // Integers must fit 32 bits, as they are stored as int later. Numbers with
                        // a fraction or exponent are held to the float limit.
                        ok = AsFinite(*it, d) && std::abs(d) <= 3.4e38 &&
                             (!it->is_number_integer() || (d >= INT32_MIN && d <= INT32_MAX));
                    }
                } else {
                    ok = k == "target" || k == "component" || k == "index" || k == "method";
                }
            }
        }
        Json shaped;
        if (ok) {
            // The target in the shape of a reference, so one resolver serves both.
            shaped = Json::object();
            // {"target": "Door", "method": "Open"} becomes {"object": "Door"} for the check, and
            // "method" is put back afterwards.
            shaped["object"] = call["target"];
            if (call.contains("component")) shaped["component"] = call["component"];
            if (call.contains("index")) shaped["index"] = call["index"];
            ok = call["target"].is_string() && CheckRefShape(shaped);
        }
        if (!ok) {
            _r.Problem(where,
                       "a call is {\"target\": path, \"component\": type, \"method\": name, \"arg\": value}; "
                       "left out");
            continue;
        }
        // Added after CheckRefShape, which would refuse these two members as unknown.
        shaped["method"] = call["method"];
        if (call.contains("arg")) shaped["arg"] = call["arg"];
        // Carries a pointer to the list where a plain reference carries an assign function;
        // Resolve tells the two apart by it.
        _r.fixups->push_back({Ref<Component>(&_owner), _r.scope, where, std::move(shaped), nullptr, &out});
    }
    return true;
}

// Minus one means that the value is no list and 0 that the list is empty. A caller can clear its
// field for the second and leave it for the first.
int JsonFieldIn::BeginList() {
    if (!_value->is_array()) {
        Problem("must be a list");
        return -1;
    }
    return static_cast<int>(_value->size());
}

void JsonFieldIn::Element(int index) {
    // Saves the list before stepping into it, and EndElement must be called before the next
    // element: the index is always applied to the current value. It has to be below the count that
    // BeginList gave.
    _stack.emplace_back(_value, _where);
    _value = &(*_value)[static_cast<size_t>(index)];
    _where = Join(_where, Index(static_cast<size_t>(index)));
}

void JsonFieldIn::EndElement() {
    _value = _stack.back().first;
    _where = std::move(_stack.back().second);
    _stack.pop_back();
}

bool JsonFieldIn::BeginRecord(std::span<const std::string_view> members) {
    if (!_value->is_object()) {
        Problem("must be a JSON object of its members");
        return false;
    }
    // Unknown members are reported and the record is still read, so a misspelt member costs just
    // itself.
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        if (std::find(members.begin(), members.end(), it.key()) == members.end())
            _r.Problem(Join(_where, it.key()), "unknown member '" + it.key() + "'; left out");
    }
    return true;
}

bool JsonFieldIn::Member(std::string_view name) {
    auto it = _value->find(name);
    // Nothing is saved when the member is missing, so EndMember may be called only after this has
    // returned true. A call too many would restore the wrong place or empty the stack.
    if (it == _value->end()) return false;
    _stack.emplace_back(_value, _where);
    _value = &*it;
    _where = Join(_where, name);
    return true;
}

void JsonFieldIn::EndMember() { EndElement(); }

// ---- writing ------------------------------------------------------------------------------------

struct WriteScope {
    std::vector<const SceneObject*> roots;
    // Has to mean the same as in the reader's Scope: the root is "." and is not named in paths.
    bool single = false;
    // Where a reference is looked for when its target is not in this tree. Such a path is written
    // with a leading slash.
    const WriteScope* outer = nullptr;
};

// Turns live objects into JSON. ObjectJson walks the tree and hands an object that came from a
// template to Instance, and both get component values through Fields. The current scope decides
// how references are written, so it must be set before the first object and put back after an
// instance.
class Writer {
public:
    Writer(World& world, ContentProblems* problems)
        : world(world), registry(world.components()), _problems(problems) {}
    World& world;
    const ComponentRegistry& registry;
    const WriteScope* scope = nullptr;
    // Also set while the fields of a fresh component or a fresh list element are written, for the
    // same reason.
    bool quiet = false;  // comparing with a template's stored copy: its problems are not the file's

    void Problem(const std::string& where, std::string message) {
        if (quiet) return;
        ContentProblem p{"(writing)", where, std::move(message)};
        Log::Warning(p.Line());
        if (_problems) _problems->push_back(std::move(p));
    }

    // The path of `o` in `s`; empty when it is not in that tree.
    static std::string PathIn(const SceneObject& o, const WriteScope& s) {
        // Climbs from the object to a root of the scope and collects segments from the inside out.
        // For a second Bulb under a root Lamp the list is "Bulb[1]", "Lamp", which is joined
        // backwards to "Lamp/Bulb[1]", or to "Bulb[1]" when the scope has a single root.
        std::vector<std::string> segments;
        const SceneObject* at = &o;
        while (at) {
            // The roots are compared before going further up, because the root of an instance can
            // have a parent of its own. The climb must end there and not run on to the top of the
            // scene.
            for (const SceneObject* r : s.roots) {
                if (r != at) continue;
                if (s.single) {
                    if (segments.empty()) return ".";
                } else {
                    // Scene roots have no parent whose children could be counted, so they are
                    // numbered among the roots of the scope.
                    segments.push_back(SegmentOf(*at, s.roots));
                }
                std::string path;
                for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
                    if (!path.empty()) path += '/';
                    path += *it;
                }
                return path;
            }
            const Transform* parent = at->transform().parent();
            // The top was reached without meeting a root of this scope, so the object lies in
            // another tree.
            if (!parent) return {};
            segments.push_back(SegmentOf(*at, parent->children()));
            at = &parent->sceneObject();
        }
        return {};
    }

    std::string PathOf(const SceneObject& o) const {
        // Tries the innermost tree first. From within an instance, one of its own objects is
        // written "Bulb", while a Door outside it is found in the outer scope and written "/Door".
        for (const WriteScope* s = scope; s; s = s->outer) {
            std::string p = PathIn(o, *s);
            if (p.empty()) continue;
            return s == scope ? p : "/" + p;
        }
        return {};
    }

    Json RefJson(const Object* target, bool wantedFirst, const std::string& where) {
        if (!target) return nullptr;
        const auto* c = dynamic_cast<const Component*>(target);
        const SceneObject* o = c ? &c->sceneObject() : dynamic_cast<const SceneObject*>(target);
        std::string path = o ? PathOf(*o) : std::string();
        if (path.empty()) {
            Problem(where, "a reference out of the file cannot be written; written empty");
            return nullptr;
        }
        // With wantedFirst the path alone is written, even for a component. When read back, the
        // field's assign is then given the scene object.
        if (!c || wantedFirst) return path;
        Json j = Json::object();
        j["object"] = path;
        // The transform is asked for first, as it goes by its fixed name and not by one from the
        // registry.
        std::string_view typeName = dynamic_cast<const Transform*>(c) ? kTransform : registry.NameOf(*c);
        if (typeName.empty()) {
            Problem(where,
                    "a reference to a component of an unregistered class cannot be written; written empty");
            return nullptr;
        }
        j["component"] = std::string(typeName);
        // Counts live components of the same name up to the target, the way FindComponent counts
        // when reading. Index 0 is not written, because the reader takes it when none is given.
        int index = 0;
        for (auto& other : o->components()) {
            if (other.get() == c) break;
            if (other->alive() && registry.NameOf(*other) == typeName) ++index;
        }
        if (index > 0) j["index"] = index;
        return j;
    }

    Json Fields(const Component& c, const detail::ComponentType& type, const std::string& where);
    Json ObjectJson(const SceneObject& o, const std::string& where, bool asRoot);
    Json Instance(const SceneObject& o, const std::string& where);
    Json ComponentJson(const Component& c, const std::string& where);
    Json Header(const SceneObject& o, Json j) const;

private:
    ContentProblems* _problems;
    std::map<const detail::ComponentType*, Json> _defaults;
};

// Receives a component's fields and builds one JSON value from them. Plain values, lists and
// records all end in Put, which places a value in the innermost open container, or in result when
// none is open. Begin and End calls must therefore be balanced.
class JsonFieldOut final : public FieldOut {
public:
    JsonFieldOut(Writer& w, std::string where) : _w(w), _where(std::move(where)) {}
    Json result;

    void Float(float v) override { Put(Tidy(v)); }
    void Int(int v) override { Put(v); }
    void Bool(bool v) override { Put(v); }
    void String(const std::string& v) override { Put(v); }
    void Enum(int v, std::span<const FieldEnumName> names) override {
        for (auto& n : names) {
            if (n.value == v) {
                Put(n.name);
                return;
            }
        }
        // The file holds names and not numbers, so a value without a name has no form of its own
        // to write.
        _w.Problem(_where, "value " + std::to_string(v) + " has no name; written as the first");
        Put(names.empty() ? "" : names.front().name);
    }
    void Vec2(const Vector2& v) override { Put(Json::array({Tidy(v.x), Tidy(v.y)})); }
    void Vec3(const Vector3& v) override { Put(Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)})); }
    void Vec4(const Vector4& v) override { Put(Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z), Tidy(v.w)})); }
    void Rotation(const Quaternion& q) override {
        Put(Json::array({Tidy(q.x), Tidy(q.y), Tidy(q.z), Tidy(q.w)}));
    }
    void Colour(const Color& c) override { Put(Json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)})); }
    void Reference(const Object* target, bool wantedFirst) override {
        Put(_w.RefJson(target, wantedFirst, _where));
    }
    void Asset(const std::shared_ptr<const void>& asset, std::type_index type) override {
        if (!asset) {
            Put(nullptr);
            return;
        }
        const std::string* path = _w.world.resources().PathOf(asset.get(), type);
        if (!path)
            _w.Problem(_where, "an asset that is not registered by path cannot be written; written empty");
        Put(path ? Json(*path) : Json(nullptr));
    }
    void Events(const EventList& v) override {
        Json list = Json::array();
        for (const auto& call : v.calls) {
            Object* target = call.target.get();
            // An empty target is skipped, since the reader would refuse a call without one.
            if (!target) continue;
            Json ref = _w.RefJson(target, false, _where);
            if (ref.is_null()) continue;
            Json j = Json::object();
            // A plain path comes back for a scene object, an object form for a component. Its
            // members are laid out flat beside "method", which is the shape the reader turns back
            // into a reference.
            if (ref.is_string()) {
                j["target"] = ref;
            } else {
                j["target"] = ref["object"];
                j["component"] = ref["component"];
                if (ref.contains("index")) j["index"] = ref["index"];
            }
            j["method"] = call.method;
            // The argument holds one type at a time, so at most one of these tests succeeds. With
            // none of them no "arg" is written.
            if (auto* s = std::get_if<std::string>(&call.arg)) j["arg"] = *s;
            if (auto* i = std::get_if<int>(&call.arg)) j["arg"] = *i;
            // Written as a double, so 3.0f appears as 3.0 and is read back as a float, not as an
            // int.
            if (auto* f = std::get_if<float>(&call.arg)) j["arg"] = Tidy(*f);
            if (auto* r = std::get_if<Ref<engine::Object>>(&call.arg)) {
                Json a = _w.RefJson(r->get(), false, _where);
                // A bare path would be read back as a text argument. Wrapping it as {"object":
                // path} keeps it a reference.
                if (a.is_string()) {
                    Json o = Json::object();
                    o["object"] = a;
                    a = o;
                }
                if (!a.is_null()) j["arg"] = a;
            }
            list.push_back(std::move(j));
        }
        Put(std::move(list));
    }
    // The three stacks grow and shrink together, so their last entries belong to the same
    // container. Nested lists and records rely on that.
    void BeginList(int) override {
        _lists.push_back(Json::array());
        _keys.emplace_back();
        _elementDefaults.emplace_back();
    }
    void EndList() override {
        Json done = std::move(_lists.back());
        // Closed on all three stacks before Put, so that the finished list lands in the container
        // around it and not in itself.
        _lists.pop_back();
        _keys.pop_back();
        _elementDefaults.pop_back();
        Put(std::move(done));
    }
    // The fresh element is written like any value, into a list of its own, quietly: what it lacks
    // (a step's kind left unchosen) is no problem of the file's.
    void BeginElementDefaults() override {
        // The former state is kept on a stack because writing a fresh element can itself start
        // another one.
        _wasQuiet.push_back(_w.quiet);
        _w.quiet = true;
        BeginList(0);
    }
    void EndElementDefaults() override {
        Json fresh = std::move(_lists.back());
        _lists.pop_back();
        _keys.pop_back();
        _elementDefaults.pop_back();
        _w.quiet = _wasQuiet.back();
        _wasQuiet.pop_back();
        // With the scratch list gone, the last entry is that of the list whose elements are about
        // to be written. So this pair of calls belongs after that list's BeginList and before its
        // first element.
        if (!_elementDefaults.empty() && !fresh.empty()) _elementDefaults.back() = std::move(fresh[0]);
    }
    void BeginRecord() override {
        _lists.push_back(Json::object());
        _keys.emplace_back();
        _elementDefaults.emplace_back();
    }
    void Member(std::string_view name) override { _keys.back() = std::string(name); }
    // A record is closed like a list, because both kinds of container share the same stacks.
    void EndRecord() override { EndList(); }

private:
    void Put(Json v) {
        if (_lists.empty()) {
            // At the outermost level a later value replaces an earlier one: one writer serves one
            // field.
            result = std::move(v);
        } else if (_lists.back().is_object()) {
            _lists.back()[_keys.back()] = std::move(v);
        } else {
            // Elements of a list of records lose what a fresh element has too. With a fresh
            // {"delay": 0.0, "loop": false}, an element {"delay": 2.0, "loop": false} is stored as
            // {"delay": 2.0}.
            if (_elementDefaults.back().is_object() && v.is_object())
                LeaveOutFresh(v, _elementDefaults.back());
            _lists.back().push_back(std::move(v));
        }
    }
    // Drops the members of `v` that `fresh` has alike, in nested records too.
    static void LeaveOutFresh(Json& v, const Json& fresh) {
        // The step forward is inside the loop, because erase already returns the next member;
        // stepping again would skip one.
        for (auto it = v.begin(); it != v.end();) {
            auto f = fresh.find(it.key());
            if (f != fresh.end() && *f == *it) {
                it = v.erase(it);
                continue;
            }
            // A nested record that is wholly alike has been erased above, so one that gets here
            // differs somewhere and is thinned out member by member. Lists are compared whole.
            if (f != fresh.end() && f->is_object() && it->is_object()) LeaveOutFresh(*it, *f);
            ++it;
        }
    }
    Writer& _w;
    std::string _where;
    std::vector<Json> _lists;
    std::vector<std::string> _keys;      // the member being written, for each open record
    std::vector<Json> _elementDefaults;  // for each open list of records, a fresh element
    std::vector<bool> _wasQuiet;  // for each fresh element being written (they nest)
};

// The fields whose values differ from a freshly made component's: files say what content chose.
Json Writer::Fields(const Component& c, const detail::ComponentType& type, const std::string& where) {
    // Defaults are worked out once for each type and writer, by making a component and writing its
    // fields the same way as real ones.
    auto def = _defaults.find(&type);
    if (def == _defaults.end()) {
        Json d = Json::object();
        // For a type that cannot be made the defaults stay empty, and then all of its fields are
        // written.
        if (type.create) {
            std::unique_ptr<Component> fresh = type.create();
            bool wasQuiet = quiet;
            // The fresh component's oddities, such as an enum value without a name, are not the
            // content's, so they are not reported. The former state is put back, as this can run
            // in the midst of a quiet comparison.
            quiet = true;
            for (const FieldInfo& f : type.fields) {
                JsonFieldOut out(*this, where);
                f.write(*fresh, out);
                d[f.name] = std::move(out.result);
            }
            quiet = wasQuiet;
        }
        def = _defaults.emplace(&type, std::move(d)).first;
    }
    Json j = Json::object();
    for (const FieldInfo& f : type.fields) {
        JsonFieldOut out(*this, Join(where, f.name));
        f.write(c, out);
        auto d = def->second.find(f.name);
        // Compared in written form, so equal means that the file would show the same text. A field
        // left out gets its value from the class when the component is made again.
        if (d != def->second.end() && *d == out.result) continue;
        j[f.name] = std::move(out.result);
    }
    return j;
}

Json Writer::ComponentJson(const Component& c, const std::string& where) {
    std::string_view name = registry.NameOf(c);
    if (name.empty()) {
        Problem(where, "component " + c.typeName() + " is not registered; left out");
        return nullptr;
    }
    Json j = Json::object();
    j["type"] = std::string(name);
    // Enabled is what a new component is taken to be, so only the exception is written.
    if (!c.enabled()) j["enabled"] = false;
    Json fields = Fields(c, *c.componentType(), where);
    // Copied in after type and enabled. The JSON type keeps insertion order, so a component always
    // opens with its type.
    for (auto& [k, v] : fields.items()) j[k] = v;
    return j;
}

// Adds to the JSON it is given and leaves out values at their defaults: the tag Untagged, layer 0,
// active, position zero, no rotation and scale one.
Json Writer::Header(const SceneObject& o, Json j) const {
    if (o.tag != "Untagged") j["tag"] = o.tag;
    if (o.layer != 0) j["layer"] = o.layer;
    if (!o.activeSelf()) j["active"] = false;
    const Transform& t = o.transform();
    const Vector3 p = t.localPosition(), s = t.localScale();
    const Quaternion q = t.localRotation();
    if (p != Vector3(0.0f)) j["position"] = Json::array({Tidy(p.x), Tidy(p.y), Tidy(p.z)});
    // w comes first in the constructor, so this compares with no rotation, while the list on the
    // next line is written with w last, as ReadRotation expects.
    if (q != Quaternion(1, 0, 0, 0))
        j["rotation"] = Json::array({Tidy(q.x), Tidy(q.y), Tidy(q.z), Tidy(q.w)});
    if (s != Vector3(1.0f)) j["scale"] = Json::array({Tidy(s.x), Tidy(s.y), Tidy(s.z)});
    return j;
}

Json Writer::ObjectJson(const SceneObject& o, const std::string& where, bool asRoot) {
    // A template's own root is written as a plain object even when it carries a template path.
    // Other objects with such a path are tried as an instance first and written whole when
    // Instance gives null.
    if (!asRoot && !o.templatePath.empty()) {
        Json instance = Instance(o, where);
        if (!instance.is_null()) return instance;
    }
    Json j = Json::object();
    j["name"] = o.name;
    j = Header(o, std::move(j));
    Json comps = Json::array();
    // Counts the components written and not those looked at, so the places in messages match the
    // indexes in the finished file.
    size_t i = 0;
    for (auto& c : o.components()) {
        // The transform is skipped here because Header writes the placement, and the reader
        // refuses a component of that name.
        if (!c->alive() || dynamic_cast<const Transform*>(c.get())) continue;
        Json cj = ComponentJson(*c, Join(Join(where, "components"), Index(i)));
        if (cj.is_null()) continue;
        comps.push_back(std::move(cj));
        ++i;
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    Json kids = Json::array();
    for (Transform* child : o.transform().children()) {
        if (!child->sceneObject().alive()) continue;
        kids.push_back(
            ObjectJson(child->sceneObject(), Join(Join(where, "children"), Index(kids.size())), false));
    }
    if (!kids.empty()) j["children"] = std::move(kids);
    return j;
}

// Collects the objects of a tree in order, so an instance and its template's stored copy can be
// matched object for object.
void Flatten(const SceneObject& o, std::vector<const SceneObject*>& out) {
    // A parent comes before its children and siblings keep their order, so equal trees give lists
    // that match place by place.
    out.push_back(&o);
    for (Transform* child : o.transform().children()) {
        if (child->sceneObject().alive()) Flatten(child->sceneObject(), out);
    }
}

// The root's own name, flags and placement are the instance's to write; below it they must match.
bool SameShape(const SceneObject& a, const SceneObject& b, bool isRoot) {
    // A child renamed, retagged or switched off cannot be put into an override, which holds
    // component fields. The mismatch makes the caller write the object whole.
    if (!isRoot &&
        (a.name != b.name || a.tag != b.tag || a.layer != b.layer || a.activeSelf() != b.activeSelf()))
        return false;
    // Compares the types of the live components in their order, so the same components in another
    // order count as a different shape.
    auto live = [](const SceneObject& o) {
        std::vector<const detail::ComponentType*> types;
        for (auto& c : o.components())
            if (c->alive()) types.push_back(c->componentType());
        return types;
    };
    return live(a) == live(b);
}

// An instance as its template's path with what differs from the template: null when the instance's
// shape (objects and components) no longer matches, so it is written whole.
Json Writer::Instance(const SceneObject& o, const std::string& where) {
    SceneObject* stored = world.resources().StoredTemplate(world, o.templatePath);
    // Null is no error here: the caller takes it to mean that the object has to be written whole.
    if (!stored) return nullptr;
    std::vector<const SceneObject*> mine, theirs;
    Flatten(o, mine);
    Flatten(*stored, theirs);
    // An object added or removed below the root already shows in the counts, and the loop after it
    // may then use one index for both lists.
    if (mine.size() != theirs.size()) return nullptr;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (!SameShape(*mine[i], *theirs[i], i == 0)) return nullptr;
        // The root may stand elsewhere than the template's, as the instance writes its own
        // placement. A moved child has no such place in the file, so it ends the attempt.
        if (i > 0 && (mine[i]->transform().localPosition() != theirs[i]->transform().localPosition() ||
                      mine[i]->transform().localRotation() != theirs[i]->transform().localRotation() ||
                      mine[i]->transform().localScale() != theirs[i]->transform().localScale()))
            return nullptr;
    }
    Json j = Json::object();
    j["template"] = o.templatePath;
    if (o.name != stored->name) j["name"] = o.name;
    j = Header(o, std::move(j));
    Json overrides = Json::array();
    const WriteScope* saved = scope;
    // The scopes below live on this frame: the writer's own must be back when this returns.
    struct Restore {
        Writer& w;
        const WriteScope* saved;
        ~Restore() {
            w.scope = saved;
            w.quiet = false;
        }
    } restore{*this, saved};
    // Two scopes with one root each, so a reference inside the tree is written "Bulb" on both
    // sides and compares equal although the objects differ. The instance's scope has an outer one
    // for references to the scene around it; the stored copy has none.
    WriteScope mineScope{{&o}, true, saved};
    WriteScope theirScope{{stored}, true, nullptr};
    for (size_t i = 0; i < mine.size(); ++i) {
        std::string path = PathIn(*mine[i], mineScope);
        // How many components of each name have been met on this object. The count becomes the
        // override's index and has to follow FindComponent's rule.
        std::map<std::string, int> seen;
        auto& a = mine[i]->components();
        auto& b = theirs[i]->components();
        // The two lists are stepped through apart, because dead components can stand at different
        // places. SameShape has made sure that the live ones pair up.
        size_t ib = 0;
        for (size_t ia = 0; ia < a.size(); ++ia) {
            if (!a[ia]->alive()) continue;
            while (ib < b.size() && !b[ib]->alive()) ++ib;
            const Component& ca = *a[ia];
            const Component& cb = *b[ib++];
            if (dynamic_cast<const Transform*>(&ca)) continue;
            std::string_view name = registry.NameOf(ca);
            // An override must name its component. Without a registered name the whole attempt is
            // given up and ObjectJson writes the object in full.
            if (name.empty()) return nullptr;
            int index = seen[std::string(name)]++;
            scope = &mineScope;
            Json fa = Fields(ca, *ca.componentType(), where);
            scope = &theirScope;
            quiet = true;
            Json fb = Fields(cb, *cb.componentType(), where);
            quiet = false;
            Json changed = Json::object();
            // Both sides hold what differs from the class's defaults. What the instance has and
            // the template lacks, or has with another value, goes into the override.
            for (auto& [k, v] : fa.items()) {
                if (!fb.contains(k) || fb[k] != v) changed[k] = v;
            }
            // A field the template set that the instance put back to the class's default.
            for (auto& [k, v] : fb.items()) {
                // With a class default of 1 and a template value of 5, an instance set back to 1
                // has no entry in its own fields. Leaving it out would bring back the 5, so the
                // field is written again here in full, giving 1.
                if (!fa.contains(k)) {
                    for (const FieldInfo& f : ca.componentType()->fields) {
                        if (f.name != k) continue;
                        // The comparison left the stored copy's scope in place, and a reference
                        // written now has to be looked up in the instance's tree.
                        scope = &mineScope;
                        JsonFieldOut out(*this, where);
                        f.write(ca, out);
                        changed[k] = std::move(out.result);
                    }
                }
            }
            if (ca.enabled() != cb.enabled()) changed["enabled"] = ca.enabled();
            if (changed.empty()) continue;
            Json ov = Json::object();
            // Left out for the root, because the reader starts from "." when no object is given.
            if (path != ".") ov["object"] = path;
            ov["type"] = std::string(name);
            if (index > 0) ov["index"] = index;
            ov["fields"] = std::move(changed);
            overrides.push_back(std::move(ov));
        }
    }
    scope = saved;
    if (!overrides.empty()) j["overrides"] = std::move(overrides);
    return j;
}

// Indented objects, and lists of plain values on one line, so a placement reads as [1.5, -2.0, 0.1].
void Print(const Json& j, int indent, std::string& out) {
    auto pad = [&](int n) { out.append(static_cast<size_t>(n), ' '); };
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            pad(indent + 2);
            // Dumped as a JSON string, so quotes and control characters in a member name are
            // escaped.
            out += Json(it.key()).dump();
            out += ": ";
            Print(*it, indent + 2, out);
            // A comma follows every member but the last: with two members, i + 1 is 1 after the
            // first and 2 after the second, which is no longer below the size.
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        pad(indent);
        out += "}";
    } else if (j.is_array()) {
        // A list is flat when it holds neither objects nor lists. An empty one passes as well and
        // comes out as "[]"; a list of lists has its outer level on several lines and its inner
        // ones on one.
        bool flat = std::all_of(j.begin(), j.end(), [](const Json& e) { return !e.is_structured(); });
        if (flat) {
            out += "[";
            for (size_t i = 0; i < j.size(); ++i) {
                if (i) out += ", ";
                out += j[i].dump();
            }
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            pad(indent + 2);
            Print(j[i], indent + 2, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        pad(indent);
        out += "]";
    } else {
        out += j.dump();
    }
}

std::string Dump(const Json& j) {
    std::string out;
    Print(j, 0, out);
    // Ends the text with a line break, which Print leaves out because it also prints nested
    // values.
    out += "\n";
    return out;
}

}  // namespace

// ---- the file ---------------------------------------------------------------------------------

std::string ContentProblem::Line() const {
    // A problem with the file as a whole has no place and shows "(top)". Others read like
    // "lamp.json: roots[0].layer: must be a whole number from 0 to 31".
    return file + ": " + (where.empty() ? std::string("(top)") : where) + ": " + message;
}

struct SceneFile::Doc {
    std::string file;
    std::string name;
    // Minus one stands for no build index, and the writer omits negative ones to match.
    int buildIndex = -1;
    bool isTemplate = false;
    Json root;  // the template's root object, or the scene's list of roots
};

SceneFile::SceneFile(std::unique_ptr<Doc> doc) : _doc(std::move(doc)) {}
// Defined here because destroying the unique_ptr needs the full Doc, which is known only in this
// source.
SceneFile::~SceneFile() = default;

bool SceneFile::isTemplate() const { return _doc->isTemplate; }
const std::string& SceneFile::name() const { return _doc->name; }
int SceneFile::buildIndex() const { return _doc->buildIndex; }
const std::string& SceneFile::fileName() const { return _doc->file; }

namespace {

// Builds the document as the library's own tree builder does, but each object and list is made at
// its final size once its members are all read, from scratch lists kept for each depth: the library's
// builder grows every container one member at a time, and that growing was most of a large level's
// reading time.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    // Holds the finished document once the outermost value has been closed.
    Json result;
    std::string error;

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool v) override { return Put(Json(v)); }
    bool number_integer(number_integer_t v) override { return Put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(Json(v)); }
    bool string(string_t& v) override { return Put(Json(std::move(v))); }
    // Returning false stops the parse. JSON text has no binary values, so this is here because the
    // interface asks for it.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& k) override {
        // Kept in the frame of the open object until the value arrives, which may be after a whole
        // nested container has been read.
        _frames[_depth - 1].key = std::move(k);
        return true;
    }
    bool end_object() override {
        // The depth goes down before Put, so the finished object is placed in the container around
        // it. The frame itself stays in the deque and its lists are cleared, so their memory
        // serves the next container at this depth.
        Frame& f = _frames[--_depth];
        Json made(Json::value_t::object);
        auto& object = made.get_ref<Json::object_t&>();
        object.reserve(f.members.size());
        for (auto& [k, v] : f.members) object.emplace_back(std::move(k), std::move(v));
        f.members.clear();
        return Put(std::move(made));
    }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override {
        Frame& f = _frames[--_depth];
        Json made(Json::value_t::array);
        auto& array = made.get_ref<Json::array_t&>();
        array.reserve(f.items.size());
        for (Json& v : f.items) array.push_back(std::move(v));
        f.items.clear();
        return Put(std::move(made));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    struct Frame {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    bool Open(bool object) {
        // A frame is added only when the depth is greater than any reached before; otherwise an
        // earlier one is used again.
        if (_depth == _frames.size()) _frames.emplace_back();
        _frames[_depth++].object = object;
        return true;
    }
    bool Put(Json v) {
        // With no container open the value is the document itself.
        if (_depth == 0) {
            result = std::move(v);
            return true;
        }
        Frame& f = _frames[_depth - 1];
        if (!f.object) {
            f.items.push_back(std::move(v));
            return true;
        }
        // A member named twice keeps its first place and its last value, as the library has it.
        for (auto& [k, old] : f.members) {
            // For {"a": 1, "b": 2, "a": 3} the second "a" overwrites the value in place, giving a
            // as 3 and then b as 2.
            if (k == f.key) {
                old = std::move(v);
                return true;
            }
        }
        f.members.emplace_back(std::move(f.key), std::move(v));
        return true;
    }

    std::deque<Frame> _frames;  // a frame stays where it is while deeper ones are added
    // The number of containers open now, so the innermost is the frame at _depth - 1. It can be
    // less than the number of frames.
    size_t _depth = 0;
};

}  // namespace

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string_view text, std::string fileName,
                                                  ContentProblems* problems) {
    // Reports a problem and returns null. Used with return it refuses the file; called without it,
    // as for an unknown member, it only reports and parsing goes on.
    auto fail = [&](std::string where, std::string message) -> std::shared_ptr<const SceneFile> {
        ContentProblem p{fileName, std::move(where), std::move(message)};
        Log::Warning(p.Line());
        if (problems) problems->push_back(std::move(p));
        return nullptr;
    };
    if (text.size() > kMaxFileBytes)
        return fail("", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    Json j;
    {
        TreeBuilder builder;
        bool read = false;
        try {
            // The two flags ask for nothing but white space after the document and allow comments
            // in it.
            read = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                                   true, true);
        } catch (const Json::exception& e) {
            // read is still false when an exception arrives here, so it is reported in the same
            // way as a syntax error.
            builder.error = e.what();
        }
        if (!read) return fail("", "not JSON: " + builder.error);
        j = std::move(builder.result);
    }
    if (!j.is_object()) return fail("", "a scene or template file is a JSON object");
    auto doc = std::make_unique<Doc>();
    doc->file = fileName;
    // Asked before "scene", so a file with both members is taken as a template, and "scene" is
    // reported as unknown.
    if (auto t = j.find("template"); t != j.end()) {
        if (!t->is_string() || !Resources::IsSafeTemplatePath(t->get<std::string>()))
            return fail("template", "must be a template path such as \"Prefabs/Name\"");
        auto r = j.find("root");
        if (r == j.end() || !r->is_object()) return fail("root", "a template file needs its root object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "template" && it.key() != "root")
                fail(it.key(), "unknown member '" + it.key() + "'");
        }
        doc->isTemplate = true;
        doc->name = t->get<std::string>();
        // Moves the tree out of the parsed JSON instead of copying it. This comes after the member
        // checks, which still go over the whole object.
        doc->root = std::move(*r);
    } else if (auto s = j.find("scene"); s != j.end()) {
        if (!s->is_string() || s->get_ref<const std::string&>().empty())
            return fail("scene", "must be the scene's name");
        auto r = j.find("roots");
        if (r == j.end() || !r->is_array()) return fail("roots", "a scene file needs its list of roots");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "scene" || k == "roots") continue;
            if (k == "buildIndex") {
                // A bad build index is reported and stays at -1; the scene itself is still
                // accepted.
                if (!it->is_number_integer() || it->get<long long>() < -1 || it->get<long long>() > 10000) {
                    fail(k, "must be a whole number from -1 to 10000");
                } else {
                    doc->buildIndex = static_cast<int>(it->get<long long>());
                }
                continue;
            }
            fail(k, "unknown member '" + k + "'");
        }
        doc->name = s->get<std::string>();
        doc->root = std::move(*r);
    } else {
        return fail("", "neither a scene (\"scene\") nor a template (\"template\") file");
    }
    return std::shared_ptr<const SceneFile>(new SceneFile(std::move(doc)));
}

std::shared_ptr<const SceneFile> SceneFile::Load(const std::string& path, ContentProblems* problems) {
    // Opened as binary so the parser sees the bytes of the file with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ContentProblem p{path, "", "cannot be read"};
        Log::Warning(p.Line());
        if (problems) problems->push_back(std::move(p));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, problems);
}

void SceneFile::BuildScene(Scene& scene, Transform* holder, ContentProblems* problems) const {
    // A template has one root object and not a list, so it must not reach the loop below.
    // FillTemplate has the opposite test.
    if (_doc->isTemplate) return;
    World& world = scene.world();
    // EndBuild has to follow whatever happens in between, so no return may be put between the two
    // calls. References are resolved before it.
    world.BeginBuild();
    Reader r(world, _doc->file, problems);
    Scope top;
    std::vector<Fixup> fixups;
    r.scope = &top;
    r.fixups = &fixups;
    for (size_t i = 0; i < _doc->root.size(); ++i) {
        SceneObject* o = r.ReadObject(_doc->root[i], "roots" + Index(i), holder, scene, 0);
        // Objects that could not be read are not among the roots, so "Lamp[1]" counts only the
        // lamps that were made.
        if (o) top.roots.push_back(o);
    }
    r.Resolve(fixups);
    world.EndBuild();
}

void SceneFile::FillTemplate(SceneObject& root, ContentProblems* problems) const {
    if (!_doc->isTemplate) return;
    World& world = root.world();
    auto& building = world.resources().templatesBeingBuilt();
    Reader r(world, _doc->file, problems);
    // Guards the build itself, also when a recipe is called by a way that did not ask CanInclude
    // first.
    if (!r.CanInclude(_doc->name, "template")) return;
    // Has to be matched by the pop at the end. A return in between would leave the name on the
    // list, and later uses of this template would be reported as including themselves.
    building.push_back(_doc->name);
    Scope top{{&root}, true, nullptr};
    std::vector<Fixup> fixups;
    r.scope = &top;
    r.fixups = &fixups;
    const Json& j = _doc->root;
    // The scene that children and nested instances are made in. A root that is in no scene yet
    // borrows the active one.
    Scene& scene = root.scene() ? *root.scene() : world.scenes().EnsureActiveScene();
    if (j.contains("template")) {
        // A template made from another: that one's build, then this one's changes.
        r.CheckMembers(
            j, "root",
            {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides"});
        std::string base;
        // This template's name is already on the list, so one that names itself as its base is
        // caught here.
        if (r.ReadString(j["template"], "root.template", base) && r.CanInclude(base, "root.template")) {
            if (const TemplateRecipe* recipe = world.resources().FindTemplate(base)) {
                // Runs a copy, so the function stays whole even if its entry in the recipe table
                // is replaced while it runs.
                const TemplateRecipe copy = *recipe;
                copy(root);
                // Applied once the base has filled the root, so overrides find its objects and
                // components and win over its values.
                r.ApplyInstance(root, j, "root");
            } else {
                r.Problem("root.template", "no template at '" + base + "'");
            }
        }
    } else {
        r.CheckMembers(
            j, "root",
            {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        if (auto n = j.find("name"); n != j.end()) r.ReadString(*n, "root.name", root.name);
        r.FillObject(root, j, "root", scene, 0);
    }
    // Resolved while this template is still on the list and before control returns to whoever
    // asked for it, so its references are filled in by the time an instance's overrides are
    // applied.
    r.Resolve(fixups);
    building.pop_back();
}

std::string WriteSceneFile(const Scene& scene, int buildIndex, ContentProblems* problems) {
    std::vector<const SceneObject*> roots;
    for (SceneObject* o : scene.GetRootObjects()) {
        // Objects already destroyed but still listed are left out, which also keeps them out of
        // the numbering of equal names.
        if (o->alive()) roots.push_back(o);
    }
    return WriteSceneFile(scene.name(), roots, buildIndex, problems);
}

std::string WriteSceneFile(std::string_view name, const std::vector<const SceneObject*>& roots,
                           int buildIndex, ContentProblems* problems) {
    // The world is reached through the first root, so without one no Writer can be made and the
    // empty scene is put together by hand.
    if (roots.empty()) {
        Json j = Json::object();
        j["scene"] = std::string(name);
        if (buildIndex >= 0) j["buildIndex"] = buildIndex;
        j["roots"] = Json::array();
        return Dump(j);
    }
    Writer w(roots.front()->world(), problems);
    WriteScope top;
    // The scope gets the full list before the first object is written, because an early root may
    // refer to a later one.
    top.roots = roots;
    w.scope = &top;
    Json j = Json::object();
    j["scene"] = std::string(name);
    if (buildIndex >= 0) j["buildIndex"] = buildIndex;
    Json list = Json::array();
    // Roots are written with asRoot false, so one that came from a template is stored as an
    // instance of it.
    for (const SceneObject* o : top.roots)
        list.push_back(w.ObjectJson(*o, "roots" + Index(list.size()), false));
    j["roots"] = std::move(list);
    return Dump(j);
}

std::string WriteTemplateFile(const SceneObject& root, std::string_view path, ContentProblems* problems) {
    Writer w(root.world(), problems);
    // One root that paths do not name, as in FillTemplate. References therefore stay valid
    // whatever an instance of the template is called.
    WriteScope top{{&root}, true, nullptr};
    w.scope = &top;
    Json j = Json::object();
    j["template"] = std::string(path);
    // asRoot is true here: treated as an instance, the root could be written as a template that
    // includes itself.
    j["root"] = w.ObjectJson(root, "root", true);
    return Dump(j);
}

}  // namespace engine
