#include "game/data/save/PaidPeriod.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Json;
using engine::TimeSpan;

constexpr char kStart[] = "start";
constexpr char kSeconds[] = "seconds";

/// A clock that merely wavers is not set back.
constexpr TimeSpan kWaver = TimeSpan::FromSeconds(1);
/// How often what the device saw of a running period is written down. A game killed loses at most
/// this much of it: a clock set back after that gives no more than this again.
constexpr TimeSpan kNoteEvery = TimeSpan::FromSeconds(5);

/// What this device saw of one period, with its clock's readings brought forward by `behind`, the
/// time by which the clock was found set back. It is this device's own: another device's clock is
/// set back, or not, on its own.
struct Seen {
  DateTime start;                  ///< Of the period seen.
  std::optional<DateTime> latest;  ///< The latest reading while it ran.
  TimeSpan behind;
  std::optional<DateTime> noted;  ///< `latest` as last written down.
};

struct SeenThisRun {
  std::map<std::string, Seen, std::less<>> byKey;
};

Seen Read(std::string_view key, DateTime start) {
  Seen seen{.start = start};
  const Json kept = Json::TryParse(engine::Prefs::GetString(key)).value_or(Json{});
  if (!kept.IsObject() || kept[kStart] != Json(start.ToString()) || !kept["latest"].IsInt() ||
      !kept["behind"].IsInt()) {
    return seen;  // Another period's, or none.
  }
  seen.latest = seen.noted = DateTime{kept["latest"].AsInt64()};
  seen.behind = TimeSpan{std::max<int64_t>(kept["behind"].AsInt64(), 0)};
  return seen;
}

Seen& SeenOf(std::string_view key, DateTime start) {
  auto& byKey = engine::PerRun<SeenThisRun>().byKey;
  auto found = byKey.find(key);
  if (found == byKey.end()) found = byKey.emplace(std::string{key}, Seen{.start = start}).first;
  if (found->second.start != start || !found->second.latest) found->second = Read(key, start);
  return found->second;
}

void Note(std::string_view key, Seen& seen) {
  seen.noted = seen.latest;
  const Json kept = Json::Object{{kStart, seen.start.ToString()},
                                 {"latest", seen.latest->ticks},
                                 {"behind", seen.behind.ticks}};
  engine::Prefs::SetString(key, kept.Dump());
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
  // In the member's own whole seconds, so that what is read back is what began.
  const DateTime now = engine::WallClock::UtcNow();
  const PaidPeriod period{now - TimeSpan{now.ticks % TimeSpan::kSecond}, length};
  // What was seen of an earlier period with the same start, before the clock went back, is not
  // this one's.
  Seen& seen = engine::PerRun<SeenThisRun>().byKey[std::string{seenKey}];
  seen = {.start = period.start, .latest = now};
  Note(seenKey, seen);
  return period;
}

TimeSpan PaidPeriod::Left(std::string_view seenKey) const {
  Seen& seen = SeenOf(seenKey, start);
  DateTime reading = engine::WallClock::UtcNow() + seen.behind;
  bool setBack = false;
  if (seen.latest && reading < *seen.latest - kWaver) {
    setBack = true;
  } else if (!seen.latest && reading < start) {
    // Begun by a clock ahead of this one, or before this one was set back: it begins now here.
    seen.latest = start;
    setBack = true;
  }
  if (setBack) {
    seen.behind = seen.behind + (*seen.latest - reading);
    reading = *seen.latest;
  }
  if (!seen.latest || reading > *seen.latest) seen.latest = reading;
  // Once it is seen over, it stays over, whatever the clock does next.
  const bool ranWhenNoted = !seen.noted || *seen.noted < End();
  if (setBack || (ranWhenNoted && (!seen.noted || *seen.latest - *seen.noted >= kNoteEvery ||
                                   *seen.latest >= End()))) {
    Note(seenKey, seen);
  }
  return std::max(End() - reading, TimeSpan{});
}

}  // namespace game
