/*
 * Splits a coin price into the coins that the player has and gems for the rest. The screen that
 * lacks coins registers itself under its kind in Asker; OnConvert works out and shows the split,
 * and Pay hands it back to that screen, which completes the purchase. Watching a video is the
 * other way out: it adds coins and closes the popup without buying.
 */
#include "game/rewards/ConvertCoinToGem.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/text/Label.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/data/Scores.h"
#include "game/data/tables/ConnectDB.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(ConvertCoinToGem);

namespace {

using namespace GameSetting;

constexpr PrefValue<int> kVideosToday{PlayerPrefKey::CONVERT_ADS_QUANTITY};

std::optional<int> GemsFor(int missingCoins) {
  // Comes before the rate, so a price that is fully covered costs 0 gems even where there is no
  // exchange.
  if (missingCoins <= 0) return 0;
  const int rate = ConnectDB::GetGemRestConvert(IDRestaurant);
  if (rate <= 0) return std::nullopt;
  // Rounds up: at 100 coins a gem, 100 missing coins cost 1 gem and 101 cost 2.
  return (missingCoins - 1) / rate + 1;
}

}  // namespace

void ConvertCoinToGem::OnEnabled() {
  Instance = this;
  GameSetting::CheckLastTimeLogin();
  CheckShowConvertAds();
}

void ConvertCoinToGem::OnDisabled() {
  // A newer popup may have taken the place already, and must keep it.
  if (Instance == this) Instance = nullptr;
  if (const Ref<CoinShortfall> asker = Asker(kind)) asker->SetUIBlur(true);
}

Ref<CoinShortfall>& ConvertCoinToGem::Asker(int kind) {
  // Looking up a kind with no entry creates an empty one, so the reference can be both tested and
  // assigned.
  return PerRun<std::map<int, Ref<CoinShortfall>>>()[kind];
}

void ConvertCoinToGem::OnConvert(int totalCoin, int id) {
  kind = id;
  const Ref<CoinShortfall> asker = Asker(kind);
  if (asker) {
    // This dim takes the place of the screen's, without a flash between the two.
    asker->SetUIBlur(false);
    Tween(imgBlack).CompleteAll();
  }

  // For a price of 1000, a player with 700 pays 700 and converts 300; one with 1500 pays 1000 and
  // converts nothing.
  currentCoin = std::min(GameConstan::GetCoin(), totalCoin);
  Gem = GemsFor(totalCoin - currentCoin);
  if (Gem && asker) *Gem += asker->GemsBesides();
  txtCoin->SetText(std::to_string(currentCoin));
  txtGem->SetText(std::to_string(Gem.value_or(0)));
  objGems->SetActive(Gem.has_value());
  btnUpgrade->SetActive(Gem.has_value());
}

void ConvertCoinToGem::Pay() {
  if (!Gem || (kind != kUpgrade && kind != kSpin)) return;
  const int missingGems = *Gem - GameConstan::GetGem();
  // Too few gems opens the shop for the difference, and the purchase is not passed on.
  if (missingGems > 0) return UIController::InitShopAI(missingGems);

  if (const Ref<CoinShortfall> asker = Asker(kind)) asker->PayConverted(currentCoin, *Gem);
  OnHide();
}

void ConvertCoinToGem::OnHide() {
  AudioManage::PlayButtonClose();
  Hide();
}

void ConvertCoinToGem::CheckShowConvertAds() {
  ConnectDB::LoadFreeBoostAdsData(VideoPlace::MissingCoins);
  // A restaurant id of 0 wraps round to a huge index, which the size check below turns down.
  const size_t place = IDRestaurant - 1;
  const bool isOffered = place < FreeBoostAdsOnOff.size() && FreeBoostAdsOnOff[place] == 1;
  btnWatchAds->SetActive(isOffered && kVideosToday < FreeBoostAdsQuantity);
  txtCoinReward->SetText(fmt::format("+{}", FreeBoostAdsReward));
}

void ConvertCoinToGem::WatchAds() {
  Videos::Watch(*this, "Convert", [this] { StartRoutine(RewardAds()); });
}

// The video buys nothing: the player goes back to the panel with more coins.
Routine ConvertCoinToGem::RewardAds() {
  co_await EndOfFrame();
  if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) Score(Scores::kVideoWatched);
  kVideosToday += 1;
  const int coins = FreeBoostAdsReward;
  GameConstan::AddCoin("Convert_Ads", fmt::format("Upgrade_Res{}", IDRestaurant), "", coins, false);
  // The bar is asked for before the box, which sets its figures while filling; the box ends this
  // request as it closes.
  UIController::InitMiniTopbar(true, true, false, false);
  BoxReward2020::Reveal({{REWARD_TYPE::Coins, coins}});
  Hide();
}

}  // namespace game
