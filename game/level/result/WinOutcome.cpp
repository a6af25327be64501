/*
 * Turns a won level into saved progress and payment. SettleWin works out what the win brings while
 * the save still holds the old stage, then writes keys, cards, stars, stage and unlocks, and pays
 * coins and gems after that. Flags in GameSetting and ManageLevel carry the news on to what is
 * shown next. The order matters: once the stage is saved, a new win can no longer be told from a
 * repeated one.
 */
#include "game/level/result/WinOutcome.h"

#include <charconv>

#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/StageSelection.h"
#include "game/data/Scores.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameController.h"
#include "game/level/result/FullStar.h"
#include "game/map/ManageLevel.h"
#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr Numbered<int, 7> kRestaurantAchievement{10, 16, 13, 27, 30, 33, 36};
/// By the slot that a bonus level plays in: the last level of its block.
constexpr Numbered<int, 9> kLastBonusLevel{10, 40, 70, 30, 60, 90, 30, 60, 90};
constexpr Numbered<int, 3> kLevelsBeforeWorld{0, 90, 210};

/// The level counted across the worlds, and a stage, as in "95-2". It labels a save.
constexpr PrefValue<std::string> kMaxLevel{"MAX_LEVEL"};

/// The key totals at which analytics hear of a finished restaurant.
struct Completion {
  int world;
  int keys;
  int id;
};
constexpr Completion kCompletions[] = {{1, 10, 1}, {1, 30, 2}, {1, 60, 3}, {1, 90, 4},
                                       {2, 30, 5}, {2, 60, 6}, {2, 90, 7}, {2, 120, 8}};

DataManager& Save() { return DataManager::GetInstance(); }

void AdvanceBonusLevel() {
  constexpr int kToNextBlock = 21;
  const std::string key = fmt::format("BonusLevelWorld{}", IDWorldMap);
  const int played = Prefs::GetInt(key);
  const int first = IDWorldMap == 1 ? 31 : 21;
  const bool endsBlock =
      kLastBonusLevel.Has(IDRestaurant) && played == kLastBonusLevel[IDRestaurant];
  // The wrap is tested first, so a last level that also ends a block goes back to the start.
  // Otherwise the end of a block skips the 20 levels after it: in a slot whose last level is 40,
  // level 39 leads to 40, and 40 leads to 61.
  Prefs::SetInt(key, played >= maxLevelWorld ? first : played + (endsBlock ? kToNextBlock : 1));
}

void CheckCompleteRes() {
  for (const auto& [world, keys, id] : kCompletions) {
    const std::string marker = fmt::format("TrackCompleteRes{}", id);
    // Totals are matched exactly, so this has to run after every single key, once the key has been
    // added. In world 2 the 60th key reports id 6 and leaves the marker TrackCompleteRes6, which
    // keeps it from being reported again.
    if (world != IDWorldMap || keys != Save().GetWorldMapKeys(world) || Prefs::HasKey(marker))
      continue;
    Prefs::SetString(marker, "ok");
    MyFirebaseTracking::TrackCompleteRes(id);
  }
}

void AwardKey() {
  isShowKey = true;
  Save().AddWorldmapKeys(IDWorldMap, 1);
  Score(Scores::kKeyWon);
  CheckCompleteRes();
  const bool isTracked = Num_Levels >= 31 && Num_Levels <= 60;
  if (isTracked && CheckFullKeyGroup(Num_Levels)) {
    MyFirebaseTracking::TrackGetFullKeyGroup(IDRestaurant, LevelStartGroupKey, LevelEndGroupKey);
  }
}

void AwardCard() {
  isShowCard = true;
  Score(Scores::kCardWon);
  Save().GetDataCurrency().TotalCard += 1;
}

