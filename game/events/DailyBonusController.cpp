/*
 * Shows the seven-day calendar, chooses the day to offer from the saved progress and pays it on a
 * tap. On creation it restarts a broken week, then draws the earlier days as claimed and the
 * current one as open. A claim pays and saves the next day before any animation. The seventh day
 * then opens the reward box, while another day sends its icon flying to the top bar and closes the
 * calendar a second after it lands.
 */
#include "game/events/DailyBonusController.h"

#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Services.h"
#include "game/data/tables/ConnectDB.h"
#include "game/map/ManageLevel.h"
#include "game/maphub/entry/Visits.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DailyBonusController);
REGISTER_COMPONENT(ItemDailyBonus);

namespace {

using PlayerPrefKey::DAILY_BONUS;
using PlayerPrefKey::TIME_LOGIN;

constexpr int kDays = 7;
constexpr char kReason[] = "DailyBonus_Reward";
constexpr float kFlightSeconds = 0.2f;
constexpr float kCountSeconds = 0.8f;
constexpr Sound kDayClaim{"day_claim"};

// Days count from 1. Coin, Gem and Heart don't check the range, so callers must pass 1 to 7.
int Coin(int day) { return GameSetting::CoinDaily[day - 1]; }
int Gem(int day) { return GameSetting::GemDaily[day - 1]; }
int Heart(int day) { return GameSetting::intHeartDaily[day - 1]; }

}  // namespace

int DailyBonusController::CheckTimeLogin() { return Visits::CheckTimeLogin(); }

// Only reads, so it can be asked without changing the saved week; OnCreated does the writing.
int DailyBonusController::DayToOffer() {
  // A missed day, or a first visit, starts the week again.
  if (!Prefs::HasKey(DAILY_BONUS) || CheckTimeLogin() >= 2) return 1;
  // A saved 0 becomes 1 and a saved 9 becomes 7, which keeps the table lookups in range.
  return std::clamp(Prefs::GetInt(DAILY_BONUS), 1, kDays);
}

void DailyBonusController::OnCreated() {
  if (!Instance) Instance = this;
  // Has to run before the cells are drawn, as their amounts come from the daily tables.
  ConnectDB::LoadDailyBonus();
  if (!Prefs::HasKey(DAILY_BONUS) || CheckTimeLogin() >= 2) Prefs::SetInt(DAILY_BONUS, 1);
  idToday = DayToOffer();
  // With day 4 on offer, cells 1 to 3 become claimed and 5 to 7 stay normal. Today's cell gets its
  // look in the second loop, after all the others are set.
  for (const Ref<ItemDailyBonus>& cell : itemDailyBonus) {
    cell->SetUINormal();
    if (cell->id < idToday) cell->SetUIClaimed();
  }
  for (const Ref<ItemDailyBonus>& cell : itemDailyBonus) {
    if (cell->id == idToday) cell->SetUIToday();
  }
  // The bar shows coins, gems or hearts only if today's prize has some.
  UIController::InitMiniTopbar(Coin(idToday) > 0, Gem(idToday) > 0, false, Heart(idToday) > 0);
  if (GameSetting::STATUSGAME == STATUSGAME::SceneMap)
    EventDispatcher::Dispatch(EventName::HideNavi);
}

void DailyBonusController::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
}

