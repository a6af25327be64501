/*
 * Runs a seven-day bonus panel that pays the amount of its one fixed day, CurDay, at most once a
 * day. The day button, the collect button and the doubled claim after a video all pass CanClaim
 * and end in StartClaim, which pays and stores today's date before any animation. DayReward is the
 * source of both the amount shown and the amount paid, so the two agree. Apart from that,
 * RefreshData switches the panel between the sale pack and the doubling button, and runs again
 * when store prices arrive. Two small components add a looping pulse and a sliding bubble.
 */
#include "game/events/DailyBonus.h"
#include "game/data/save/OfferMarks.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/text/Phrase.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Services.h"
#include "game/data/tables/ConnectDB.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/store/IAPControler.h"
#include "game/store/IAPItem.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DailyBonus);
REGISTER_COMPONENT(TodayAnimation);
REGISTER_COMPONENT(AnimationDailyBonus);

namespace {

using namespace PlayerPrefKey;

constexpr int kDays = 7;
constexpr int kLastLevelWithoutAmounts = 4;  ///< Of the first world.
constexpr char kReason[] = "Reward_DailyBonus";
constexpr char kChangeType[] = "DailyBonus";
/// The local day on which the panel last paid: without it, every claim would pay again.
constexpr char kPaidOn[] = "DailyBonusPanelPaid";
constexpr float kDoubledWaitSeconds = 10;
constexpr Vec2 kCollectAt{-83, 115};
constexpr float kCollectSeconds = 0.5f;

// The first ten characters of the clock's text serve as the key of the day. Pay writes it and
// PaidToday compares it, so both must go through this function.
std::string Today() { return WallClock::Now().ToString().substr(0, 10); }

// Whatever isn't coins is paid as gems, which holds because DayReward returns only those two
// types. The date is stored in the same call, so CanClaim is false from here on.
void Pay(const Reward& reward) {
  const bool coins = reward.type == REWARD_TYPE::Coins;
  GameSetting::UpdateCoinGemEffect(kChangeType, kReason, coins ? reward.amount : 0,
                                   coins ? 0 : reward.amount, true);
  Prefs::SetString(kPaidOn, Today());
}

}  // namespace

// The fraction is cut off before rounding up: 5 and 3 give 166, then 166 + 5 - 1 = 170, while an
// exact 175 stays 175. There is no label unless a is above b and b is above zero.
std::optional<int> DailyBonus::SaleLabel(float a, float b) {
  if (a <= b || b <= 0) return std::nullopt;
  const int percent = static_cast<int>(a / b * 100);
  return percent % 5 == 0 ? percent : percent + 5 - percent % 5;
}

bool DailyBonus::PaidToday() { return Prefs::GetString(kPaidOn) == Today(); }

// Days count from 1 and the table from 0. A CurDay outside 1 to 7 gives 0 here and in Gem, so
// DayReward is empty and nothing can be claimed.
int DailyBonus::Coin() const {
  return CurDay >= 1 && CurDay <= kDays ? GameSetting::CoinDaily[CurDay - 1] : 0;
}
int DailyBonus::Gem() const {
  return CurDay >= 1 && CurDay <= kDays ? GameSetting::GemDaily[CurDay - 1] : 0;
}

bool DailyBonus::ShowsAmounts() {
  // Hidden only in world 1 up to level 4; level 5 there, or any other world, shows the amounts.
  return GameSetting::IDWorldMap != 1 || GameData::OnGetLevel(1) > kLastLevelWithoutAmounts;
}

// A day shows its coins, or else its gems, and that one is what it pays: a day of the calendar's
// that has both is still one amount here.
std::optional<Reward> DailyBonus::DayReward() const {
  // Hidden amounts also mean no pay, since CanClaim needs a reward from here.
  if (!ShowsAmounts()) return std::nullopt;
  if (Coin() >= 1) return Reward{REWARD_TYPE::Coins, Coin()};
  if (Gem() > 0) return Reward{REWARD_TYPE::Gems, Gem()};
  return std::nullopt;
}

