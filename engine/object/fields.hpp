#pragma once
// Content settings described once, beside the class: a component class that has a static
// `DescribeFields(engine::Fields<T> f)` names its public fields there, and that one description
// drives reading scene and template files, writing them and checking them. A class that describes
// none inherits its base's, and a class can describe its base's first (`Fields<Base>` converts).
//
// A field's value is read from a FieldIn and written to a FieldOut, which the scene-file reader and
// writer implement over their text; this header knows nothing of the text.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Component;
class EventList;
class SceneObject;

// What a field holds, as a file and --check-content name it.
enum class FieldKind : uint8_t {
    Number,
    Integer,
    Boolean,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Rotation,
    Color,
    Reference,
    Asset,
    Events,
    List,
    Record,
};
const char* ToString(FieldKind kind);

// One name of an enumeration. An enumeration used as a field offers its names by a function
// `FieldEnumNames(E)` found beside it (argument-dependent look-up), so they are listed once.
struct FieldEnumName {
    const char* name;
    int value;
};

// The reading side of one value. Each method reads the value at the current place, notes a problem
// (and returns false, leaving `out` as it was) when it does not fit.
class FieldIn {
public:
    virtual bool Float(float& out, float min, float max) = 0;
    virtual bool Int(int& out, int min, int max) = 0;
    virtual bool Bool(bool& out) = 0;
    virtual bool String(std::string& out) = 0;
    virtual bool Enum(int& out, std::span<const FieldEnumName> names) = 0;
    virtual bool Vec2(Vector2& out) = 0;
    virtual bool Vec3(Vector3& out) = 0;
    virtual bool Vec4(Vector4& out) = 0;
    virtual bool Rotation(Quaternion& out) = 0;
    virtual bool Colour(Color& out) = 0;
    // A reference is resolved once the whole tree is read: `assign` is then called with the target
    // (null for a cleared reference) and answers whether the target is of the wanted kind.
    virtual bool Reference(std::function<bool(Object*)> assign, const char* wanted) = 0;
    // An asset by path, from the world's resources.
    virtual bool Asset(std::shared_ptr<void>& out, std::type_index type, const char* wanted) = 0;
    virtual bool Events(EventList& out) = 0;
    // A list: its length (or -1, with a problem noted, when the value is not a list), then each
    // element in turn between Element and EndElement.
    virtual int BeginList() = 0;
    virtual void Element(int index) = 0;
    virtual void EndElement() = 0;
    // A record (a small struct of described members): false, with a problem noted, when the value is
    // not one; then each member the value holds between Member (false when it is not there) and
    // EndMember. Members the record does not describe are problems.
    virtual bool BeginRecord(std::span<const std::string_view> members) = 0;
    virtual bool Member(std::string_view name) = 0;
    virtual void EndMember() = 0;

protected:
    ~FieldIn() = default;
};

// The writing side of one value.
class FieldOut {
public:
    virtual void Float(float value) = 0;
    virtual void Int(int value) = 0;
    virtual void Bool(bool value) = 0;
    virtual void String(const std::string& value) = 0;
    virtual void Enum(int value, std::span<const FieldEnumName> names) = 0;
    virtual void Vec2(const Vector2& value) = 0;
    virtual void Vec3(const Vector3& value) = 0;
    virtual void Vec4(const Vector4& value) = 0;
    virtual void Rotation(const Quaternion& value) = 0;
    virtual void Colour(const Color& value) = 0;
    // `target` null for an empty reference; `wantedFirst`: the target is the first component of the
    // wanted kind on its object, so naming the object is enough.
    virtual void Reference(const Object* target, bool wantedFirst) = 0;
    virtual void Asset(const std::shared_ptr<const void>& asset, std::type_index type) = 0;
    virtual void Events(const EventList& value) = 0;
    virtual void BeginList(int count) = 0;
    virtual void EndList() = 0;
    // Inside a list of records, before its elements: a freshly made element, written between these
    // two. A reader starts each element as a fresh one, so a writer may leave out what an element
    // has as a fresh one has it.
    virtual void BeginElementDefaults() {}
    virtual void EndElementDefaults() {}
    // A record: each member named before its value.
    virtual void BeginRecord() = 0;
    virtual void Member(std::string_view name) = 0;
    virtual void EndRecord() = 0;

protected:
    ~FieldOut() = default;
};