void DailyBonusController::OnclickBtnClaim() {
  // The button's own visibility marks the day as unclaimed: it is hidden below, so a second tap
  // stops here.
  if (!btnClaim->IsActiveSelf() || idToday < 1 || idToday > std::ssize(itemDailyBonus)) return;
  // Picked by position, while OnCreated matches cells by id, so the list must be in day order.
  ItemDailyBonus& cell = *itemDailyBonus[idToday - 1];
  AudioManage::PlayButtonNormalClick();
  kDayClaim();
  btnClaim->SetActive(false);
  const int day = idToday;
  GameSetting::UpdateCoinGemEffect(kReason, kReason, Coin(day), Gem(day), true);
  Prefs::SetString(TIME_LOGIN, WallClock::Now().ToString());
  // Saves the day to offer next: 3 becomes 4, and 7 goes back to 1.
  Prefs::SetInt(DAILY_BONUS, day >= kDays ? 1 : day + 1);

  if (day >= kDays) {
    GameConstan::AddInfinityHeart(Heart(day));
    BoxReward2020::Reveal({{REWARD_TYPE::Coins, Coin(day)},
                           {REWARD_TYPE::Gems, Gem(day)},
                           {REWARD_TYPE::HeartIntiny, Heart(day)}});
    return Hide();  // The box ends the compact bar's show.
  }
  // Hearts need their own call, as UpdateCoinGemEffect above takes only coins and gems.
  if (Heart(day) >= 1) GameConstan::AddInfinityHeart(Heart(day));
  // Only the cell's one displayed prize flies, though everything the day holds has been paid
  // above.
  const Reward reward = cell.DayReward();
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  if (reward.amount <= 0 || !bar) return;  // Nothing to fly: the player closes the calendar.
  const bool coins = reward.type == REWARD_TYPE::Coins;
  (coins ? AudioManage::PlayClickCoin : AudioManage::PlayClickGem)();
  Node& target = reward.type == REWARD_TYPE::Gems ? bar->imgGem->GetNode()
                 : coins                          ? bar->imgCoin->GetNode()
                                                  : bar->imgHeart->GetNode();
  Node& flyer = *cell.flyer;
  flyer.SetActive(true);
  // The bar's counter is animated on arrival, not on the tap, so it moves as the icon reaches it.
  StartRoutine(Flights::Arc(
      flyer, cell.imgReward->GetNode().WorldPosition(), target.WorldPosition(), kFlightSeconds,
      [this, coins, type = reward.type, &flyer] {
        flyer.SetActive(false);
        (coins ? AudioManage::PlayRunCoin : AudioManage::PlayRunGem)();
        EventDispatcher::Dispatch(coins                       ? EventName::AnimCoinTopbar
                                  : type == REWARD_TYPE::Gems ? EventName::AnimGemTopbar
                                                              : EventName::PlusHeart);
        if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
        StartRoutine(IEHIDE(1));
      }));
}

Routine DailyBonusController::IEHIDE(float seconds) {
  co_await Seconds(seconds);
  // The player may have closed the calendar during the wait, and then the automatic check must not
  // run either.
  if (closing) co_return;
  if (ManageLevel::Instance) ManageLevel::Instance->CheckToShowAuto();
  Close();
}

void DailyBonusController::OnclickBtnClose() {
  AudioManage::PlayButtonClose();
  Close();
}

void DailyBonusController::Close() {
  // exchange sets the flag and returns its old value, so only the first call closes; the close
  // button and IEHIDE can both get here.
  if (std::exchange(closing, true)) return;
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  Hide();
}

void ItemDailyBonus::OnCreated() { txtDay->SetTerm("Daily", {{"0", std::to_string(id)}}); }

// The first of coins, gems and hearts with at least 1 wins: 0 coins, 5 gems and 30 hearts give 5
// gems. A day with nothing gives 0 coins, which OnclickBtnClaim takes as nothing to fly.
Reward ItemDailyBonus::DayReward() const {
  if (id < 1 || id > kDays) return {};
  if (Coin(id) >= 1) return {REWARD_TYPE::Coins, Coin(id)};
  if (Gem(id) >= 1) return {REWARD_TYPE::Gems, Gem(id)};
  if (Heart(id) >= 1) return {REWARD_TYPE::HeartIntiny, Heart(id)};
  return {REWARD_TYPE::Coins, 0};
}

void ItemDailyBonus::SetUINormal() {
  imgLight->SetActive(false);
  objToday->SetActive(false);
  imgCheck->SetActive(false);
  flyer->SetActive(false);
  SetTypeReward(false);
}

