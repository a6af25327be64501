/*
 * Brings one stored JSON value into an int, a float or a text and reports how closely it fitted.
 * Numbers go through a double, checked against the target's range before the cast. On `Nothing`
 * the output is left untouched, so a caller's default survives.
 */
#include "game/data/save/SavedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Parse.h"

namespace game::SavedValue {
namespace {

using engine::Json;

/// The number that the value is or that its text holds.
std::optional<double> NumberIn(const Json& saved) {
  if (saved.IsNumber()) return saved.AsDouble();
  if (!saved.IsString()) return std::nullopt;
  const std::optional<Json> inText = Json::TryParse(engine::Trim(saved.AsString()));
  if (!inText || !inText->IsNumber()) return std::nullopt;
  return inText->AsDouble();
}

template <class T>
bool IsWithin(double number) {
  // `lowest` is needed because a float's `min` is its smallest positive value; NaN fails both
  // comparisons.
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

}  // namespace

Read AsInt(const Json& saved, int& value) {
  if (saved.IsNumber()) {
    try {
      value = saved.AsInt();
      return Read::Exactly;
    } catch (const engine::JsonError&) {
    }
  }
  const std::optional<double> number = NumberIn(saved);
  // Truncated before the range check: 2147483647.5 still fits as 2147483647, while 2147483648
  // gives `Nothing`.
  if (!number || !IsWithin<int>(std::trunc(*number))) return Read::Nothing;
  value = static_cast<int>(std::trunc(*number));
  return Read::Mended;
}

Read AsFloat(const Json& saved, float& value) {
  const std::optional<double> number = NumberIn(saved);
  if (!number || !IsWithin<float>(*number)) return Read::Nothing;
  value = static_cast<float>(*number);
  return saved.IsNumber() ? Read::Exactly : Read::Mended;
}

Read AsText(const Json& saved, std::string& value) {
  value = saved.Text();
  return saved.IsString() || saved.IsNull() ? Read::Exactly : Read::Mended;
}

}  // namespace game::SavedValue
