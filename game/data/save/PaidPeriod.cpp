#include "game/data/save/PaidPeriod.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "platform/BootClock.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Json;
using engine::TimeSpan;
namespace BootClock = platform::BootClock;

constexpr char kStart[] = "start";
constexpr char kSeconds[] = "seconds";

/// A wall clock that merely wavers against the device's own is not set.
constexpr TimeSpan kWaver = TimeSpan::FromSeconds(1);
/// How often what the device saw of a running period is written down. A game killed loses at most
/// this much of it, on a device that starts again on a clock set back meanwhile.
constexpr TimeSpan kNoteEvery = TimeSpan::FromSeconds(5);

/// What this device saw of one period, and its clocks when it last looked. It is this device's
/// own: another device's clock is set, or not, on its own.
///
/// The wall clock cannot tell a clock put right from time gone by, so what went by is measured by
/// the device's own clock, which no one sets, for as long as the device has not been started
/// again; only across a new start does the wall clock measure it, and then a clock that reads
/// behind its last reading counts nothing gone.
struct Seen {
  DateTime start;  ///< Of the period seen.
  bool known = false;
  TimeSpan gone;  ///< Of the period, by this device's reckoning.
  DateTime wall;  ///< UTC, when it last looked.
  std::optional<BootClock::Reading> boot;
  /// How far the wall clock was set back, net, since the device started: a period begun now is
  /// dated by the clock as it read before, so that a device whose clock is right reads it whole.
  TimeSpan setBack;
  std::optional<TimeSpan> notedGone;  ///< `gone` as last written down.
};

struct SeenThisRun {
  std::map<std::string, Seen, std::less<>> byKey;
};

/// Saves before the device had a clock of its own kept the latest reading, brought forward by how
/// far the clock had been set back.
void ReadTheOlderForm(const Json& kept, Seen& seen) {
  const TimeSpan behind{std::max<int64_t>(kept["behind"].AsInt64(), 0)};
  const DateTime latest{kept["latest"].AsInt64()};
  seen.gone = std::max(latest - seen.start, TimeSpan{});
  seen.wall = latest - behind;
}

Seen Read(std::string_view key, DateTime start) {
  Seen seen{.start = start};
  const Json kept = Json::TryParse(engine::Prefs::GetString(key)).value_or(Json{});
  if (!kept.IsObject() || kept[kStart] != Json(start.ToString())) return seen;  // Another's.
  if (kept["gone"].IsInt() && kept["wall"].IsInt()) {
    seen.gone = TimeSpan{std::max<int64_t>(kept["gone"].AsInt64(), 0)};
    seen.wall = DateTime{kept["wall"].AsInt64()};
    seen.setBack = TimeSpan{std::max<int64_t>(kept["setBack"].AsInt64(), 0)};
    if (kept["boot"].IsString() && kept["sinceBoot"].IsInt()) {
      seen.boot = {kept["boot"].AsString(), TimeSpan{kept["sinceBoot"].AsInt64()}};
    }
  } else if (kept["latest"].IsInt() && kept["behind"].IsInt()) {
    ReadTheOlderForm(kept, seen);
  } else {
    return seen;
  }
  seen.known = true;
  seen.notedGone = seen.gone;
  return seen;
}

Seen& SeenOf(std::string_view key, DateTime start) {
  auto& byKey = engine::PerRun<SeenThisRun>().byKey;
  auto found = byKey.find(key);
  if (found == byKey.end()) found = byKey.emplace(std::string{key}, Seen{.start = start}).first;
  if (found->second.start != start || !found->second.known) found->second = Read(key, start);
  return found->second;
}

void Note(std::string_view key, Seen& seen) {
  seen.notedGone = seen.gone;
  Json::Object kept{{kStart, seen.start.ToString()},
                    {"gone", seen.gone.ticks},
                    {"wall", seen.wall.ticks},
                    {"setBack", seen.setBack.ticks}};
  if (seen.boot) {
    kept.emplace_back("boot", seen.boot->boot);
    kept.emplace_back("sinceBoot", seen.boot->sinceBoot.ticks);
  }
  engine::Prefs::SetString(key, Json(std::move(kept)).Dump());
}

