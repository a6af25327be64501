/*
 * Holds the rules of progress in the chosen world: which levels can be played, when the next gate
 * opens and what is earned by it. Levels are playable up to the one before the next gate, and the
 * answers are worked out from the save at each call. Open, EnterWorld and CompleteWorld change the
 * save and grant the rewards at once, then return what was gained so that it can be shown.
 */
#include "game/map/Gates.h"

#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/StageSelection.h"
#include "game/data/GrantReward.h"
#include "game/data/Scores.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/RewardRows.h"
#include "game/data/tables/TableFile.h"

namespace game::Gates {
namespace {

using GameSetting::IDWorldMap;
using enum REWARD_TYPE;

DataManager& Save() { return DataManager::GetInstance(); }
// Capping the largest int gives the world's last level.
int LastLevel(int world = IDWorldMap) { return GameData::CapLevel(world, INT_MAX); }

// With level 12 reached and a gate at 11, this is 10. Without a gate, the level reached is the
// limit.
int LastPlayable() { return std::min(GameData::OnGetLevel(), Next().value_or(INT_MAX) - 1); }

RewardList WithoutEmpty(RewardList rewards) {
  std::erase_if(rewards, [](const Reward& reward) { return reward.amount <= 0; });
  return rewards;
}

void Grant(const RewardList& rewards, const std::string& reason) {
  for (const Reward& reward : rewards) GrantReward(reward, {reason, reason, reason});
}

// An unreadable or empty table gives no gift. The check for at least one row also keeps the random
// index valid.
RewardList DrawMysteryGift() {
  const auto prizes = ConnectDB::ReadTable<std::vector<GiftboxLandmarkData>>(
      "GiftboxLandmark", ConnectDB::HasAtLeast(1));
  if (!prizes) return {};
  const GiftboxLandmarkData& prize = (*prizes)[Random::Range(0, static_cast<int>(prizes->size()))];
  return {{prize.Type, prize.Quantity}};
}

/// Opens and pays for whatever stands at the start of that group.
Opened OpenSite(int level) {
  Opened opened{.level = level};
  Score(Scores::kSiteOpened);
  const int restaurant = RestaurantOfLevel(IDWorldMap, level);
  // A restaurant opens only at its own first level. At the start of any other group stands a
  // landmark, and the restaurant field keeps its default.
  if (FirstLevelOf(restaurant) == level) {
    opened.restaurant = restaurant;
    // A save that was merged with another can have the restaurant already, and its gift with it.
    if (IsRestaurantOpen(restaurant)) return opened;
    Save().GetDataRes(restaurant).UnlockRes = "ok";
    Score(Scores::kRestaurantOpened);
    opened.rewards = OpeningRewards(restaurant);
  }
  // Covers landmarks as well as restaurants whose row is absent, asks for a mystery or lists only
  // zero amounts.
  opened.isMystery = opened.rewards.empty();
  if (opened.isMystery) opened.rewards = DrawMysteryGift();
  Grant(opened.rewards, opened.restaurant ? "Reward_NewRestaurant" : "Reward_Landmark");
  return opened;
}

}  // namespace

// The gate is the first level of the group still locked. One at or beyond the last level counts as
// none.
std::optional<int> Next() {
  const int gate = GameSetting::GetKeyUnlock();
  return gate < LastLevel() ? std::optional{gate} : std::nullopt;
}

int Keys() { return Save().GetWorldMapKeys(IDWorldMap); }

bool IsPlayable(int level) { return level >= 1 && level <= LastPlayable(); }

int StarsOf(int level) { return Save().GetLevelStage(IDWorldMap, level); }

// Next is tested first because the comparison reads its value.
bool IsReached() { return Next() && GameData::OnGetLevel() >= *Next(); }

bool CanOpen() { return IsReached() && Keys() >= KeysFor(*Next()); }

std::optional<int> LevelLackingKey() {
  for (int level = 1, last = LastPlayable(); level <= last; ++level) {
    if (!GameSetting::CheckKeyDone(IDWorldMap, level)) return level;
  }
  return std::nullopt;
}

std::optional<int> LevelLackingStars(int from) {
  for (int level = from; IsPlayable(level); ++level) {
    if (StarsOf(level) < GameData::kLastStage) return level;
  }
  return std::nullopt;
}

// The newest level is due while it has no star, or when the gate can open. Otherwise the player is
// sent back for a key: with 10 won, the gate short of keys and the key of level 4 missing, this
// gives 4. The lower bound gives a world without playable levels a level 1.
int CurrentLevel() {
  const int last = std::max(LastPlayable(), 1);
  if (StarsOf(last) == 0 || CanOpen()) return last;
  return LevelLackingKey().value_or(last);
}

std::optional<Opened> Open() {
  if (!CanOpen()) return std::nullopt;
  // Kept in a local because Next changes as soon as the gate is moved. If groups had five levels,
  // a gate at 11 would move to 16, with 10 as the level last played and 2 as the group.
  const int gate = *Next();
  Prefs::Set(fmt::format("Unlock{}{}", IDWorldMap, gate), 1);
  GameSetting::SetKeyUnlock(gate + GameData::kLevelsPerGroup);
  GameSetting::Num_LevelsTmp = gate - 1;
  GameSetting::idLevelEffectGroup = gate / GameData::kLevelsPerGroup;
  GameSetting::SetlevelKey();
  return OpenSite(gate);
}

// The very first restaurant is opened without a gift. Any other world's first one goes through
// OpenSite once, and later visits find it open and return nothing.
std::optional<Opened> EnterWorld() {
  if (GameData::OnGetLevel() < 1) GameData::OnSetLevelUnlock(IDWorldMap, 1);
  const int restaurant = RestaurantOfLevel(IDWorldMap, 1);
  if (restaurant == GameConstan::IDRes1) Save().GetDataRes(restaurant).UnlockRes = "ok";
  return IsRestaurantOpen(restaurant) ? std::nullopt : std::optional{OpenSite(1)};
}

bool IsWorldComplete(int world) { return Save().GetDataWorld(world).RewardWorld.Get() != 0; }

// Needs at least as many keys as the world has levels.
bool CanCompleteWorld() { return !IsWorldComplete(IDWorldMap) && Keys() >= LastLevel(); }

RewardList CompleteWorld() {
  if (!CanCompleteWorld()) return {};
  using namespace GameSetting;
  // Fills the World_ values read just below, so it has to come first.
  ConnectDB::LoadRewardWorld(IDWorldMap);
  // The table's three boosts are those of the level screen's first three slots.
  const RewardList rewards = WithoutEmpty({{Coins, World_RewardCoin},
                                           {Gems, World_RewardGem},
                                           {HeartIntiny, World_RewardHeart},
                                           {SupperCook, World_RewardBoost[1]},
                                           {FastCooking, World_RewardBoost[2]},
                                           {DoubleCoins, World_RewardBoost[3]}});
  // Set before the grant, so a further call finds the world complete and returns an empty list.
  Save().GetDataWorld(IDWorldMap).RewardWorld = 1;
  Grant(rewards, "Reward_CompleteWorld");
  return rewards;
}

bool IsRestaurantOpen(int idRes) { return !Save().GetDataRes(idRes).UnlockRes.Get().empty(); }

int WorldOf(int idRes) { return idRes < GameConstan::IDRes5 ? 1 : 2; }

// Looks only at the first level of each group, the only place where a restaurant can start. The 0
// for an unknown restaurant matches no level, so OpenSite takes such a site for a landmark.
int FirstLevelOf(int idRes) {
  const int world = WorldOf(idRes);
  for (int level = 1; level <= LastLevel(world); level += GameData::kLevelsPerGroup) {
    if (RestaurantOfLevel(world, level) == idRes) return level;
  }
  return 0;
}

// An empty list is a signal too: OpenSite answers it with a mystery gift.
RewardList OpeningRewards(int idRes) {
  const auto rows = ConnectDB::ReadTable<ConnectDB::RowsById<TableRewardRest>>("RewardRest");
  const TableRewardRest* row = rows ? ConnectDB::FindRow(*rows, idRes) : nullptr;
  if (!row || row->ShowMystery != 0) return {};
  return WithoutEmpty(
      {{Coins, row->RewardCoins}, {Gems, row->RewardGems}, {HeartIntiny, row->RewardIH}});
}

}  // namespace game::Gates
