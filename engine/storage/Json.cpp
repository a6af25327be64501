/*
 * Writes JSON values as text and gives typed access to them. The `As...` getters throw `JsonError`
 * through `Mismatch` when the kind is wrong, whereas `Find`, `Size` and the subscripts answer with
 * null or 0. `Ensure` and `Add` turn a null value into an object or an array, so a document can be
 * built up from nothing.
 */
#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Unicode.h"

namespace engine {
namespace {

// The subscripts return this for whatever is absent, so look-ups can be chained through missing
// members.
const Json kNull;

void DumpNumber(double number, std::string& out) {
  const std::string text = std::isfinite(number) ? fmt::format("{}", number) : "null";
  out += text;
  // Keeps a real number recognisable as one: 3 is written as 3.0, while 0.5, 1e+20 and null
  // already hold other characters.
  if (text.find_first_not_of("-0123456789") == text.npos) out += ".0";
}

void DumpString(std::string_view text, std::string& out) {
  // The two lists run in parallel: a newline is at index 4 here, and index 4 below is `n`.
  constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  out += '"';
  while (!text.empty()) {
    const char32_t character = Unicode::TakeFirst(text);
    if (const size_t at = kEscaped.find(character); at != kEscaped.npos) {
      out += {'\\', kEscapes[at]};
    } else if (character < ' ') {
      out += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      Unicode::Append(out, character);
    }
  }
  out += '"';
}

[[noreturn]] void Mismatch(const Json& found, std::string_view expected) {
  // Keeps a large document from filling the message.
  constexpr size_t kMostQuoted = 40;
  throw JsonError{fmt::format("{} is not {}", Unicode::Left(found.Dump(), kMostQuoted), expected)};
}

}  // namespace

Json::Json(float number) : value{static_cast<double>(number)} {
  const std::string digits = fmt::format("{}", number);
  // A plain cast would turn 0.1f into 0.10000000149011612. Parsing the float's shortest digits
  // gives the double 0.1, which is also what gets dumped.
  std::from_chars(digits.data(), digits.data() + digits.size(), std::get<double>(value));
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& out) const {
  if (IsObject()) {
    out += '{';
    for (const auto& [name, member] : AsObject()) {
      // No written value ends in an opening brace, so one at the end means that this is the first
      // member. The array branch does the same with its bracket.
      if (out.back() != '{') out += ',';
      DumpString(name, out);
      member.DumpTo(out += ':');
    }
    out += '}';
  } else if (IsArray()) {
    out += '[';
    for (const Json& item : AsArray()) item.DumpTo(out.back() == '[' ? out : out += ',');
    out += ']';
  } else if (IsString()) {
    DumpString(AsString(), out);
  } else if (IsInt()) {
    out += std::to_string(AsInt64());
  } else if (IsNumber()) {
    DumpNumber(AsDouble(), out);
  } else {
    out += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

std::string Json::Text() const { return IsNull() ? "" : IsString() ? AsString() : Dump(); }

template <class T>
const T& Json::As(std::string_view expected) const {
  if (const T* held = std::get_if<T>(&value)) return *held;
  Mismatch(*this, expected);
}

bool Json::AsBool() const { return As<bool>("true or false"); }

int Json::AsInt() const {
  const int64_t number = AsInt64();
  // 3000000000, for example, is a whole number but does not fit.
  if (!std::in_range<int>(number)) Mismatch(*this, "a 32-bit number");
  return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
  const double* real = std::get_if<double>(&value);
  // A real without a fraction is accepted, so 3.0 gives 3. With 3.5, or from 2^63 up, where the
  // conversion would overflow, the line below throws because the value held is a double.
  if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return *real;
  return As<int64_t>("a whole number");
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }
// Integers are converted, and beyond 2^53 they may be rounded.
double Json::AsDouble() const { return IsInt() ? AsInt64() : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return As<Array>("an array"); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }

size_t Json::Size() const {
  return IsArray() ? AsArray().size() : IsObject() ? AsObject().size() : 0;
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(AsObject(), name, &Member::first);
  return found == AsObject().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  return member ? *member : kNull;
}

const Json& Json::operator[](size_t index) const {
  return IsArray() && index < Size() ? AsArray()[index] : kNull;
}

Json& Json::Ensure(std::string_view name) {
  if (IsNull()) value = Object{};
  if (!IsObject()) Mismatch(*this, "an object");
  Object& members = std::get<Object>(value);
  const auto found = std::ranges::find(members, name, &Member::first);
  // A new member starts as null, so a further `Ensure` or `Add` on it can make it an object or an
  // array.
  return found != members.end() ? found->second : members.emplace_back(name, nullptr).second;
}

bool Json::Remove(std::string_view name) {
  Object* members = std::get_if<Object>(&value);
  // Removes every member of that name and tells whether there was one.
  return members && std::erase_if(*members, [&](const Member& m) { return m.first == name; }) > 0;
}

void Json::Add(Json item) {
  if (IsNull()) value = Array{};
  if (!IsArray()) Mismatch(*this, "an array");
  std::get<Array>(value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  // An integer and a real are held as different types, which `value` would call unequal; as
  // doubles, 3 equals 3.0.
  if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) {
    return AsDouble() == other.AsDouble();
  }
  if (!IsObject() || !other.IsObject()) return value == other.value;
  // The order of members does not matter, but that of array items does.
  return std::ranges::is_permutation(AsObject(), other.AsObject());
}

}  // namespace engine