bool IsMaxLevelBelow(int level) {
  const std::string text = kMaxLevel;
  int stored = level;
  // Reads the leading digits and stops at the dash, so "95-2" gives 95. If the text is empty or
  // has no number in front, from_chars leaves `stored` equal to `level`, and the answer is false.
  std::from_chars(text.data(), text.data() + text.size(), stored);
  return stored < level;
}

void UnlockNextLevel(int stage) {
  const int next = GameData::CapLevel(IDWorldMap, Num_Levels + 1);
  const int unlocked = Save().GetWorldmapLevels(IDWorldMap);
  const bool endsWorld = next == unlocked && GameData::CapLevel(IDWorldMap, next + 1) == next;
  // Progress only rises. Winning level 3 again with level 8 unlocked gives a next level of 4, and
  // neither the save nor the label changes. Winning level 7 with 7 unlocked moves UnlockState to
  // 8.
  if (unlocked < next) Save().GetDataWorld(IDWorldMap).UnlockState = next;
  if (unlocked < next || (endsWorld && IsMaxLevelBelow(next))) {
    kMaxLevel = fmt::format("{}-{}", kLevelsBeforeWorld[IDWorldMap] + next, stage);
  }
}

void ScoreWin(int stage) {
  if (stage == GameData::kLastStage) {
    Score(Scores::kThirdStar);
    isEffect3star = true;
  }
  if (!BurnDaily) Score(Scores::kWonWithoutBurning);
  Score(Scores::kLevelWon);
  if (kRestaurantAchievement.Has(IDRestaurant)) {
    Score({.achievement = kRestaurantAchievement[IDRestaurant]});
  }
}

void SetKeyPrefs(const WinOutcome& win) {
  if (IsBonusLevel) AdvanceBonusLevel();
  if (win.key) AwardKey();
  if (win.card) AwardCard();
  Save().GetDataCurrency().TotalStars += 1;
  Save().SetLevelStage(IDWorldMap, Num_Levels, win.stage);
  UnlockNextLevel(win.stage);
  ScoreWin(win.stage);
}

void RewardFullStarRes() {
  // Showing the reward does not mark it as given here; IsRewarded alone keeps it from coming up
  // again.
  if (CheckFullStarRes(IDRestaurant) && !FullStar::IsRewarded(IDRestaurant)) {
    GameController::Instance()->ShowFullStar(IDRestaurant);
  }
}

void AutoShowFirstLevelNextGroup() {
  if (IsBonusLevel || !CheckFullStarGroup(Num_Levels)) return;
  // The static flags are set even when no map exists, so that they outlast this screen; the
  // instance's own flag needs a live map.
  ManageLevel::isAutoFullStar = ManageLevel::isBreakLevelDifferentGroup = true;
  if (ManageLevel::Instance) ManageLevel::Instance->isAutoShowLevel = true;
}

}  // namespace

WinOutcome SettleWin() {
  const int stage = NextStageOf(IDWorldMap, Num_Levels).stage;
  // Gates count keys, so winning the last stage again must not bring its key again.
  const bool isNewStage = Save().GetLevelStage(IDWorldMap, Num_Levels) < stage;
  // With stage 2 saved and the key on stage 3, winning stage 3 brings the key, as 2 < 3. Once 3 is
  // saved, 3 < 3 fails and the key stays away. The card is tied to its stage alone.
  const WinOutcome win{
      .stage = stage,
      .gems = Bonus3Star + RewardHardLevel,
      .key = isNewStage && ConnectDB::GetKeyLevel(Num_Levels, IDWorldMap) == stage,
      .card = ConnectDB::GetCardLevel(Num_Levels, IDWorldMap) == stage,
  };
  SetKeyPrefs(win);
  GameConstan::AddCoin("RewardWin", "Win level", "win level", Current_Coins);
  GameConstan::AddGem("GameWin", "Bonus_Level", "Bonus_Level", win.gems);
  if (win.key || win.card) isEffectKeyCard = true;
  RewardFullStarRes();
  AutoShowFirstLevelNextGroup();
  return win;
}

}  // namespace game
