/*
 * Turns requests from the screens into signals, saved values and payments, after checking whether
 * they apply. Interstitials are only announced here, through a signal, once the conditions on
 * removal, level and frequency have passed. The loading cover is held in the shared popupLoadAds,
 * and prices are read from dictionaries that may still be empty.
 */
#include "game/core/setting/Services.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/setting/Unlocks.h"
#include "game/core/util/UIUtils.h"
#include "game/data/save/DataManager.h"

namespace game::GameSetting {
namespace {

constexpr PrefValue<std::string> kPushUserId{"onesignal_user_id"};
constexpr float kCoverLinger = 0.1f;

// The levels from which a tester is given each thing.
constexpr int kTesterUpgradeLevel = 4;
constexpr int kTesterFinishLevel = 40;
constexpr int kTesterCongratulationLevel = 42;

bool AreAdsRemoved() { return !DataManager::GetInstance().GetDataCurrency().NoAds.empty(); }

/// In real time, because the game is often paused behind the cover.
void RemoveCoverAfter(float seconds) {
  // The callback holds its own reference, so it destroys the cover that was up when it was
  // scheduled, even if popupLoadAds has changed since.
  const Ref<Node> cover = popupLoadAds;
  Tween(cover).Call(seconds, [cover] { cover->Destroy(); }).IgnoreTimeScale();
}

void GiveIfAbsent(const PrefValue<int>& preference, int value) {
  // Tests whether the key exists, not its value, so a tester who has used a boost down to 0 gets
  // no refill.
  if (!preference.Exists()) preference = value;
}

}  // namespace

void showAdsGameWin(std::string_view adplace) {
  if (IDWorldMap == 1 && GameData::OnGetLevel(1) < LEVEL_UNLOCK_ADS_INTERTISAL) return;
  // The count of level ends must reach Ads_Num: with Ads_Num at 3, a count of 2 returns and 3 goes
  // on. It is zeroed only after the signal, so a refused call loses no progress towards the next
  // ad.
  if (AreAdsRemoved() || Ads_On == 0 || State_AdsWin == 0 || MaxAdsEndgameTemp < Ads_Num) return;
  Signals().interstitialDue(adplace);
  OnLogEvent("Ads GameWin", 1);
  MaxAdsEndgameTemp = 0;
}

// Unlike showAdsGameWin, this checks neither level nor frequency, and leaves the count of level
// ends alone.
void showAdsMisionBigDecorate(std::string_view adplace) {
  if (AreAdsRemoved()) return;
  Signals().interstitialDue(adplace);
  OnLogEvent("Ads MissionbigDecorate", 1);
}

void InitLoadAds(float time) {
  Node* canvas = Scenes::Find("Canvas");
  // A cover that is already up keeps its own timer; a second call does not extend it.
  if (popupLoadAds || !canvas) return;
  Guard("The loading cover", [&] {
    popupLoadAds = Instantiate("Prefab/LoadAds", canvas);
    UIUtils::Reset(*popupLoadAds);
    RemoveCoverAfter(time);
  });
}

void RemoveLoadAds() { RemoveCoverAfter(kCoverLinger); }

std::string getIAPPriceText(const std::string& key) {
  // Looks the key up without operator[], which would insert an empty entry for an unknown product.
  return localPriceDictionary.contains(key) ? localPriceDictionary.at(key) : std::string{};
}

float getIAPPriceInt(const std::string& key) {
  return _priceDictionary.contains(key) ? _priceDictionary.at(key) : 0;
}

void setIAPPriceText(Label& text, const std::string& key, std::string_view default_value) {
  const std::string price = getIAPPriceText(key);
  // The default text stands in until the store has delivered a price for this key.
  text.SetText(price.empty() ? std::string{default_value} : price);
}

void UpdateCoinGemEffect(std::string_view type, std::string_view desc, int coin, int gem,
                         bool isAutoUpdateTopbar) {
  // Both payments suppress their own refresh, so the single signal below comes when coins and gems
  // are both booked.
  GameConstan::AddCoin(type, desc, desc, coin, /*refresh=*/false);
  GameConstan::AddGem(type, desc, desc, gem, /*refresh=*/false);
  if (isAutoUpdateTopbar) Signals().rewardPaid();
}

void OnLogEvent(std::string_view eventName, int data) { Signals().appEvent(eventName, data); }

void SaveOneSignalUserID(std::string_view user_id) { kPushUserId = user_id; }

void showNoInternetPopup() { Signals().noInternetPopupDue(); }

// The thresholds add up rather than exclude one another: level 41 sets the finish strings and the
// upgrade tutorial, but not the congratulation, which starts at 42. Repeating the call rewrites
// the finish strings but leaves existing boost counts as they are.
void UsingTestButton(int level) {
  if (!isUnlockAll) return;
  if (level >= kTesterFinishLevel) {
    for (const char* key : {"IsFinish1", "IsFinish2", "IsFinish3"}) Prefs::SetString(key, "Ok");
  }
  if (level >= lvUnlockBoost[1]) GiveIfAbsent(BossterNofire, GameData::DEFAULT_BOOST_QUANTITY);
  if (Num_Levels >= lvUnlockBoost[2]) GiveIfAbsent(BossterTimer, GameData::DEFAULT_BOOST_QUANTITY);
  if (level >= kTesterUpgradeLevel && !HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE)) {
    SetTutorial(PlayerPrefKey::TUTORIAL_UPGRADE);
  }
  if (level >= kTesterCongratulationLevel) GiveIfAbsent(PrefValue<int>{"Congratulation"}, 1);
}

}  // namespace game::GameSetting
