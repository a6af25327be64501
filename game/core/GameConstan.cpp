/*
 * Applies each change to coins, gems and hearts and tells the rest of the game about it. Coins and
 * gems live in the save; the heart count lives in a preference, while its maximum and the start of
 * its refill are in the save. A change is stored first, the balance is reported next, and the coin
 * and gem signals go out last, so their listeners find the new amount in place. `maxHeart` is a
 * copy that `GetHeart` renews, so it has to be read after that call.
 */
#include "game/core/GameConstan.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game::GameConstan {
namespace {

// Names both the stored preference and the reported user property: with another spelling, hearts
// already saved would no longer be found.
constexpr char kHeartsKey[] = "PlayerHeart";

constexpr std::array kSceneNames{"DownloadData", "Map1",      "Map2",    "Map3",
                                 "Map4",         "MainScene", "SyncData"};

/// By world, how far `SetFullLevel` goes.
constexpr std::pair<int, int> kFullLevels[] = {{1, 70}, {2, 90}, {3, 90}};

DataManager& Save() { return DataManager::GetInstance(); }

void ReportBalance(std::string_view property, int balance) {
  Signals().userPropertyChanged(property, std::to_string(balance));
}

/// The next sync sends the player's summary too.
void MarkUserInfoStale() { Prefs::SetInt("NeedDoRequestForceSetupUserInfo", 1); }

/// What is not a number counts as 0.
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(version, ".")) {
    numbers.push_back(ToInt(piece).value_or(0));
  }
  return numbers;
}

}  // namespace

std::string URL_UPDATE() { return Settings::Get("StoreUrl", ""); }

void AddCoin(std::string_view changeType, std::string_view desc, std::string_view detail,
             int number, bool refresh, bool customCoin, int CustomIDMap) {
  Save().AddWorldmapCoins(customCoin ? CustomIDMap : GameSetting::IDWorldMap, number);
  ReportBalance("PlayerCoins", GetCoin());
  MarkUserInfoStale();
  Signals().coinsChanged({changeType, desc, detail, number});
  if (refresh) Signals().balancesChanged();
}

void AddGem(std::string_view changeType, std::string_view desc, std::string_view detail, int number,
            bool refresh) {
  if (number < 0) {
    // `CostGem` is given the amount as a positive number: a change of -5 arrives as 5.
    Save().GetDataCurrency().CostGem(-number);
  } else {
    Save().GetDataCurrency().AddGem(number);
  }
  ReportBalance("PlayerGems1", GetGem());
  MarkUserInfoStale();
  Signals().gemsChanged({changeType, desc, detail, number});
  if (refresh) Signals().balancesChanged();
}

int GetCoin(bool customCoin, int IDMap) {
  return Save().GetWorldmapCoins(customCoin ? IDMap : GameSetting::IDWorldMap);
}

int GetGem() { return Save().GetDataCurrency().Gems; }

// A preference that was never written reads as the maximum, so a new player starts full. A
// negative count is corrected in storage, but one above the maximum is cut in the result alone.
int GetHeart() {
  maxHeart = Save().GetDataCurrency().PlayerMaxHeart;
  if (Prefs::GetInt(kHeartsKey) < 0) Prefs::SetInt(kHeartsKey, 0);
  return std::min(Prefs::GetInt(kHeartsKey, maxHeart), maxHeart);
}

bool AreHeartsFull() {
  const int hearts = GetHeart();  // First: it brings `maxHeart` up to date.
  return hearts >= maxHeart;
}

void SetHeart(int heart) {
  Prefs::SetInt(kHeartsKey, std::clamp(heart, 0, kStartingMaxHeart));
  // Reads back through `GetHeart`, because the player's maximum may be smaller than the number
  // just stored.
  ReportBalance(kHeartsKey, GetHeart());
}

void AddHeart(int number) {
  if (number < 0) GameSetting::AddScoreDailyTask(GameSetting::kSpendHeartsTask, -number);
  // `GetHeart` also renews `maxHeart` for the clamp below. The sum is 64-bit so that a large
  // number can't overflow. With 4 hearts and a maximum of 5, adding 3 gives 7 and stores 5.
  const int64_t hearts = int64_t{GetHeart()} + number;
  Prefs::SetInt(kHeartsKey, static_cast<int>(std::clamp<int64_t>(hearts, 0, maxHeart)));
  ReportBalance(kHeartsKey, GetHeart());
  MarkUserInfoStale();
}

// `maxHeart` keeps its old value until the next `GetHeart`.
void SetMaxHeart(int max) { Save().GetDataCurrency().PlayerMaxHeart = max; }

std::optional<DateTime> HeartRefillStart() {
  // A reference, so that the assignment below changes the save itself.
  StoredText& stored = Save().GetDataCurrency().TimeHeart;
  const std::optional<DateTime> start = GameSetting::TryParseExactFormat(stored.Get());
  const DateTime now = WallClock::UtcNow();
  if (!start || *start <= now) return start;
  // Comes before the assignment, which replaces the text that is logged.
  Log::Warning("The heart refill began at {}, after now: it begins now", stored.Get());
  stored = GameSetting::ConvertTimeToString(now);
  return now;
}

void AddInfinityHeart(int minutes) {
  GameSetting::AddImmortalHeart(TimeSpan::FromMinutes(minutes));
}

// Counts as offline while no connectivity object is set.
bool HasInternet() { return Signals().connectivity && Signals().connectivity->HasInternet(); }

bool compareString(std::string_view oldVersion, std::string_view newVersion) {
  if (newVersion.empty()) {
    ConnectDB::LoadInfoVersion();
    newVersion = GameSetting::strVersion;
  }
  // Compares number by number, not as text: "1.10" becomes {1, 10} and is later than "1.9", {1,
  // 9}.
  return VersionNumbers(oldVersion) < VersionNumbers(newVersion);
}

std::string getSceneName(int idScene) {
  return idScene >= 0 && idScene < std::ssize(kSceneNames) ? kSceneNames[idScene] : "unknown";
}

void SetFullLevel() {
  for (const auto& [world, last] : kFullLevels) {
    for (int level = 1; level <= last; ++level) {
      Save().SetLevelStage(world, level, GameData::kLastStage);
    }
    GameData::OnSetLevelUnlock(world, last);
  }
}

}  // namespace game::GameConstan