void ItemDailyBonus::SetUIToday() {
  SetTypeReward(true);
  imgBg->SetSprite(Resources::LoadSprite(id == kDays ? "events/day7-today" : "events/day-today"));
  objToday->SetActive(true);
  imgLight->SetActive(true);
  imgCheck->SetActive(false);
  pulse = Tween(imgBg)
              .Scale(1.05f, 1)
              .Ease(Ease::OutQuad)
              .IgnoreTimeScale()
              .Loops(kForever, LoopType::Yoyo);
  // One full turn takes 18 seconds, and each loop goes on from where the last one ended.
  Tween(imgLight).Rotate(-360, 18).Ease(Ease::Linear).Loops(kForever, LoopType::Incremental);
}

void ItemDailyBonus::SetUIClaimed() {
  SetTypeReward(false);
  imgBg->SetSprite(
      Resources::LoadSprite(id == kDays ? "events/day7-claimed" : "events/day-claimed"));
  objToday->SetActive(false);
  imgLight->SetActive(false);
  imgCheck->SetActive(true);
  // Killed before the scale is reset, since the pulse can stop anywhere between 1 and 1.05 and
  // would otherwise go on changing it.
  pulse.Kill();
  imgBg->GetNode().SetScale(1);
}

void ItemDailyBonus::SetTypeReward(bool runAnim) {
  // The last day lists its three prizes side by side and returns early, so runAnim has no effect
  // on it.
  if (id == kDays) {
    const Reward prizes[] = {{REWARD_TYPE::Coins, Coin(id)},
                             {REWARD_TYPE::Gems, Gem(id)},
                             {REWARD_TYPE::HeartIntiny, Heart(id)}};
    for (int i = 0; i < std::min<int>(std::ssize(prize), std::ssize(prizes)); ++i) {
      prize[i]->ChangeContent(RewardAmountText(prizes[i]));
    }
    return;
  }
  if (!txtReward) return;
  const Reward reward = DayReward();
  imgReward->SetSprite(RewardIcon(reward.type));
  // The flyer takes the same icon now, so what flies at the claim matches the picture in the cell.
  flyer->Require<Image>().SetSprite(RewardIcon(reward.type));
  txtReward->ChangeContent(RewardAmountText(reward));
  if (!runAnim) return;
  txtReward->ChangeContent("");
  // Cleared before both routines start: AnimTextReward waits for this flag, and a leftover true
  // would start the count before the icon has settled.
  completeIcon = false;
  StartRoutine(AnimIcon(imgReward->GetNode()));
  StartRoutine(AnimTextReward());
}

// Bounces around full size and settles at 1. The first step is held for 0.2 seconds and the other
// five for 0.1, so the count starts after about 0.7.
Routine ItemDailyBonus::AnimIcon(Ref<Node> icon) {
  constexpr float kSteps[] = {1.2f, 0.9f, 1.1f, 0.95f, 1.05f, 1};
  constexpr float kStep = 0.1f;
  for (const float scale : kSteps) {
    Tween(icon).Scale(scale, kStep);
    co_await Seconds(scale == kSteps[0] ? 2 * kStep : kStep);
  }
  completeIcon = true;
}

Routine ItemDailyBonus::AnimTextReward() {
  co_await Until([this] { return completeIcon; });
  const Reward reward = DayReward();
  for (float shown = 0; shown < kCountSeconds; shown += Time::RealDelta()) {
    // Grows with the real time passed: for 100 coins, 0.4 of the 0.8 seconds shows 50.
    const int count = static_cast<int>(reward.amount * shown / kCountSeconds);
    txtReward->ChangeContent(RewardAmountText({reward.type, count}));
    co_await NextFrame();
  }
  // The loop ends without showing the full amount, so the exact figure is set here.
  txtReward->ChangeContent(RewardAmountText(reward));
}

}  // namespace game
