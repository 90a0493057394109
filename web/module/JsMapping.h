#pragma once

// The page's module maps C++ structs to plain JavaScript objects and back by
// one table per struct (JsStruct): its TypeScript name and its members. Written
// here rather than with embind's value_object, since Debian's emscripten
// 3.1.6 maps no std::optional there, and register_vector hands the page
// handles it must free; this gives plain arrays, and leaves an absent optional
// member out, as a TypeScript `?` says. The same tables write a view model as
// JSON text (toJson), for what the page asks for at every keystroke: one
// string and the browser's JSON.parse cost a fraction of an object built
// member by member across the boundary.
#include "text/JsonEscape.h"

#include <emscripten/val.h>
#include <fmt/format.h>

#include <cmath>

#include <concepts>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

using emscripten::val;

inline val text(std::string_view s) { return val(std::string(s)); }

inline val jsArray() { return val::array(); }

// One member of a struct as the page names it.
template <class Struct, class Member>
struct JsField {
    const char* name;
    Member Struct::*member;
};

template <class Struct, class Member>
constexpr JsField<Struct, Member> field(const char* name, Member Struct::*member) {
    return {name, member};
}

// A struct's table:
//   static constexpr const char* name;   its TypeScript declaration
//   static constexpr auto fields;        a tuple of field(name, &T::member)
//   static constexpr const char* kind;   for an alternative of a variant
template <class T>
struct JsStruct;

template <class T>
concept Mapped = requires {
    JsStruct<T>::fields;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A map by text, as an object of its keys.
template <class T>
struct IsTextMap : std::false_type {};
template <class Value, class Compare>
struct IsTextMap<std::map<std::string, Value, Compare>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

// A value that is neither a struct nor a list, by overloads of jsScalar and
// jsScalarFrom: these for the language's own, others beside their types.
inline val jsScalar(std::string_view value) { return text(value); }
inline val jsScalar(const std::string& value) { return text(value); }
inline val jsScalar(bool value) { return val(value); }
inline val jsScalar(int value) { return val(value); }
inline val jsScalar(double value) { return val(value); }
inline val jsScalar(std::size_t value) { return val(static_cast<double>(value)); }

inline std::string jsScalarFrom(const val& value, std::type_identity<std::string>) {
    return value.isString() ? value.as<std::string>() : std::string();
}
inline int jsScalarFrom(const val& value, std::type_identity<int>) { return value.as<int>(); }
inline double jsScalarFrom(const val& value, std::type_identity<double>) { return value.as<double>(); }
inline std::size_t jsScalarFrom(const val& value, std::type_identity<std::size_t>) {
    return value.isNumber() ? value.as<std::size_t>() : 0;
}
inline bool jsScalarFrom(const val& value, std::type_identity<bool>) { return value.as<bool>(); }

// An enumeration the page sees as a text: by an overload of jsText beside its type.
template <class T>
concept NamedScalar = requires(const T& value) {
    { jsText(value) } -> std::convertible_to<std::string_view>;
};

template <NamedScalar T>
val jsScalar(const T& value) {
    return text(jsText(value));
}

inline void jsonText(std::string& out, std::string_view value) {
    out += '"';
    // Runs that need no escape are copied whole.
    std::size_t from = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(value, from, i - from);
        from = i + 1;
        appendJsonEscaped(out, value[i]);
    }
    out.append(value, from, value.size() - from);
    out += '"';
}

inline void jsonScalar(std::string& out, std::string_view value) { jsonText(out, value); }
inline void jsonScalar(std::string& out, const std::string& value) { jsonText(out, value); }
inline void jsonScalar(std::string& out, bool value) { out += value ? "true" : "false"; }
inline void jsonScalar(std::string& out, int value) { fmt::format_to(std::back_inserter(out), "{}", value); }
inline void jsonScalar(std::string& out, std::size_t value) { fmt::format_to(std::back_inserter(out), "{}", value); }
// The shortest digits that read back as the same double. JSON has no NaN or
// infinity; no view model read as JSON holds one, and null stands for it.
inline void jsonScalar(std::string& out, double value) {
    if (std::isfinite(value)) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else {
        out += "null";
    }
}
template <NamedScalar T>
void jsonScalar(std::string& out, const T& value) {
    jsonText(out, jsText(value));
}

// Calls visit(name, member) for each member of `value` that is there: an
// absent optional is left out, as the declaration's `?` says.
template <class T, class Visit>
void forEachMember(const T& value, Visit visit) {
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const auto& member = value.*f.member;
                    using M = std::decay_t<decltype(member)>;
                    if constexpr (IsOptional<M>::value) {
                        if (member) visit(f.name, *member);
                    } else {
                        visit(f.name, member);
                    }
                }(),
                ...);
        },
        JsStruct<T>::fields);
}

