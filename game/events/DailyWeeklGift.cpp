/*
 * Runs a shop gift card that is either free for a video or priced in gems. The state hangs on one
 * stored key per gift, holding the UTC time of the last free opening: while the key exists the
 * card shows its price and counts down, and CountTime deletes it once the period is over. Both
 * ways of opening end in RewardAds, which draws, grants and reveals, then puts the card back in
 * its priced state.
 */
#include "game/events/DailyWeeklGift.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "game/core/BoostType.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/ButtonMap.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/videos/Videos.h"
#include "game/store/ShopController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"
#include "game/upgrades/InfoUpgrade.h"

namespace game {

REGISTER_COMPONENT(DailyWeeklGift);

namespace {

using namespace PlayerPrefKey;

constexpr int kLastLevelWithoutCards = 24;  ///< Of the first world.
constexpr float kTickSeconds = 60;
constexpr char kGrantReason[] = "Reward_DailyTask";
constexpr Vec2 kInfoAt{0, 160};
constexpr float kInfoSeconds = 1;

// Goes by the keys alone, not the times in them, so a period that has run out still counts as
// taken until CountTime deletes its key.
bool BothTaken() { return Prefs::HasKey(WATCH_DAILY_GIFT) && Prefs::HasKey(WATCH_WEEKLY_GIFT); }

/// One opening's rewards: the daily row gives one, the weekly row a list.
RewardList DrawRewards(TypeGift type) {
  using namespace ConnectDB;
  if (type == TypeGift::Daily) {
    // Rows are looked up by number, so a table's keys must run from 1 without gaps. Row 1 matters
    // twice, as Price and PeriodMinutes read it for the whole table.
    const int key = Random::Range(1, std::ssize(tableDailyGift) + 1);
    const TableDailyGift& row = tableDailyGift.at(key);
    return {{row.Reward, row.Quantity}};
  }
  const int key = Random::Range(1, std::ssize(tableWeeklyGift) + 1);
  const TableWeeklyGift& row = tableWeeklyGift.at(key);
  return ParseRewards(row.Reward, row.Quantity);
}

/// Hearts, boosts, coins and gems are given; anything else is only shown.
void Grant(Reward reward) {
  using enum REWARD_TYPE;
  if (reward.type == HeartIntiny) return GameConstan::AddInfinityHeart(reward.amount);
  if (IsBoost(reward.type) && reward.type != CookDouble && reward.type != MusicPlayer) {
    return DataManager::GetInstance().GetDataCurrency().AddBooster(BoostOf(reward.type),
                                                                   reward.amount);
  }
  if (reward.type == Coins)
    GameSetting::UpdateCoinGemEffect("", kGrantReason, reward.amount, 0, true);
  if (reward.type == Gems)
    GameSetting::UpdateCoinGemEffect("", kGrantReason, 0, reward.amount, true);
}

}  // namespace

// From the boundary on, the larger unit leads: a period of exactly an hour left reads "01h 00m",
// never "00m".
std::string DailyWeeklGift::CountdownText(TypeGift type, TimeSpan left) {
  const int days = left.Days(), hours = left.Hours(), minutes = left.Minutes();
  const auto two = [](int number) { return fmt::format("{:02}", number); };
  // Folds the days in for the daily card: 1 day, 2 hours and 5 minutes give it 26 and 05, while
  // the weekly card shows 01 and 02 and drops the minutes.
  const int allHours = days * 24 + hours;
  if (type == TypeGift::Weekly && days >= 1) {
    return Localisation::Translate("Weekly Gift/DaysHours", {{"D", two(days)}, {"H", two(hours)}});
  }
  if (allHours >= 1) {
    return Localisation::Translate("Weekly Gift/HoursMinutes",
                                   {{"H", two(allHours)}, {"M", two(minutes)}});
  }
  return Localisation::Translate("Weekly Gift/Minutes", {{"M", two(minutes)}});
}

void DailyWeeklGift::Describe(Attributes& attributes) { attributes.Add("weekly", weekly); }

void DailyWeeklGift::OnCreated() {
  type = weekly ? TypeGift::Weekly : TypeGift::Daily;
  infoBtn->clicked.Add(this, [this] { ShowInfo(); });
  // Reads the state at the tap, so one button serves both without being rebound.
  btnBuy->clicked.Add(this, [this] { free ? WatchAds() : BuyGift(); });
}

void DailyWeeklGift::OnEnabled() {
  // Level 24 still hides the card and 25 no longer does; with another world selected the level is
  // not looked at.
  if (GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) <= kLastLevelWithoutCards) {
    GetNode().SetActive(false);
  }
  // The tables have to be there before the state is chosen, because the priced one reads row 1
  // straight away.
  if (ConnectDB::tableDailyGift.empty()) ConnectDB::GetDailyGiftShop();
  if (ConnectDB::tableWeeklyGift.empty()) ConnectDB::GetWeekGiftShop();
  Prefs::HasKey(Key()) ? OnSetUIPrice() : OnSetUIWatchAdsToFree();
}

