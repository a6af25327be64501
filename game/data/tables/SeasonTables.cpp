/*
 * Loads the tiers and last gift of the season pass, and pays out unclaimed tier rewards once the
 * season is over. LoadSeasonPass has to run before AutoAddDataRewardSSPOutDate, which walks the
 * SeasonPassRewardData filled there. What was bought, claimed and settled is kept in the player's
 * DataSeasonPass.
 */
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/data/GrantReward.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace engine;

TierRewards RewardsOf(const SeasonPassItemData& tier) {
  return {.premium = ParseRewards(tier.TypeRewardBuy, tier.CountRewardBuy),
          .free = ParseRewards(tier.TypeRewardFree, tier.CountRewardFree)};
}

RewardList RewardsOf(const LastGiftSSPData& gift) {
  return ParseRewards(gift.TypeReward, gift.CountReward);
}

void LoadTiers() {
  // Emptied so that ReadOnce reads the table again on a repeated load.
  SeasonPassData.clear();
  ReadOnce(SeasonPassData, "SeasonPass", [](const auto& tiers) {
    HasAtLeast(2)(tiers);
    HasNoGaps(0)(tiers);
    for (const auto& [id, tier] : tiers) {
      Require(tier.ID == id, "each tier's ID to be its key");
      // The result is dropped: parsing here lets a malformed reward list fail together with the
      // table's other checks, before the rows are used.
      RewardsOf(tier);
    }
  });
  Log::Info("SeasonPassData {}", SeasonPassData.size());
  for (const auto& [id, tier] : SeasonPassData) SeasonPassRewardData.emplace(id, RewardsOf(tier));
}

void LoadLastGift() {
  LasGiftSSPData.clear();
  ReadOnce(LasGiftSSPData, "SeasonPass_LastGift", [](const auto& gifts) {
    HasAtLeast(1)(gifts);
    for (const LastGiftSSPData& gift : gifts) RewardsOf(gift);
  });
  for (const LastGiftSSPData& gift : LasGiftSSPData) {
    for (const Reward& reward : RewardsOf(gift)) {
      // The first reward of each type wins: 10 gems followed by 20 gems leaves 10. It also keeps a
      // repeated load from adding the same rewards again.
      const bool isNew = std::ranges::count(LastGiftSSPReward, reward.type, &Reward::type) == 0;
      if (isNew) LastGiftSSPReward.push_back(reward);
    }
  }
}

void SetLevelSSPFirstPlay() {
  const int tier = PointSeasonPass::GetCurrentLevel();
  Prefs::SetInt(PlayerPrefKey::SSP_LEVEL_WHEN_STARTGAME, tier);
  Log::Info("PointSeasonPass.GetCurrentLevel() CONNECTDB: {}", tier);
}

/// An unreadable start counts as long ago, so that the player is not left waiting for ever.
bool HasEnded(const std::string& start) {
  // An empty start means that no season is running, so there is nothing to settle.
  if (start.empty()) return false;
  const std::optional<DateTime> time = DateTime::Parse(start);
  // The end itself counts as over: if a season lasted 30 days, one begun on 1 March at 00:00 would
  // end on 31 March at 00:00 UTC.
  return !time || time->AddDays(DataSeasonPass::kSeasonDays) <= WallClock::UtcNow();
}

void Grant(const RewardList& rewards) {
  constexpr char kReason[] = "Reward_missionBig";
  for (const Reward& reward : rewards) {
    // The limit is set first, so that the heart is granted with kMaxHearts already in force.
    if (reward.type == REWARD_TYPE::Heart) GameConstan::SetMaxHeart(DataSeasonPass::kMaxHearts);
    GrantReward(reward, {kReason, kReason, kReason});
  }
}

}  // namespace

void LoadSeasonPass() {
  LoadTiers();
  LoadLastGift();
  SetLevelSSPFirstPlay();
}

void AutoAddDataRewardSSPOutDate() {
  DataSeasonPass& season = DataManager::GetDataModel().dataSeasonPass;
  if (!HasEnded(season.SSP_TIME_START) || season.SSP_CLAIMED_OUTTIME == season.kOk) return;
  const int reached = PointSeasonPass::GetCurrentLevel();
  // Each payment is marked as a claim, so that nothing of it can be taken a second time.
  for (const auto& [tier, rewards] : SeasonPassRewardData) {
    // The map is ordered by tier, so the first tier beyond the one reached ends the walk. The
    // reached tier itself is still paid.
    if (tier > reached) break;
    // Premium and free rewards are settled separately. With the pass bought, tier 1 reached and
    // only the free reward of tier 0 claimed, this pays the premium of tier 0 and both rewards of
    // tier 1.
    if (season.SSP_PURCHASE == season.kOk && season.SSP_CLAIM_BUY(tier) != season.kClaimed) {
      Grant(rewards.premium);
      season.SSP_CLAIM_BUY(tier) = season.kClaimed;
    }
    if (season.SSP_CLAIM_FREE(tier) != season.kClaimed) {
      Grant(rewards.free);
      season.SSP_CLAIM_FREE(tier) = season.kClaimed;
    }
  }
  // Set even if nothing was owed, so that later calls return at the check above.
  season.SSP_CLAIMED_OUTTIME = season.kOk;
}

}  // namespace game::ConnectDB