// How one C++ type of field is read and written. Specialised below for every kind the files know.
template <class V, class = void>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Number;
    static bool Read(FieldIn& in, float& v) { return in.Float(v, -3.4e38f, 3.4e38f); }
    static void Write(FieldOut& out, const float& v) { out.Float(v); }
};
template <>
struct FieldCodec<int> {
    static constexpr FieldKind kind = FieldKind::Integer;
    static bool Read(FieldIn& in, int& v) { return in.Int(v, INT32_MIN, INT32_MAX); }
    static void Write(FieldOut& out, const int& v) { out.Int(v); }
};
// A bit set (or a count) kept unsigned, written as a whole number.
template <>
struct FieldCodec<uint32_t> {
    static constexpr FieldKind kind = FieldKind::Integer;
    static bool Read(FieldIn& in, uint32_t& v) {
        int i = static_cast<int>(v);
        if (!in.Int(i, 0, INT32_MAX)) return false;
        v = static_cast<uint32_t>(i);
        return true;
    }
    static void Write(FieldOut& out, const uint32_t& v) { out.Int(static_cast<int>(v)); }
};
template <>
struct FieldCodec<int16_t> {
    static constexpr FieldKind kind = FieldKind::Integer;
    static bool Read(FieldIn& in, int16_t& v) {
        int i = v;
        if (!in.Int(i, INT16_MIN, INT16_MAX)) return false;
        v = static_cast<int16_t>(i);
        return true;
    }
    static void Write(FieldOut& out, const int16_t& v) { out.Int(v); }
};
template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Boolean;
    static bool Read(FieldIn& in, bool& v) { return in.Bool(v); }
    static void Write(FieldOut& out, const bool& v) { out.Bool(v); }
};
template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static bool Read(FieldIn& in, std::string& v) { return in.String(v); }
    static void Write(FieldOut& out, const std::string& v) { out.String(v); }
};
template <>
struct FieldCodec<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static bool Read(FieldIn& in, Vector2& v) { return in.Vec2(v); }
    static void Write(FieldOut& out, const Vector2& v) { out.Vec2(v); }
};
template <>
struct FieldCodec<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static bool Read(FieldIn& in, Vector3& v) { return in.Vec3(v); }
    static void Write(FieldOut& out, const Vector3& v) { out.Vec3(v); }
};
template <>
struct FieldCodec<Vector4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static bool Read(FieldIn& in, Vector4& v) { return in.Vec4(v); }
    static void Write(FieldOut& out, const Vector4& v) { out.Vec4(v); }
};
// A rectangle as x, y, width and height.
template <>
struct FieldCodec<Rect> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static bool Read(FieldIn& in, Rect& v) {
        Vector4 r(v.x, v.y, v.width, v.height);
        if (!in.Vec4(r)) return false;
        v = Rect(r.x, r.y, r.z, r.w);
        return true;
    }
    static void Write(FieldOut& out, const Rect& v) { out.Vec4(Vector4(v.x, v.y, v.width, v.height)); }
};
template <>
struct FieldCodec<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Rotation;
    static bool Read(FieldIn& in, Quaternion& v) { return in.Rotation(v); }
    static void Write(FieldOut& out, const Quaternion& v) { out.Rotation(v); }
};
template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static bool Read(FieldIn& in, Color& v) { return in.Colour(v); }
    static void Write(FieldOut& out, const Color& v) { out.Colour(v); }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static bool Read(FieldIn& in, E& v) {
        int i = static_cast<int>(v);
        if (!in.Enum(i, FieldEnumNames(E{}))) return false;
        v = static_cast<E>(i);
        return true;
    }
    static void Write(FieldOut& out, const E& v) { out.Enum(static_cast<int>(v), FieldEnumNames(E{})); }
};
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    // The reference is set when the tree is resolved; `v` must then still be where it was.
    static bool Read(FieldIn& in, Ref<T>& v) {
        return in.Reference([&v](Object* o) { return Assign(v, o); }, "reference");
    }
    static void Write(FieldOut& out, const Ref<T>& v) { out.Reference(v.get(), IsFirst(v.get())); }
    static bool Assign(Ref<T>& v, Object* o);
    static bool IsFirst(const T* t);
};
template <class A>
struct FieldCodec<std::shared_ptr<A>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    using Stored = std::remove_const_t<A>;
    static bool Read(FieldIn& in, std::shared_ptr<A>& v) {
        std::shared_ptr<void> raw;
        if (!in.Asset(raw, std::type_index(typeid(Stored)), "asset")) return false;
        v = std::static_pointer_cast<Stored>(raw);
        return true;
    }
    static void Write(FieldOut& out, const std::shared_ptr<A>& v) {
        out.Asset(std::static_pointer_cast<const void>(std::const_pointer_cast<const Stored>(v)),
                  std::type_index(typeid(Stored)));
    }
};
template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static bool Read(FieldIn& in, std::vector<E>& v) {
        int n = in.BeginList();
        if (n < 0) return false;
        // Sized before any element is read: a reference element is set later, where it lies now.
        v.assign(static_cast<size_t>(n), E{});
        for (int i = 0; i < n; ++i) {
            in.Element(i);
            FieldCodec<E>::Read(in, v[static_cast<size_t>(i)]);
            in.EndElement();
        }
        return true;
    }
    static void Write(FieldOut& out, const std::vector<E>& v) {
        out.BeginList(static_cast<int>(v.size()));
        if constexpr (FieldCodec<E>::kind == FieldKind::Record) {
            out.BeginElementDefaults();
            FieldCodec<E>::Write(out, E{});
            out.EndElementDefaults();
        }
        for (const E& e : v) FieldCodec<E>::Write(out, e);
        out.EndList();
    }
};
template <>
struct FieldCodec<EventList> {
    static constexpr FieldKind kind = FieldKind::Events;
    static bool Read(FieldIn& in, EventList& v) { return in.Events(v); }
    static void Write(FieldOut& out, const EventList& v) { out.Events(v); }
};

