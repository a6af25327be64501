/*
 * Turns boost numbers into purse entries, tutorial keys and score counters for the screens around
 * a level. SpendOne subtracts without looking at the stock, so its callers must check Owned first.
 */
#include "game/level/boosts/LevelBoosts.h"

#include <utility>

#include "game/core/CoreSignals.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/Scores.h"
#include "game/data/save/DataManager.h"

namespace game::LevelBoosts {
namespace {

using namespace GameSetting;

// A boost without an entry, such as 1, scores nothing of its own but still counts as a kind used.
constexpr std::pair<int, Counters> kScores[] = {
    {kRefillAll, {.dailyTasks{2}}},  {kDoubleCoins, {.dailyTasks{3}}},
    {kRefillOne, {.dailyTasks{4}}},  {kMoreCustomers, {.achievement = 7}},
    {kMoreTime, {.achievement = 8}},
};

DataCurrency& Purse() { return DataManager::GetInstance().GetDataCurrency(); }

}  // namespace

int Owned(int number) { return Purse().GetBooster(BoostOfNumber(number)); }

void SpendOne(int number) { Purse().AddBooster(BoostOfNumber(number), -1); }

bool IsTaught(int number) {
  return HasTutorial(PlayerPrefKey::TUTORIAL_BOOST + std::to_string(number));
}

void CountUse(int number) {
  for (const auto& [boost, counters] : kScores) {
    if (boost == number) Score(counters);
  }
  // Each kind counts once: from clear flags, using 4, 4 and 5 raises numUseBoost by 2. A repeat
  // stops here, after its own score above has been counted.
  if (std::exchange(isUseBoost[number], true)) return;
  ++numUseBoost;
  CheckNumUseBoost();
}

void LogAppEvent(int number) {
  Signals().appEvent(fmt::format("Use_Boost_{}_v{}", number, strVersion), Num_Levels);
}

}  // namespace game::LevelBoosts