// PaidToday covers a claim made by another panel or an earlier run. isClaiming is never set back,
// so one panel object claims at most once, even if the day turns while it is open.
bool DailyBonus::CanClaim() const { return !isClaiming && !PaidToday() && DayReward(); }

void DailyBonus::OnCreated() {
  EventDispatcher::AddListener(EventName::ClickClaimDailyBonus, this, [this] { Claim(); });
  // Prices can arrive after the panel has opened, so the sale part is drawn again when they do.
  IAPControler::PricesKnown().Add(this, [this] { RefreshData(); });
}

void DailyBonus::OnEnabled() {
  Instance = this;
  Signals().bonusPanel = {this, Lifetime()};
  // The amounts are the calendar's, which a run that has not opened the calendar has not read.
  ConnectDB::LoadDailyBonus();
  RefreshData();
  SetText();
  _scroll->ScrollTo(Vec2{0});
}

void DailyBonus::SetText() {
  for (int day = 1; day <= std::ssize(listoday); ++day) {
    listoday[day - 1]->SetTerm("Daily", {{"0", std::to_string(day)}});
  }
}

// Clears the shared references only while they still name this panel, as another one may have
// taken them over since.
void DailyBonus::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
  if (Signals().bonusPanel == this) Signals().bonusPanel = nullptr;
}

void DailyBonus::OnStarted() {
  _scroll->ScrollTo(Vec2{0});
  if (ShowsAmounts()) ShowDaily();
  ShowClaims();
}

// For the gallery: as a player past the first levels sees it, with the day to claim.
void DailyBonus::ShowSample() { GameData::OnSetLevelUnlock(1, kLastLevelWithoutAmounts + 8); }

// Only the panel's own day is offered, and only while it would pay: a button that pays nothing
// must not be there to tap.
void DailyBonus::ShowClaims() {
  const bool open = CanClaim();
  for (int day = 1; day <= std::ssize(LstBtn); ++day) {
    LstBtn[day - 1]->SetActive(open && day == CurDay);
  }
  DailyGroup->SetActive(open);
  if (open) ShowAmount(1);
  if (PaidToday()) MarkClaimed();
}

// The range is checked against LstToday alone, so the template must keep lstReward and ListBg at
// least as long.
void DailyBonus::MarkClaimed() {
  if (CurDay < 1 || CurDay > std::ssize(LstToday)) return;
  lstReward[CurDay - 1]->SetActive(false);
  LstToday[CurDay - 1]->SetActive(true);
  if (auto* pulse = ListBg[CurDay - 1]->Get<TodayAnimation>()) pulse->SetEnabled(false);
}

void DailyBonus::ShowDaily() {
  // Stops at the shorter of the week and the template's labels. LstIcon is indexed along with them
  // and needs an icon for each label.
  for (int day = 1; day <= std::min<int>(kDays, std::ssize(LstTxtReward)); ++day) {
    const int coins = GameSetting::CoinDaily[day - 1], gems = GameSetting::GemDaily[day - 1];
    if (coins < 1 && gems <= 0) continue;
    // Coins win over gems as in DayReward, so the amount in the row is the one that would be paid.
    LstTxtReward[day - 1]->ChangeContent(coins >= 1 ? coins : gems);
    LstIcon[day - 1]->SetSprite(Resources::LoadSprite(coins >= 1 ? "ui/coin" : "ui/gem"));
  }
}

