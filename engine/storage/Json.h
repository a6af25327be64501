#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in the order of insertion.
///   Json reply = Json::Object{{"id", 7}, {"tags", Json::Array{"a", "b"}}};
///   int id = reply["id"].AsInt();
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::integral T>
  Json(T number) : value{static_cast<int64_t>(number)} {}
  Json(bool flag) : value{flag} {}
  /// Written with the fewest digits that give the same float back: 0.1f is 0.1.
  Json(float number);
  Json(double number) : value{number} {}
  Json(const char* text) : value{std::string{text}} {}
  Json(std::string_view text) : value{std::string{text}} {}
  Json(std::string text) : value{std::move(text)} {}
  Json(Array items) : value{std::move(items)} {}
  Json(Object members) : value{std::move(members)} {}

  /// Throws `JsonError` with the line and the reason.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact: no blanks, no line breaks.
  std::string Dump() const;
  /// A string's content, nothing for null, the JSON text of anything else.
  std::string Text() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInt() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  /// Each throws `JsonError` if the value is of another kind or does not fit. 3.0 is an integer.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  int IntOr(int fallback) const { return IsNull() ? fallback : AsInt(); }
  float FloatOr(float fallback) const { return IsNull() ? fallback : AsFloat(); }
  std::string StringOr(std::string fallback) const { return IsNull() ? fallback : AsString(); }

  /// The number of items or members; 0 for anything else.
  size_t Size() const;
  const Json* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// Null where there is no such member or item, so lookups chain. Reading never inserts.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](size_t index) const;

  /// The member, added as null if it is new. A null value becomes an object first.
  Json& Ensure(std::string_view name);
  /// A member that exists keeps its place.
  void Set(std::string_view name, Json member) { Ensure(name) = std::move(member); }
  bool Remove(std::string_view name);
  /// A null value becomes an array first.
  void Add(Json item);

  bool operator==(const Json& other) const;

 private:
  void DumpTo(std::string& out) const;
  template <class T>
  const T& As(std::string_view expected) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
