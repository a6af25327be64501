/*
 * Decides from level rules and saved counters whether a win offers the double-coin video and
 * whether a win or a loss may be followed by an interstitial. The cool-down is a saved time text:
 * starting it writes the key, and asking for the offer first clears a spent one, so a key that is
 * still there means waiting.
 */
#include "game/level/result/ResultAds.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr PrefValue<std::string> kLastDoubleCoin{PlayerPrefKey::ADS_GAMEWIN_TIME};

bool CanDoubleCoins() {
  return GameData::OnGetLevel(1) >= LEVEL_UNLOCK_X2COIN_GAMEWIN && Type_Level == kGoalCoins &&
         !isDoubleCoin;
}

/// Ends the cool-down once it has run out, or at midnight.
void CheckTimeWatchAds() {
  ConnectDB::LoadFreeBoostAdsData(VideoPlace::WinScreen);
  const std::optional<DateTime> last = TryParseExactFormat(kLastDoubleCoin.Get());
  const DateTime now = WallClock::Now();
  // A missing or unreadable time counts as spent. With AdsGamewinTime at 30, a video watched at
  // 23:50 is offered again at 00:00, after ten minutes, because a later date is enough.
  if (!last || now.Date() > last->Date() || (now - *last).TotalMinutes() >= AdsGamewinTime) {
    kLastDoubleCoin.Delete();
  }
}

}  // namespace

void ResultAds::CaculaterAdsInter() {
  if (DataManager::GetInstance().GetDataCurrency().NoAds.Get().empty()) MaxAdsEndgameTemp += 1;
}

bool ResultAds::IsDoubleCoinOffered() {
  CheckTimeWatchAds();
  return CanDoubleCoins() && !kLastDoubleCoin.Exists();
}

void ResultAds::StartDoubleCoinCoolDown() {
  kLastDoubleCoin = ConvertTimeToString(WallClock::Now());
}

bool ResultAds::MayInterruptWin() {
  // The cool-down plays no part here. With OnAdsWin 1 and WinAdsCount 3, a win that could double
  // its coins is spared at a saved count of 2, but not at 3.
  const auto& rules = ConnectDB::TableRewardIntertitialAds;
  return rules.OnAdsWin != 1 || !CanDoubleCoins() ||
         Prefs::GetInt(PlayerPrefKey::ADSINTER_GAMEWIN) >= rules.WinAdsCount;
}

bool ResultAds::MayInterruptLoss() {
  const auto& rules = ConnectDB::TableRewardIntertitialAds;
  return rules.OnAdsLose == 0 ||
         Prefs::GetInt(PlayerPrefKey::ADSINTER_GAMELOSE_RETRY) >= rules.LoseRetryAdsCount;
}

}  // namespace game