// A small struct kept inside a component (an atlas's sprite, a sound with its volume): it describes
// its members once with a static `DescribeFields(engine::RecordFields<S> f)`, and a file holds it as
// a JSON object of those members.
template <class S>
class RecordFields;

template <class S>
struct RecordMember {
    std::string name;
    std::function<void(S&, FieldIn&)> read;
    std::function<void(const S&, FieldOut&)> write;
};

template <class S>
concept DescribedRecord = requires(RecordFields<S> f) {
    S::DescribeFields(f);
};

template <class S>
class RecordFields {
public:
    explicit RecordFields(std::vector<RecordMember<S>>& table) : _table(&table) {}
    template <class V>
    RecordFields& add(std::string name, V S::*member) {
        _table->push_back({std::move(name),
                           [member](S& s, FieldIn& in) { FieldCodec<V>::Read(in, s.*member); },
                           [member](const S& s, FieldOut& out) { FieldCodec<V>::Write(out, s.*member); }});
        return *this;
    }
    template <class V>
    requires(std::is_same_v<V, float> ||
             std::is_same_v<V, int>) RecordFields& add(std::string name, V S::*member, V min, V max) {
        _table->push_back({std::move(name),
                           [member, min, max](S& s, FieldIn& in) {
                               if constexpr (std::is_same_v<V, float>) {
                                   in.Float(s.*member, min, max);
                               } else {
                                   in.Int(s.*member, min, max);
                               }
                           },
                           [member](const S& s, FieldOut& out) { FieldCodec<V>::Write(out, s.*member); }});
        return *this;
    }

private:
    std::vector<RecordMember<S>>* _table;
};

