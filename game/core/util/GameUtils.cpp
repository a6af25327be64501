/*
 * Builds texts for durations and ages, and strips symbols from text. `GetTimeString` fills a
 * format from the largest unit down, `TimeAgo2` picks a translated term by age, and `RemoveEmoji`
 * filters whole characters. None of them keeps state between calls.
 */
#include "game/core/util/GameUtils.h"

#include "engine/base/Unicode.h"
#include "engine/text/Localisation.h"
#include "game/core/Engine.h"
#include "game/data/TimeUtils.h"

namespace game::GameUtils {
namespace {

struct DurationUnit {
  char letter;
  int seconds;
  // How many of this unit make one of the next larger. Days have 0, which is never used as a
  // divisor, since no unit comes before them.
  int perLargerUnit;
};

constexpr DurationUnit kDurationUnits[] = {
    {'d', 86400, 0}, {'h', 3600, 24}, {'m', 60, 60}, {'s', 1, 60}};

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365;

constexpr char32_t kEnclosingKeycap = 0x20E3;
/// Most emoji lie beyond it.
constexpr char32_t kEndOfBasicPlane = 0xFFFF;

bool Replace(std::string& text, const std::string& placeholder, std::string_view value) {
  if (text.find(placeholder) == std::string::npos) return false;
  text = ReplaceAll(std::move(text), placeholder, value);
  return true;
}

/// In the player's language: a chat full of "3 days ago" in English reads as a foreign screen.
std::string Ago(bool isOne, std::string_view one, int count, std::string_view units) {
  const std::string term = fmt::format("Social/AGO_{}", isOne ? one : units);
  return Localisation::Translate(term, {{"N", std::to_string(count)}});
}

bool IsSymbolOrControl(char32_t character) {
  using enum Unicode::Category;
  // The keycap mark is named because its category, an enclosing mark, is not in the list below.
  if (character > kEndOfBasicPlane || character == kEnclosingKeycap) return true;
  const Unicode::Category category = Unicode::CategoryOf(character);
  // Of the symbols only `So` is dropped, so "+" and "$" stay. Line breaks are `Cc` and go.
  return category == So || category == Cc || category == Cf || category == Cs || category == Co ||
         category == Cn;
}

}  // namespace

// For 90000 seconds, "%d %hh" gives "1 01": once days are filled in, the 25 hours are reduced
// modulo 24. Without days in the format they stay 25.
std::string GetTimeString(std::string format, int seconds) {
  bool hasLargerUnit = false;
  for (const DurationUnit& unit : kDurationUnits) {
    int count = seconds / unit.seconds;
    if (hasLargerUnit) count %= unit.perLargerUnit;
    const std::string placeholder{'%', unit.letter};
    // The doubled form is tried first, since "%h" also matches the start of "%hh" and would leave
    // a stray letter. The flag looks only at the unit just before, so a format that skips a unit
    // lets the next one count in full: "%d %m" shows 1500 minutes for 90000 seconds.
    hasLargerUnit = Replace(format, placeholder + unit.letter, fmt::format("{:02}", count)) ||
                    Replace(format, placeholder, std::to_string(count));
  }
  Replace(format, "%ms", std::to_string(hasLargerUnit ? 0 : seconds * int64_t{1000}));
  return format;
}

std::string TimeAgo2(DateTime dateTime) {
  const TimeSpan age = TimeUtils::GetStableServerTime() - dateTime;
  const int days = age.Days();
  // An age below zero also ends here.
  if (age < TimeSpan::FromMinutes(1)) {
    // A line stamped ahead by a clock that runs fast was still written a moment ago.
    return Ago(false, {}, age.Seconds() < 0 ? 1 : age.Seconds(), "SECONDS");
  }
  if (age < TimeSpan::FromHours(1)) {
    // Below one hour the minutes part is the whole age, so 119 seconds give 1 and the term for one
    // minute.
    return Ago(age.Minutes() < 2, "ONE_MINUTE", age.Minutes(), "MINUTES");
  }
  if (days < 1) return Ago(age.Hours() < 2, "ONE_HOUR", age.Hours(), "HOURS");
  // 47 hours are still one whole day, hence yesterday; 48 hours are 2 days.
  if (age <= TimeSpan::FromDays(kDaysPerMonth)) return Ago(days < 2, "YESTERDAY", days, "DAYS");
  if (age <= TimeSpan::FromDays(kDaysPerYear)) {
    return Ago(days <= kDaysPerMonth, "ONE_MONTH", days / kDaysPerMonth, "MONTHS");
  }
  return Ago(days <= kDaysPerYear, "ONE_YEAR", days / kDaysPerYear, "YEARS");
}

std::string RemoveEmoji(std::string_view text) {
  // Decoded first, so that a character of several bytes is removed whole or not at all.
  std::u32string characters = Unicode::Decode(text);
  std::erase_if(characters, IsSymbolOrControl);
  return Unicode::Encode(characters);
}

}  // namespace game::GameUtils
