/*
 * Converts between a count of ticks from the start of year 1 and calendar fields, Unix seconds and
 * formatted text. Parse and ToString both cut the format into Tokens, so they agree on what a
 * format means. Parse checks the fields before passing them to Of, which does not check them
 * itself.
 */
#include "engine/time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
// The first day lies 719162 days before 1970, so its count is negative and the minus makes the
// offset positive.
constexpr int64_t kUnixEpoch = -kFirstDay.time_since_epoch().count() * TimeSpan::kDay;

/// The letters of a format, in the order of `Fields`.
constexpr std::string_view kFieldLetters = "yMdHmsf";
using Fields = std::array<int, kFieldLetters.size()>;
/// The ticks in the last digit of a fraction of so many digits.
constexpr int kFractionUnits[] = {10'000'000, 1'000'000, 100'000, 10'000, 1000, 100, 10, 1};

chrono::year_month_day CalendarOf(DateTime time) {
  return kFirstDay + chrono::days{time.ticks / TimeSpan::kDay};
}

/// A run of one letter in a format, or a single character that stands for itself.
struct Token {
  // Consumes its part of the caller's format: "yyyy-MM" yields widths 4, 1 and 2 in turn. A run is
  // cut at seven letters, the last index of kFractionUnits.
  explicit Token(std::string_view& format) : letter{format[0]}, field{kFieldLetters.find(letter)} {
    const size_t most = std::min(format.size(), std::size(kFractionUnits) - 1);
    if (IsField()) width = std::min(format.find_first_not_of(letter), most);
    format.remove_prefix(width);
  }

  bool IsField() const { return field != kFieldLetters.npos; }
  // "fff" has unit 10,000, so "250" is read as 2,500,000 ticks and written back as 250.
  int Unit() const { return letter == 'f' ? kFractionUnits[width] : 1; }
  // A lone letter other than f takes one or two digits, so "H" reads both 7 and 17.
  size_t MostDigits() const { return width == 1 && letter != 'f' ? 2 : width; }

  char letter;
  size_t field;
  size_t width = 1;
};

bool Take(const Token& token, std::string_view& text, Fields& fields) {
  if (!token.IsField()) {
    if (!text.starts_with(token.letter)) return false;
    text.remove_prefix(1);
    return true;
  }
  const size_t digits =
      std::min({text.find_first_not_of("0123456789"), text.size(), token.MostDigits()});
  // At least one digit and at most seven remain, so stoi neither gets an empty string nor
  // overflows.
  if (digits < token.width) return false;
  fields[token.field] = std::stoi(std::string{text.substr(0, digits)}) * token.Unit();
  text.remove_prefix(digits);
  return true;
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days firstOfMonth = chrono::year{year} / month / 1;
  // Days and times are simply added, so 32 January becomes 1 February.
  return {((firstOfMonth - kFirstDay).count() + day - 1) * TimeSpan::kDay + hour * TimeSpan::kHour +
          minute * TimeSpan::kMinute + second * TimeSpan::kSecond};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return {kUnixEpoch + seconds * TimeSpan::kSecond};
}

int DateTime::DaysInMonth(int year, int month) {
  return unsigned{(chrono::year{year} / month / chrono::last).day()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
  // Fields the format leaves out stay at 1 January of year 1, midnight.
  Fields fields{1, 1, 1};
  while (!format.empty()) {
    if (!Take(Token{format}, text, fields)) return std::nullopt;
  }
  const auto [year, month, day, hour, minute, second, fraction] = fields;
  // The month is checked before DaysInMonth uses it.
  const bool exists = year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
                      day <= DaysInMonth(year, month) && hour < 24 && minute < 60 && second < 60;
  if (!exists || !text.empty()) return std::nullopt;
  return Of(year, month, day, hour, minute, second) + TimeSpan{fraction};
}

std::string DateTime::ToString(std::string_view format) const {
  const int fraction = ticks % TimeSpan::kSecond;
  const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second(), fraction};
  std::string text;
  while (!format.empty()) {
    if (const Token token{format}; token.IsField()) {
      // The width pads but never cuts: "yy" writes 2024 in full.
      text += fmt::format("{:0{}}", fields[token.field] / token.Unit(), token.width);
    } else {
      text += token.letter;
    }
  }
  return text;
}

int DateTime::Year() const { return int{CalendarOf(*this).year()}; }
int DateTime::Month() const { return unsigned{CalendarOf(*this).month()}; }
int DateTime::Day() const { return unsigned{CalendarOf(*this).day()}; }
int DateTime::DayOfYear() const { return (*this - Of(Year(), 1, 1)).Days() + 1; }
int64_t DateTime::UnixSeconds() const { return (ticks - kUnixEpoch) / TimeSpan::kSecond; }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from zero so that years carry over: 31 January 2024 plus one gives 24289, which
  // is year 2024, month 2, and the day drops to 29.
  const int index = Year() * 12 + Month() - 1 + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  return Of(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

}  // namespace engine
