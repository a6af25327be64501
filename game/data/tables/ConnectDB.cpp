#include "game/data/tables/ConnectDB.h"

namespace game::ConnectDB {

void LoadDataGame() {
  LoadCustomerAds();
  LoadDataShop();
  LoadInfoBosster();
  LoadMaxAds();
  LoadUpdateCupcake();
  LoadRewardWatchAdsRate();
  LoadRateAds();
  LoadShowSPRest();
  LoadKeyIAP();
  LoadKeysBundle();
  LoadStaterKit(0);  // Only reads the table: each kit is copied when it is shown.
  LoadCoinCombo();
  LoadRewardFullStarRes();
  LoadDataAchievement();
  LoadDataDailyTask();
  LoadGiftDailyTask();
  LoadAdsDecoMission();
  LoadVolumeMusic();
  LoadDataGiftLanmark();
  LoadDataFreshDailyTask();
  LoadDataAdsIntertitialAds();
  LoadDataFPE();
  LoadExchanceCoin();
  LoadSeasonPass();
  LoadGemMapConvert();
  AutoAddDataRewardSSPOutDate();
}

}  // namespace game::ConnectDB