void DailyBonus::RefreshData() {
  using namespace GameConstan;
  // Three states follow: prices not loaded, with a plain "Buy"; the sale pack already bought, with
  // one price; and the sale still open, with both prices.
  const bool saleBought = OfferMarks::IsBought("BuyBundle1_Sale");
  if (!GameSetting::isLoadIAPDone) {
    txtPrice->SetTerm("Buy");
    txtPriceSale->GetNode().SetActive(false);
  } else if (saleBought) {
    txtPrice->ChangeContent(GameSetting::getIAPPriceText(IAP_Bundle1_Sale.Get()));
    btnBuy->Require<IAPItem>().iapType = IAPType::IAP_BundlePack1_Sale;
    txtPriceSale->GetNode().SetActive(false);
  } else {
    txtPrice->ChangeContent(GameSetting::getIAPPriceText(IAP_LimatedSale.Get()));
    txtPriceSale->ChangeContent(GameSetting::getIAPPriceText(IAP_Bundle1_Sale.Get()));
    txtPriceSale->GetNode().SetActive(true);
  }
  // The sale brings btnOK and hides the doubling button; without a sale it is the other way round.
  const bool onSale = GameSetting::isLoadIAPDone && !saleBought;
  btnOK->SetActive(onSale);
  _btnClaimX2->SetActive(!onSale);
  imgSale->SetActive(onSale);
  imgNoSale->SetActive(!onSale);
  if (GameSetting::isLoadIAPDone) SetDataSale();
  // Has to come last: prices may arrive in the middle of a claim, and the lines above would bring
  // back buttons that were put away. A doubled amount not yet taken keeps its button.
  if (isDoubled || isClaiming) {
    btnOK->SetActive(false);
    _btnClaimX2->SetActive(isDoubled && !isClaiming);
  }
}

void DailyBonus::SetDataSale() {
  using namespace GameConstan;
  // No percentage when both names stand for the same product. Otherwise the label appears only if
  // the IAP_Bundle1_Sale price is the higher of the two.
  const std::optional<int> percent =
      IAP_Bundle1_Sale.Get() == IAP_LimatedSale.Get()
          ? std::nullopt
          : SaleLabel(GameSetting::getIAPPriceInt(IAP_Bundle1_Sale.Get()),
                      GameSetting::getIAPPriceInt(IAP_LimatedSale.Get()));
  txtSale->GetNode().SetActive(percent.has_value());
  if (percent) {
    txtSale->SetPhrase(Phrase{"IAP1"}.Then(fmt::format("\n{}%", *percent)));
  }
}

// Paid as the claim starts, so that quitting during the flight loses nothing; what follows only
// shows it.
void DailyBonus::Claim() {
  if (!CanClaim()) return;
  AudioManage::PlayButtonNormalClick();
  collect = true;
  Prefs::SetString("Day" + std::to_string(CurDay), "Ok");
  StartClaim(1);
  StartRoutine(Hiden());
}

// Callers check CanClaim first, since DayReward is dereferenced here without a test. The factor
// per is 1, or 2 after a video, and all claim buttons go off so that no second tap lands.
void DailyBonus::StartClaim(int per) {
  isClaiming = true;
  Reward reward = *DayReward();
  reward.amount *= per;
  Pay(reward);
  for (const Ref<Node>& button : LstBtn) button->SetActive(false);
  btnOK->SetActive(false);
  _btnClaimX2->SetActive(false);
}

// Only the show of a claim already paid: after two seconds the day is marked, and collect drops so
// that IsCollecting is false again.
Routine DailyBonus::Hiden() {
  co_await Seconds(2);
  MarkClaimed();
  DailyGroup->SetActive(false);
  collect = false;
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
}

void DailyBonus::ShowReward() {
  AudioManage::PlayButtonClick();
  ShowAmount(1);
  btnOK->SetActive(true);
}

// Multiplies only the number on screen. StartClaim multiplies the payment by its own per, so a
// caller that shows 2 must also collect 2.
void DailyBonus::ShowAmount(int per) {
  const std::optional<Reward> reward = DayReward();
  if (!reward) return;
  const bool coins = reward->type == REWARD_TYPE::Coins;
  (coins ? coinNum : gemNum)->ChangeContent(per * reward->amount);
  groupCoin->SetActive(coins);
  groupGem->SetActive(!coins);
  groupReward->SetActive(true);
}

