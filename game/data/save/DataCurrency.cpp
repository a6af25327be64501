#include "game/data/save/DataCurrency.h"

#include <array>

#include <fmt/format.h>

#include "game/core/BoostType.h"
#include "game/core/setting/DailyTasks.h"
#include "game/data/save/DataManager.h"

namespace game {
namespace {

constexpr int kAchievementGemsGained = 17;
constexpr int kTaskSpendGems = 7;
constexpr int kTaskEarnGems = 20;

/// A new player has a few of each boost that rescues a level about to be lost.
int StartingCount(BOOST_TYPE type) {
  using enum BOOST_TYPE;
  return type == BOOST7 || type == BOOST8 || type == BOOST9 ? 3 : 0;
}

/// The spend as the player's tier writes it: "4.99", "12.98", "10". Seven significant digits at
/// most, as a float is written in general: the sum of 0.99 and 4.99 in floats is 5.9799995, and
/// the shortest text that reads back as that float would carry the error into the tier.
std::string FormatSpend(float spend) { return fmt::format("{:.7g}", spend); }

}  // namespace

DataCurrency::DataCurrency() : DataManagerBase{"cr"} {
  // The boosts' ranges, before the store is first read.
  for (int number = 1; number <= kBoostCount; ++number) Boost(BoostOfNumber(number));
}

void DataCurrency::AddGem(int gem) {
  Gems += gem;
  DataManager::GetInstance().GetDataAchievement().AddScoreAchiment(kAchievementGemsGained, gem);
  GameSetting::AddScoreDailyTask(kTaskEarnGems, gem);
}

void DataCurrency::CostGem(int gem) {
  Gems -= gem;
  GameSetting::AddScoreDailyTask(kTaskSpendGems, gem);
}

void DataCurrency::LabelSpend() {
  const float spend = TotalPurchases;
  constexpr float kVipSpend = 10;
  if (spend > kVipSpend) {
    TypeUser = "VIPC" + FormatSpend(spend);
  } else if (spend > 0) {
    TypeUser = "PUR_" + FormatSpend(spend);
  }
}

int DataCurrency::GetBooster(BOOST_TYPE type) {
  return IsBoost(RewardOf(type)) ? Boost(type).Get() : 0;
}

void DataCurrency::SetBooster(BOOST_TYPE type, int count) {
  if (IsBoost(RewardOf(type))) Boost(type) = count;
}

void DataCurrency::AddBooster(BOOST_TYPE type, int delta) {
  if (IsBoost(RewardOf(type))) Boost(type) += delta;
}

int DataCurrency::TotalBoost() {
  int total = 0;
  for (int number = 1; number <= kBoostCount; ++number) total += GetBooster(BoostOfNumber(number));
  return total;
}

StoredText& DataCurrency::Cosmetic(REWARD_TYPE type) {
  const std::array cosmetics{&Frame_puppy,   &Avartar_puppy_1, &Avartar_puppy_2, &Avartar_puppy_3,
                             &Emoji_puppy_1, &Emoji_puppy_2,   &Emoji_puppy_3};
  return *cosmetics.at(static_cast<int>(type) - static_cast<int>(REWARD_TYPE::Frame_puppy));
}

StoredInt DataCurrency::Boost(BOOST_TYPE type) {
  return {this,
          "boost" + std::to_string(BoostNumber(type)),
          {.initial = StartingCount(type), .lowest = 0, .highest = kMostOfABoost}};
}

}  // namespace game
