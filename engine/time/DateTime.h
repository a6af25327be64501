#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, positive or negative, in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t kSecond = 10'000'000;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {static_cast<int64_t>(seconds * kSecond + (seconds < 0 ? -0.5 : 0.5))};
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  /// The fields of a countdown: 26 hours are 1 day and 2 hours. All carry the span's sign.
  constexpr int Days() const { return ticks / kDay; }
  constexpr int Hours() const { return ticks / kHour % 24; }
  constexpr int Minutes() const { return ticks / kMinute % 60; }
  constexpr int Seconds() const { return ticks / kSecond % 60; }

  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kHour; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and a clock, in no particular zone: ticks since 0001/01/01 00:00:00.
struct DateTime {
  static constexpr std::string_view kStandardFormat = "yyyy/MM/dd HH:mm:ss";

  int64_t ticks = 0;

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(int64_t seconds);
  static int DaysInMonth(int year, int month);

  /// In a format, yyyy, MM, dd, HH, mm, ss and f to fffffff stand for that many digits, a single
  /// M, d, H, m or s for one or two, and anything else for itself. Parsing is exact.
  static std::optional<DateTime> Parse(std::string_view text,
                                       std::string_view format = kStandardFormat);
  std::string ToString(std::string_view format = kStandardFormat) const;

  int Year() const;
  int Month() const;                                                  ///< From 1.
  int Day() const;                                                    ///< From 1.
  int DayOfYear() const;                                              ///< From 1.
  int DayOfWeek() const { return (ticks / TimeSpan::kDay + 1) % 7; }  ///< Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kDay}; }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  int64_t UnixSeconds() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// A day that the month lacks becomes its last.
  DateTime AddMonths(int months) const;

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
