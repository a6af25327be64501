#include "game/ui/hud/HeartSlot.h"

#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

/// Well under a second, so that the countdown never skips one.
constexpr float kTickSeconds = 0.2f;
constexpr int kMinute = 60;
/// From here on a countdown of minutes would grow past its label: a bought period can last weeks.
constexpr TimeSpan kADay{TimeSpan::kDay};
/// From here on the hours would not fit beside the days, nor matter.
constexpr TimeSpan kHundredDays{100 * TimeSpan::kDay};

std::string Two(int number) { return fmt::format("{:02}", number); }

/// Under a day the minutes are not folded into hours (two hours read 119:59); a longer period
/// reads in days and hours, and one of many months in days.
std::string LeftText(int64_t seconds) {
  const TimeSpan left{seconds * TimeSpan::kSecond};
  if (left >= kHundredDays) {
    return Localisation::Translate("Hearts/Days", {{"D", Two(left.Days())}});
  }
  if (left >= kADay) {
    return Localisation::Translate("Hearts/DaysHours",
                                   {{"D", Two(left.Days())}, {"H", Two(left.Hours())}});
  }
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

int64_t SecondsSince(DateTime start) {
  return (WallClock::UtcNow() - start).ticks / TimeSpan::kSecond;
}

bool IsFull() { return GameConstan::GetHeart() >= Currency().PlayerMaxHeart; }

/// Credits the hearts that are due, and gives the moment at which the next one began.
DateTime Credit(DateTime start) {
  const int missing = Currency().PlayerMaxHeart - GameConstan::GetHeart();
  const int64_t due = SecondsSince(start) / GameConstan::timeCoutHeart;
  const int hearts = static_cast<int>(std::min<int64_t>(due, missing));
  if (hearts <= 0) return start;
  GameConstan::AddHeart(hearts);
  const DateTime next = start.AddSeconds(hearts * GameConstan::timeCoutHeart);
  Currency().TimeHeart = GameSetting::ConvertTimeToString(next);
  return next;
}

}  // namespace

REGISTER_COMPONENT(HeartSlot);

void HeartSlot::updateHeart() {
  Tick();
  ShowCount();
}

void HeartSlot::Update() {
  if (nextTick.HasPassed()) Tick();
}

void HeartSlot::Tick() {
  nextTick = Time::Deadline{kTickSeconds, true};
  const bool infinite = GameSetting::CheckImmortalHeart();
  const bool changed = infinite != infinityHeart->IsActiveSelf();
  infinityHeart->SetActive(infinite);
  txtHeart->SetActive(!infinite);
  infinite ? TickInfinite() : TickRefill();
  // A refill clock with every heart in place is left over: from a save taken from another device,
  // whose hearts were not this one's, or from hearts that filled while they were endless. Kept, it
  // would go on differing from what a device with full hearts clears.
  if (infinite && IsFull() && !Currency().TimeHeart.empty()) Currency().TimeHeart = "";

  const std::string start = Currency().TimeHeart;
  if (std::exchange(lastStart, start) != start || changed) ShowCount();
}

void HeartSlot::TickInfinite() {
  // A second begun counts whole here, as the countdown takes the running second as gone.
  const int64_t ticks = GameSetting::ImmortalHeartLeft().ticks;
  ShowCountdown((ticks + TimeSpan::kSecond - 1) / TimeSpan::kSecond);
}

void HeartSlot::TickRefill() {
  if (!IsFull()) {
    const std::optional<DateTime> saved = GameConstan::HeartRefillStart();
    if (saved) {
      refillStart = saved;
    } else if (!refillStart || *refillStart > WallClock::UtcNow()) {
      refillStart = WallClock::UtcNow();
    }
    if (!creditor || creditor == this) refillStart = Credit(*refillStart);
    ShowCountdown(GameConstan::timeCoutHeart - SecondsSince(*refillStart));
  }
  if (!IsFull()) return;
  if (refillStart) ShowCount();
  refillStart.reset();
  if (!Currency().TimeHeart.empty()) Currency().TimeHeart = "";
  txtTimeHeart->SetTerm("Full");
}

void HeartSlot::ShowCount() { txtHeart->SetText(std::to_string(GameConstan::GetHeart())); }

// The second that is running counts as gone, so half an hour starts at 29:59.
void HeartSlot::ShowCountdown(int64_t secondsLeft) {
  txtTimeHeart->ChangeContent(LeftText(std::max<int64_t>(secondsLeft - 1, 0)));
}

}  // namespace game