void DailyBonus::showVideoX2() {
  // Once the doubled amount shows, the same button takes it.
  if (isDoubled) return CloseX2();
  if (!CanClaim()) return;
  AudioManage::PlayButtonClick();
  Videos::Watch(*this, "DailyBonus", [this] {
    // Weak drops the call if the panel is gone by then, in which case nothing is doubled.
    After(0.2f, Weak([this] {
            MyFirebaseTracking::CoundAds();
            btnOK->SetActive(false);
            ShowRewardX2();
          }));
  });
}

void DailyBonus::ShowRewardX2() {
  // Checked again because the day may have been claimed while the video played.
  if (!CanClaim()) return;
  AudioManage::PlayButtonClick();
  isDoubled = true;
  ShowAmount(2);
  _btnClaimX2->SetActive(true);
  // Takes the doubled amount by itself if the player doesn't. After an earlier tap CanClaim is
  // false, so this late call does nothing.
  After(kDoubledWaitSeconds, Weak([this] { CloseX2(); }));
}

void DailyBonus::Close() { Collect(1); }
void DailyBonus::CloseX2() { Collect(2); }

void DailyBonus::Collect(int per) {
  if (!CanClaim()) return;
  AudioManage::PlayIapSound();
  // DailyBonusController reads this same key to choose its day, so a claim through Collect also
  // changes what the calendar offers. Claim leaves the key alone.
  Prefs::SetInt(DAILY_BONUS, CurDay);
  if (CurDay == 1) {
    Prefs::SetString(TIME_LOGIN, WallClock::Now().ToString());
    Prefs::SetInt(DAILY_BONUS, 1);
  }
  StartClaim(per);
  // ShowAmount turns on only one of the two groups, so an inactive gem group means that the coins
  // are the ones to fly.
  const Ref<Node> group = groupGem->IsActiveSelf() ? groupGem.Get() : groupCoin.Get();
  Tween(group)
      .MoveLocal(kCollectAt, kCollectSeconds)
      .IgnoreTimeScale()
      .OnComplete(Weak([this, group] {
        if (group) group->SetScale(0);
        DailyGroup->SetActive(false);
        MarkClaimed();
        if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
      }));
}

// Swells to 1.05 and back, one second each way, also while game time is stopped. MarkClaimed
// disables the component, which ends the pulse through OnDisabled.
void TodayAnimation::OnEnabled() {
  tween = Tween(GetNode())
              .Scale(Vec2{1.05f}, 1)
              .Ease(Ease::OutQuad)
              .IgnoreTimeScale()
              .Loops(kForever, LoopType::Yoyo);
}

void TodayAnimation::OnDisabled() { tween.Complete(); }

// One round takes about 4.8 seconds: 0.3 to slide in, 4 × 0.3 in place, then 0.3 to slide out and
// 3 of rest. The loop has no exit of its own.
Routine AnimationDailyBonus::Loop() {
  constexpr Vec2 kAway{100, 0};
  constexpr float kStep = 0.3f, kRest = 3;
  constexpr int kNods = 4;
  for (;;) {
    // Not awaited, so it runs beside the scaling below, which lasts just as long.
    Tween(GetNode()).MoveLocal(Vec2{0}, kStep).Ease(Ease::OutQuad).IgnoreTimeScale();
    co_await Tween(GetNode()).Scale(Vec2{1}, kStep).Ease(Ease::OutQuad).IgnoreTimeScale();
    for (int nod = 0; nod < kNods; ++nod) {
      co_await Tween(GetNode()).Scale(Vec2{1, 1}, kStep).IgnoreTimeScale();
    }
    hideBubble();
    co_await RealSeconds(kStep + kRest);
    GetNode().SetLocalPosition(kAway);
  }
}

// The target and the 0.3 seconds repeat kAway and kStep in Loop, so change them together.
void AnimationDailyBonus::hideBubble() {
  Tween(GetNode()).MoveLocal(Vec2{100, 0}, 0.3f).Ease(Ease::OutQuad).IgnoreTimeScale();
  Tween(GetNode()).Scale(Vec2{1}, 0.3f).Ease(Ease::OutQuad).IgnoreTimeScale();
}

}  // namespace game
