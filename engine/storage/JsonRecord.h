/*
 * Walks a C++ value and a `Json` tree side by side, each branch chosen at compile time from the
 * type. `FromJson` starts from a default value and fills it. Structs go through `VisitFields`,
 * whose list of names is cut up in step with the fields, and members come back to `FromJson`
 * through `ReadMember`, which adds the member's name to an error. `ToJson` writes the same shapes
 * that `FromJson` reads.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/JsonFields.h"

/// Converts between JSON and numbers, texts, enumerations, structs with `JSON_FIELDS`, and lists
/// and maps of those.
namespace engine {
namespace detail {

template <class T>
concept JsonMap = requires {
  typename T::mapped_type;
};

template <class T>
concept JsonRecord = requires(T record) {
  record.VisitFields([](const auto&...) {});
};

/// Takes the first name off "ID, Name, Coins".
std::string_view TakeFieldName(std::string_view& names);

void ReadKey(const std::string& name, int& key);
inline void ReadKey(const std::string& name, std::string& key) { key = name; }

[[noreturn]] void ThrowWithin(std::string_view member, const JsonError& error);

}  // namespace detail

/// Throws `JsonError` on a wrong shape. A field that is absent or null keeps its default, and a
/// member that is no field is ignored.
template <class T>
T FromJson(const Json& json);

namespace detail {

template <class T>
void ReadMember(std::string_view name, const Json& json, T& value) {
  try {
    value = FromJson<T>(json);
  } catch (const JsonError& error) {
    // Nested calls each add their name: an error in `b` inside `a` reads "a": "b": and then the
    // reason.
    ThrowWithin(name, error);
  }
}

template <class T>
void ReadField(const Json& object, std::string_view name, T& field) {
  // An absent member reads as null, so in both cases nothing is written and the field's
  // initialiser stands.
  if (const Json& member = object[name]; !member.IsNull()) ReadMember(name, member, field);
}

}  // namespace detail

template <class T>
T FromJson(const Json& json) {
  T value{};
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (detail::JsonRecord<T>) {
    // Called for its throw alone: a value of another kind must not pass for an object whose fields
    // are all absent.
    json.AsObject();
    // The comma fold runs from left to right, so each call takes the name that belongs to its
    // field.
    value.VisitFields([&](std::string_view names, auto&... fields) {
      (detail::ReadField(json, detail::TakeFieldName(names), fields), ...);
    });
  } else if constexpr (detail::JsonMap<T>) {
    for (const auto& [name, member] : json.AsObject()) {
      typename T::key_type key{};
      detail::ReadKey(name, key);
      detail::ReadMember(name, member, value[key]);
    }
  } else {
    for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
  }
  return value;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (detail::JsonRecord<T>) {
    Json::Object object;
    value.VisitFields([&](std::string_view names, const auto&... fields) {
      (object.emplace_back(detail::TakeFieldName(names), ToJson(fields)), ...);
    });
    return object;
  } else if constexpr (detail::JsonMap<T>) {
    Json::Object object;
    // The integer key 7 becomes the name "7", which `ReadKey` turns back into 7; a string key goes
    // in without quotes.
    for (const auto& [key, member] : value) object.emplace_back(Json(key).Text(), ToJson(member));
    return object;
  } else {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return items;
  }
}

}  // namespace engine