template <DescribedRecord S>
struct FieldCodec<S> {
    static constexpr FieldKind kind = FieldKind::Record;
    struct Table {
        std::vector<RecordMember<S>> members;
        std::vector<std::string_view> names;
    };
    static const Table& Members() {
        static const Table table = [] {
            Table t;
            S::DescribeFields(RecordFields<S>(t.members));
            for (const auto& m : t.members) t.names.push_back(m.name);
            return t;
        }();
        return table;
    }
    static bool Read(FieldIn& in, S& v) {
        const Table& t = Members();
        if (!in.BeginRecord(t.names)) return false;
        for (const auto& m : t.members) {
            if (!in.Member(m.name)) continue;
            m.read(v, in);
            in.EndMember();
        }
        return true;
    }
    static void Write(FieldOut& out, const S& v) {
        out.BeginRecord();
        for (const auto& m : Members().members) {
            out.Member(m.name);
            m.write(v, out);
        }
        out.EndRecord();
    }
};

// One described field: its name, its kind, and how to read and write it on a component.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Number;
    std::function<void(Component&, FieldIn&)> read;
    std::function<void(const Component&, FieldOut&)> write;
};

template <class T>
class Fields {
public:
    explicit Fields(std::vector<FieldInfo>& table) : _table(&table) {}

    // Adds `member` (of T or one of its bases) under `name`.
    template <class U, class V>
    requires std::is_base_of_v<U, T> Fields& add(std::string name, V U::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldCodec<V>::kind;
        info.read = [member](Component& c, FieldIn& in) {
            FieldCodec<V>::Read(in, static_cast<T&>(c).*member);
        };
        info.write = [member](const Component& c, FieldOut& out) {
            FieldCodec<V>::Write(out, static_cast<const T&>(c).*member);
        };
        Put(std::move(info));
        return *this;
    }
    // A number kept within [min, max]; a value outside is refused.
    template <class U, class V>
    requires std::is_base_of_v<U, T> &&
        (std::is_same_v<V, float> || std::is_same_v<V, int>)Fields& add(std::string name, V U::*member, V min,
                                                                        V max) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldCodec<V>::kind;
        info.read = [member, min, max](Component& c, FieldIn& in) {
            V& v = static_cast<T&>(c).*member;
            if constexpr (std::is_same_v<V, float>) {
                in.Float(v, min, max);
            } else {
                in.Int(v, min, max);
            }
        };
        info.write = [member](const Component& c, FieldOut& out) {
            FieldCodec<V>::Write(out, static_cast<const T&>(c).*member);
        };
        Put(std::move(info));
        return *this;
    }
    // A setting kept behind a getter and a setter (a component that reacts when it changes).
    template <class U, class G, class U2, class S>
    requires std::is_base_of_v<U, T> && std::is_base_of_v<U2, T> Fields& add(std::string name,
                                                                             G (U::*getter)() const,
                                                                             void (U2::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldCodec<V>::kind;
        info.read = [getter, setter](Component& c, FieldIn& in) {
            T& t = static_cast<T&>(c);
            V v = (t.*getter)();
            if (FieldCodec<V>::Read(in, v)) (t.*setter)(v);
        };
        info.write = [getter](const Component& c, FieldOut& out) {
            FieldCodec<V>::Write(out, (static_cast<const T&>(c).*getter)());
        };
        Put(std::move(info));
        return *this;
    }

    // A view of the same table for a base class, so a class can describe its base's fields first.
    template <class B>
    requires std::is_base_of_v<B, T>
    operator Fields<B>() const { return Fields<B>(*_table); }

private:
    void Put(FieldInfo info) {
        for (auto& f : *_table) {
            if (f.name == info.name) {
                f = std::move(info);
                return;
            }
        }
        _table->push_back(std::move(info));
    }
    std::vector<FieldInfo>* _table;
};

}  // namespace engine