const char* DailyWeeklGift::Key() const {
  return type == TypeGift::Daily ? WATCH_DAILY_GIFT : WATCH_WEEKLY_GIFT;
}

int DailyWeeklGift::Price() const {
  return type == TypeGift::Daily ? ConnectDB::tableDailyGift.at(1).GemBuy
                                 : ConnectDB::tableWeeklyGift.at(1).GemBuy;
}

int DailyWeeklGift::PeriodMinutes() const {
  return type == TypeGift::Daily ? ConnectDB::tableDailyGift.at(1).Time
                                 : ConnectDB::tableWeeklyGift.at(1).Time;
}

void DailyWeeklGift::OnSetUIWatchAdsToFree() {
  free = true;
  CancelTimer("CountTime");
  Content->SetTerm("Weekly Gift/Open_now");
  objTextFree->SetActive(true);
  objPrice->SetActive(false);
}

void DailyWeeklGift::OnSetUIPrice() {
  free = false;
  objPrice->SetActive(true);
  objTextFree->SetActive(false);
  txtPrice->ChangeContent(Price());
  // Draws the time at once, as the timer's first tick is a minute away.
  CountTime();
  StartTimer("CountTime", kTickSeconds, kTickSeconds, [this] { CountTime(); });
}

// The period ends before anything is drawn, so an expired one never shows a time below zero.
void DailyWeeklGift::CountTime() {
  const auto taken = DateTime::Parse(Prefs::GetString(Key()));
  if (!taken) return OnSetUIWatchAdsToFree();
  // With a period of 1440 minutes, a video taken 1400 minutes ago leaves 40.
  const TimeSpan left = taken->AddMinutes(PeriodMinutes()) - WallClock::UtcNow();
  if (left > TimeSpan{}) {
    return Content->ChangeContent(
        fmt::format("{} {}", Localisation::Translate("Weekly Gift/ContentCountGift"),
                    CountdownText(type, left)));
  }
  // Without the key, the next OnEnabled finds the gift free as well.
  Prefs::DeleteKey(Key());
  OnSetUIWatchAdsToFree();
  if (ShopController::Instance) ShopController::Instance->CheckShowNotice();
}

void DailyWeeklGift::ShowInfo() {
  AudioManage::PlayButtonNormalClick();
  const char* term =
      type == TypeGift::Daily ? "Weekly Gift/InfoDailyGift" : "Weekly Gift/InfoWeeklyGift";
  UIController::InitPopupWarning(1, GetNode(), Localisation::Translate(term), kInfoAt,
                                 kInfoSeconds);
}

void DailyWeeklGift::WatchAds() {
  AudioManage::PlayButtonNormalClick();
  // While a reveal exists a tap opens nothing, so no second gift is drawn over the first.
  if (BoxReward2020::Instance) return;
  Videos::Watch(*this, type == TypeGift::Daily ? "DailyGift" : "WeeklyGift", [this] {
    // Stored before the reward, because AfterReveal starts the countdown from this time; without
    // it CountTime would turn the card straight back to free.
    Prefs::SetString(Key(), WallClock::UtcNow().ToString());
    RewardAds();
  });
}

void DailyWeeklGift::BuyGift() {
  AudioManage::PlayButtonNormalClick();
  if (BoxReward2020::Instance) return;
  const int gems = GameConstan::GetGem();
  // Nothing is charged on this path: with 30 gems against a price of 50, the shop is opened for
  // the missing 20.
  if (gems < Price()) return UIController::InitShopAI(Price() - gems);
  const char* detail = type == TypeGift::Daily ? "Buy_daily_gift" : "Buy_weekly_gift";
  // The gems go before the draw. The key is left alone, so buying does not restart the period.
  GameConstan::AddGem("BoostShop", detail, detail, -Price(), false);
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  Signals().rewardPaid();
  RewardAds();
}

void DailyWeeklGift::RewardAds() {
  // Drawn once and kept, so that what is granted and what is revealed are the same.
  RewardsAds = DrawRewards(type);
  for (const Reward& reward : RewardsAds) Grant(reward);
  BoxReward2020::Reveal(RewardsAds);
  RewardsAds.clear();
  AfterReveal();
}

void DailyWeeklGift::AfterReveal() {
  if (InfoUpgrade::Instance) InfoUpgrade::Instance->SetUIBlur(true);
  OnSetUIPrice();
  if (MiniTopbar::Instance) {
    MiniTopbar::Instance->onShow(true, true, false, true);
  } else {
    UIController::InitMiniTopbar(true, true, false, true);
  }
  // One gift whose key is gone is enough to keep the bubble on.
  if (ButtonMap::Instance) ButtonMap::Instance->SetActiveBubleFree(!BothTaken());
  if (ShopController::Instance) ShopController::Instance->CheckShowNotice();
}

}  // namespace game