/// Brings what the device saw up to now. True when the wall clock moved otherwise than time went
/// by, so that what it reads now is worth writing down at once.
bool LookNow(Seen& seen) {
  const DateTime wall = engine::WallClock::UtcNow();
  const auto boot = BootClock::Now();
  bool clockMoved = false;
  if (!seen.known) {
    // First seen here: measured from its start by this clock, and one begun by a clock ahead of
    // this one begins now.
    seen.gone = std::max(wall - seen.start, TimeSpan{});
    seen.known = clockMoved = true;
  } else if (const auto byBoot = boot && seen.boot ? boot->Since(*seen.boot) : std::nullopt) {
    const TimeSpan wallMoved = wall - seen.wall;
    seen.gone = seen.gone + *byBoot;
    seen.setBack = std::max(seen.setBack + *byBoot - wallMoved, TimeSpan{});
    clockMoved = wallMoved - *byBoot > kWaver || *byBoot - wallMoved > kWaver;
  } else {
    // Started again since: a clock set back meanwhile gives nothing, and takes nothing.
    seen.gone = seen.gone + std::max(wall - seen.wall, TimeSpan{});
    seen.setBack = {};
    clockMoved = true;
  }
  seen.wall = wall;
  seen.boot = boot;
  return clockMoved;
}

}  // namespace

std::string PaidPeriod::Text() const {
  const int64_t seconds = length.ticks / TimeSpan::kSecond;
  return Json(Json::Object{{kStart, start.ToString()}, {kSeconds, seconds}}).Dump();
}

std::optional<PaidPeriod> PaidPeriod::Read(std::string_view text) {
  const Json period = Json::TryParse(text).value_or(Json{});
  if (!period.IsObject() || !period[kStart].IsString() || !period[kSeconds].IsInt()) return {};
  const auto start = DateTime::Parse(period[kStart].AsString());
  const int64_t seconds = period[kSeconds].AsInt64();
  if (!start || seconds < 0) return {};
  return PaidPeriod{*start, TimeSpan{seconds * TimeSpan::kSecond}};
}

PaidPeriod PaidPeriod::StartingNow(TimeSpan length, std::string_view seenKey) {
  auto& byKey = engine::PerRun<SeenThisRun>().byKey;
  const auto earlier = byKey.find(seenKey);
  TimeSpan setBack{};
  if (earlier != byKey.end() && earlier->second.known) {
    LookNow(earlier->second);
    setBack = earlier->second.setBack;
  }
  // In the member's own whole seconds, so that what is read back is what began.
  const DateTime wall = engine::WallClock::UtcNow();
  const DateTime now = wall + setBack;
  const PaidPeriod period{now - TimeSpan{now.ticks % TimeSpan::kSecond}, length};
  // What was seen of the period before is not this one's: it starts its own reckoning.
  Seen& seen = byKey[std::string{seenKey}];
  seen = {.start = period.start,
          .known = true,
          .gone = now - period.start,
          .wall = wall,
          .boot = BootClock::Now(),
          .setBack = setBack};
  Note(seenKey, seen);
  return period;
}

TimeSpan PaidPeriod::Left(std::string_view seenKey) const {
  Seen& seen = SeenOf(seenKey, start);
  const bool clockMoved = LookNow(seen);
  // Once it is seen over, it stays over, whatever the clock does next: `gone` only grows.
  const bool ranWhenNoted = !seen.notedGone || *seen.notedGone < length;
  if (ranWhenNoted && (clockMoved || !seen.notedGone || seen.gone - *seen.notedGone >= kNoteEvery ||
                       seen.gone >= length)) {
    Note(seenKey, seen);
  }
  return std::max(length - seen.gone, TimeSpan{});
}

}  // namespace game
