/*
 * Derives the state of the season pass from the save and the tables at each call, and writes the
 * start stamp when it is blank. `PointSeasonPass` supplies the reached tier and the points. The
 * last gift acts as one more tier: it is next when its id is one above the reached tier, which
 * both the bar and the last-gift test rely on.
 */
#include "game/data/events/SeasonPassRules.h"

#include <fmt/core.h>

#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/data/GrantReward.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"

namespace game::SeasonPassRules {
namespace {

using namespace engine;

DataSeasonPass& Season() { return DataManager::GetDataModel().dataSeasonPass; }

int Cost(int tier) { return PointSeasonPass::GetPoinLevel(tier); }

}  // namespace

int Tiers() { return static_cast<int>(ConnectDB::SeasonPassData.size()); }

const LastGiftSSPData* LastGift() {
  return ConnectDB::LasGiftSSPData.empty() ? nullptr : &ConnectDB::LasGiftSSPData.front();
}

bool IsBought() { return Season().SSP_PURCHASE == DataSeasonPass::kOk; }

DateTime StampStart() {
  const DateTime now = WallClock::UtcNow();
  StoredText& stamp = Season().SSP_TIME_START;
  // Only a blank stamp is filled. One that does not parse stays as stored, and this call answers
  // with the present time.
  if (stamp.empty()) stamp = now.ToString();
  return DateTime::Parse(stamp.Get()).value_or(now);
}

DateTime End(DateTime start) { return start.AddMonths(1); }

bool IsPastSeason() {
  const auto start = DateTime::Parse(Season().SSP_TIME_START.Get());
  // A start that does not parse gives false. The days are counted apart from the calendar month of
  // `End`: a start on 1 January is past on the 31st here, while `End` gives 1 February.
  return start && start->AddDays(DataSeasonPass::kSeasonDays) <= WallClock::UtcNow();
}

bool IsLastGiftReached() {
  const LastGiftSSPData* gift = LastGift();
  const int reached = PointSeasonPass::GetCurrentLevel();
  return gift && gift->ID == reached + 1 &&
         PointSeasonPass::GetCurrentPoint(gift->ID) >= gift->Point;
}

Progress ProgressNow(bool unlockPending) {
  using PointSeasonPass::GetCurrentPoint;
  const int reached = PointSeasonPass::GetCurrentLevel();
  const LastGiftSSPData* gift = LastGift();
  const bool giftIsNext = gift && gift->ID == reached + 1;
  if (!unlockPending) {
    if (!giftIsNext) {
      return {GetCurrentPoint(reached + 1), Cost(reached + 1), std::to_string(reached + 1)};
    }
    // Past one last gift's worth the bar counts on toward another.
    const int tiers = GetCurrentPoint(reached + 1) < gift->Point ? reached + 1 : reached + 2;
    // With 10 tiers reached and a last gift worth 500, 300 points are read for tier 11; from 500
    // on they are read for tier 12.
    return {GetCurrentPoint(tiers), gift->Point, "Max"};
  }
  if (giftIsNext && GetCurrentPoint(reached + 1) < gift->Point) {
    return {GetCurrentPoint(reached) - 1, Cost(reached), "Max"};
  }
  if (giftIsNext) return {GetCurrentPoint(reached + 2) - 1, gift->Point, "Max"};
  // The tier that waits is the one already reached: with tier 4 reached at a cost of 100, the bar
  // shows 99 of 100 under "4".
  return {Cost(reached) - 1, Cost(reached), std::to_string(reached)};
}

std::optional<std::string> Countdown(TimeSpan left) {
  constexpr TimeSpan kDay = TimeSpan{TimeSpan::kDay};
  if (left > kDay) {
    return fmt::format("{} {}", left.Days(), Localisation::Translate("SSP/main_days"));
  }
  // Tested before the clock format, which would otherwise receive negative parts.
  if (left < TimeSpan{}) return "00:00:00";
  if (left < kDay) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
  }
  return std::nullopt;
}

std::optional<Reward> Grant(Reward reward) {
  using enum REWARD_TYPE;
  constexpr char kReason[] = "Reward_missionBig";
  const REWARD_TYPE type = reward.type;
  const bool granted = type == HeartIntiny || type == Heart || type == Coins || type == Gems ||
                       type == Card || IsCosmetic(type) ||
                       (IsBoost(type) && type != CookDouble && type != MusicPlayer);
  // Leaves before the heart maximum or anything else is touched.
  if (!granted) return std::nullopt;
  // Also changes the returned pair, so a frame listed with 50 is shown as 1.
  if (IsCosmetic(type)) reward.amount = 1;
  if (type == Heart) GameConstan::SetMaxHeart(DataSeasonPass::kMaxHearts);
  GrantReward(reward, {kReason, kReason, kReason});
  return reward;
}

}  // namespace game::SeasonPassRules