template <class T>
val toJs(const T& value) {
    if constexpr (Mapped<T>) {
        val object = val::object();
        forEachMember(value, [&](const char* name, const auto& member) { object.set(name, toJs(member)); });
        return object;
    } else if constexpr (IsVariant<T>::value) {
        // The alternative held, marked with its kind.
        return std::visit(
            [](const auto& alternative) {
                val object = toJs(alternative);
                object.set("kind", JsStruct<std::decay_t<decltype(alternative)>>::kind);
                return object;
            },
            value);
    } else if constexpr (IsTextMap<T>::value) {
        val object = val::object();
        for (const auto& [key, item] : value) object.set(key, toJs(item));
        return object;
    } else if constexpr (IsVector<T>::value) {
        val array = jsArray();
        for (const auto& item : value) array.call<void>("push", toJs(item));
        return array;
    } else {
        return jsScalar(value);
    }
}

template <class T>
T fromJs(const val& value) {
    if constexpr (Mapped<T>) {
        T out{};
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        using M = std::decay_t<decltype(out.*f.member)>;
                        const val member = value[f.name];
                        if constexpr (IsOptional<M>::value) {
                            if (!member.isUndefined() && !member.isNull()) {
                                out.*f.member = fromJs<typename M::value_type>(member);
                            }
                        } else {
                            out.*f.member = fromJs<M>(member);
                        }
                    }(),
                    ...);
            },
            JsStruct<T>::fields);
        return out;
    } else if constexpr (IsTextMap<T>::value) {
        T out;
        if (value.isUndefined() || value.isNull()) return out;
        const val keys = val::global("Object").call<val>("keys", value);
        for (std::size_t i = 0, n = keys["length"].as<std::size_t>(); i < n; ++i) {
            const std::string key = keys[i].as<std::string>();
            out.emplace(key, fromJs<typename T::mapped_type>(value[key]));
        }
        return out;
    } else if constexpr (IsVector<T>::value) {
        T out;
        for (std::size_t i = 0, n = value["length"].as<std::size_t>(); i < n; ++i) {
            out.push_back(fromJs<typename T::value_type>(value[i]));
        }
        return out;
    } else {
        return jsScalarFrom(value, std::type_identity<T>{});
    }
}

// `value` as JSON text that JSON.parse makes into what toJs gives.
template <class T>
void writeJson(std::string& out, const T& value) {
    if constexpr (Mapped<T>) {
        out += '{';
        bool first = true;
        forEachMember(value, [&](const char* name, const auto& member) {
            if (!first) out += ',';
            first = false;
            jsonText(out, name);
            out += ':';
            writeJson(out, member);
        });
        out += '}';
    } else if constexpr (IsVariant<T>::value) {
        std::visit(
            [&](const auto& alternative) {
                writeJson(out, alternative);
                // The alternative held, marked with its kind, as toJs marks it.
                out.pop_back();
                if (out.back() != '{') out += ',';
                out += "\"kind\":";
                jsonText(out, JsStruct<std::decay_t<decltype(alternative)>>::kind);
                out += '}';
            },
            value);
    } else if constexpr (IsTextMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            jsonText(out, key);
            out += ':';
            writeJson(out, item);
        }
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            writeJson(out, value[i]);
        }
        out += ']';
    } else {
        jsonScalar(out, value);
    }
}

template <class T>
std::string toJson(const T& value) {
    std::string out;
    out.reserve(16384);
    writeJson(out, value);
    return out;
}

// A JSON text handed to the page as a view of its bytes in the module's
// memory, which the page decodes before it calls again: embind's own string
// return reads every byte twice in JavaScript before it decodes them, a
// quarter of the design's whole call.
inline val jsonView(std::string text) {
    static std::string held;
    held = std::move(text);
    return val(emscripten::typed_memory_view(held.size(), reinterpret_cast<const unsigned char*>(held.data())));
}

// Each member's name, and whether it may be absent.
template <class T>
val membersOf() {
    val members = jsArray();
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using M = std::decay_t<decltype(std::declval<T>().*f.member)>;
                    val m = val::object();
                    m.set("name", text(f.name));
                    m.set("optional", IsOptional<M>::value);
                    members.call<void>("push", m);
                }(),
                ...);
        },
        JsStruct<T>::fields);
    return members;
}

// Every struct that crosses, by the name of its declaration.
template <class... T>
val structTable() {
    val table = val::object();
    (table.set(JsStruct<T>::name, membersOf<T>()), ...);
    return table;
}

}  // namespace korvane
