#include "engine/storage/Prefs.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PaidPeriod.h"

// Infinite hearts are a paid period: what the player bought or claimed of them travels whole with
// the save, and only their end, by the clock, takes them away.

namespace game::GameSetting {
namespace {

using engine::TimeSpan;
using engine::Prefs::DeleteKey;
using engine::Prefs::GetInt;
using engine::Prefs::HasKey;

/// What this device saw of the running period, by its own clock.
constexpr char kSeenKey[] = "InfiniteHeartsSeen";
/// Where older saves kept the minutes, on the device alone.
constexpr const char* kOlderMinutes = PlayerPrefKey::TIME_INFINITY_HEART;
constexpr char kOlderStartMember[] = "time_heart_infinity1";

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

/// An older save kept the start alone, and the minutes on the device that granted them: that
/// device carries both into the period, once. A device without them leaves the start for the
/// device that has them, since the minutes are not its to end.
void CarryInTheOlderForm(DataCurrency& currency) {
  const std::string olderStart = currency.TimeHeartInfinity;
  if (olderStart.empty()) return;
  const auto start = TryParseExactFormat(olderStart);
  if (start && currency.InfiniteHearts.empty()) {
    if (!HasKey(kOlderMinutes)) return;
    const TimeSpan minutes = TimeSpan::FromMinutes(std::max(GetInt(kOlderMinutes), 0));
    currency.InfiniteHearts = PaidPeriod{*start, minutes}.Text();
  }
  currency.Delete(kOlderStartMember);
  DeleteKey(kOlderMinutes);
}

std::optional<PaidPeriod> Period() {
  DataCurrency& currency = Currency();
  CarryInTheOlderForm(currency);
  return PaidPeriod::Read(currency.InfiniteHearts.Get());
}

}  // namespace

engine::TimeSpan ImmortalHeartLeft() {
  const auto period = Period();
  return period ? period->Left(kSeenKey) : engine::TimeSpan{};
}

bool CheckImmortalHeart() { return ImmortalHeartLeft() > engine::TimeSpan{}; }

void AddImmortalHeart(engine::TimeSpan length) {
  // A period that is over stays in the save as it was: only a new one replaces it.
  const auto period = Period();
  const bool running = period && period->Left(kSeenKey) > engine::TimeSpan{};
  const PaidPeriod longer = running ? PaidPeriod{period->start, period->length + length}
                                    : PaidPeriod::StartingNow(length, kSeenKey);
  Currency().InfiniteHearts = longer.Text();
}

}  // namespace game::GameSetting
